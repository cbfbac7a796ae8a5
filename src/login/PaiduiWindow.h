// The login queue's window: the full server's name, the players ahead, the
// time left and a button to choose another server, over a half-dark backdrop
// that takes every touch meant for the login screen below.
#pragma once

#include <memory>

#include "runtime/Sprite.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
}  // namespace ui

namespace login {

class PaiduiWindow : public rt::Sprite {
public:
    static constexpr const char* ART_CLASS = "WindowPaidui";

    PaiduiWindow();
    ~PaiduiWindow() override;

    // Removes the children and destroys the four widgets.
    void destory();

    const std::shared_ptr<ui::FontField>& serverFull() const { return _fnt_server_full; }
    const std::shared_ptr<ui::FontField>& paidui() const { return _fnt_paidui; }
    const std::shared_ptr<ui::FontField>& time() const { return _fnt_time; }
    const std::shared_ptr<ui::Button>& chooseServer() const { return _btn_choose_server; }

private:
    std::shared_ptr<rt::MovieClip> _mc;
    std::shared_ptr<ui::FontField> _fnt_server_full;
    std::shared_ptr<ui::FontField> _fnt_paidui;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::Button> _btn_choose_server;
};

}  // namespace login
