// The heroine scene's view tab ("SceneChakan"): the card count against the
// card capacity and the owned cards in the card model's order, one
// Item_Chakan_MeirenScene row each; refilled, keeping its place, whenever a
// reply merges the card list.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/Panel_Base.h"

namespace ui {
class Position;
class ProgressManager;
class ScrollController;
}  // namespace ui

namespace view {

class Panel_Chakan_MeirenScene : public ui::Panel_Base {
public:
    ~Panel_Chakan_MeirenScene() override;

    std::string panelClassName() const override;
    void update() override;
    void clear() override;

    const std::shared_ptr<ui::ProgressManager>& countText() const { return _prg_chika; }
    const std::shared_ptr<ui::ScrollController>& list() const { return _scroll; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void fill();
    void onCardArrayChange(std::string_view);
    void stopListening();

    std::shared_ptr<ui::ProgressManager> _prg_chika;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollController> _scroll;
    bool listening_ = false;
};

}  // namespace view
