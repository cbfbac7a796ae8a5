// The encounter-map scene, one of the five main scenes: built without arguments,
// its material Material_QiyuScene; it ignores the open arguments. The map
// list and the stages on it come with the campaign feature; for now the
// scene counts the requests to move to the newly opened map, and while it is
// open it answers the adventure's init reply by building the adventure
// progress and opening the adventure chapter window.
#pragma once

#include <string>

#include "ui/Wnd_Base.h"

namespace view {

class Wnd_QiyuScene : public ui::Wnd_Base {
public:
    ui::ViewClass<ui::Material_Base> windowClassName() const override;

    // Moves the scene to the highest reachable map, after a map was cleared.
    void gotoNewMap();
    // How many times the scene was asked to move to a new map since it opened.
    int newMapMoves() const { return newMapMoves_; }

protected:
    void excuteBeforeOpen() override;
    void excuteBeforeClose() override;

private:
    void onReply(const std::string& handler);

    bool listening_ = false;
    int newMapMoves_ = 0;
};

// Installs the encounter scene's move to the new map into the shared views'
// feature links; the link does nothing while the scene is not open.
void installQiyuLinks();

}  // namespace view
