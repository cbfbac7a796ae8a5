// The gift-pack contents window ("WindowLibao"): the rewards of the bundle
// of the claim last answered, which its mediator (MDI_LibaoWindow) fills;
// both buttons close it. The bundle's description is not shown.
#pragma once

#include <array>
#include <memory>

#include "models/RewardRow.h"
#include "ui/_WindowBase.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class Position;
}  // namespace ui

namespace view {

class LibaoWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowLibao";
    static constexpr int Cells = 5;

    explicit LibaoWindow(ui::WindowParams params = {});
    ~LibaoWindow() override;
    void destory() override;

    // Shows the first five rewards in the cells, the rest emptied.
    void fill(const models::RewardRows& rows);
    // The rewards the cells show, in order.
    const models::RewardRows& shown() const { return shown_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::array<std::shared_ptr<ui::Position>, Cells> _pos_jiangli;
    std::shared_ptr<ui::Position> _pos_scroll_jiangli;

private:
    void onClose(rt::Event& e);
    models::RewardRows shown_;
};

}  // namespace view
