// The chapter window's mediator: plays the adventure music, lists the
// chapters with their entrance movie and selects the furthest open one,
// shows the selected chapter's description, opens the selected chapter on
// a second tap or the start button, and lists the chapters again when one
// opens. Any close but the start returns the music to the background one.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
}
namespace models {
class MaoxianModel;
class MaoxianDaguanData;
}  // namespace models

namespace view {

class Maoxian1Window;

class MDI_Maoxian1 : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Maoxian1>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // The start button, for the level guide.
    std::shared_ptr<ui::Button> getYindaoClickButton() const;
    // The chapter selected now; none while nothing is.
    std::shared_ptr<models::MaoxianDaguanData> selectedChapter() const;

    Maoxian1Window* view = nullptr;

private:
    // Lists the chapters and selects the furthest open one.
    void showList(bool enterMovie);
    void onSelected(rt::Event& event);
    void onTapSelected(rt::Event& event);
    void onStart(rt::Event& event);
    void onClose(rt::Event& event);
    void onDaguanOpened(std::int32_t bid);
    void start();

    models::MaoxianModel* model_ = nullptr;
    bool started_ = false;
};

}  // namespace view
