// The courage popup ("WindowAddYongqi"): the price of the next purchase on
// the buy button, the purchases and friend collections left today, and the
// countdown to the next courage refill, redrawn on open, every second of the
// server clock and after a purchase. Buying follows the player model's check:
// its confirmation, the recharge prompt when cash is short, or its reason.
#pragma once

#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class ButtonMax;
class FontField;
}  // namespace ui

namespace view {

class AddYongqiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowAddYongqi";

    explicit AddYongqiWindow(ui::WindowParams params = {});
    ~AddYongqiWindow() override;

    void destory() override;

    // Redraws the price, the counts left and the countdown.
    void refresh();

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ButtonMax>& buyButton() const { return _btn_goumai; }
    const std::shared_ptr<ui::Button>& friendButton() const { return _btn_haoyou; }
    const std::shared_ptr<ui::FontField>& buyText() const { return _fnt_goumai; }
    const std::shared_ptr<ui::FontField>& friendText() const { return _fnt_haoyou; }
    const std::shared_ptr<ui::FontField>& timeText() const { return _fnt_time; }

protected:
    void beforeOpen() override;
    void beforeClose() override;

private:
    void onBuy(rt::Event& event);
    void onFriends(rt::Event& event);
    void onClose(rt::Event& event);
    void onSecond();
    void onReply(const std::string& handler);
    void stopListening();

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::ButtonMax> _btn_goumai;
    std::shared_ptr<ui::Button> _btn_haoyou;
    std::shared_ptr<ui::FontField> _fnt_goumai;
    std::shared_ptr<ui::FontField> _fnt_haoyou;
    std::shared_ptr<ui::FontField> _fnt_time;
    bool listening_ = false;
};

}  // namespace view
