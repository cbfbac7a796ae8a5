// The line-up window ("WindowChuzhen"): fifteen slot places, the number of
// deployed cards over the open slots, and the line-up's four stat totals.
// Its mediator MDI_Buzhen lays the slots out and answers their taps; the OK
// and close buttons only close it.
#pragma once

#include <array>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
}  // namespace ui

namespace view {

class BuzhenWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChuzhen";
    static constexpr int SlotCount = 15;

    explicit BuzhenWindow(ui::WindowParams params = {});
    ~BuzhenWindow() override;

    void destory() override;

    // The place of slot 1 to 15.
    const std::shared_ptr<ui::Position>& slotPlace(int posId) const;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<rt::TextField> _fnt_chuzhen;
    std::shared_ptr<rt::TextField> _fnt_gongji;
    std::shared_ptr<rt::TextField> _fnt_fangyu;
    std::shared_ptr<rt::TextField> _fnt_xueliang;
    std::shared_ptr<rt::TextField> _fnt_sudu;

private:
    void onClose(rt::Event& event);

    std::array<std::shared_ptr<ui::Position>, SlotCount> places_;
};

}  // namespace view
