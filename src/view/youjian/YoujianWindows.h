// The mail windows: the mailbox ("WindowYoujian": a hint while empty and the
// list of mails), one mail ("WindowYoujianChakan": title, body, attachments,
// reply and confirm) and a message to a player ("WindowHaoyouLiuyan": the
// receiver and the text typed). Their mediators fill them and hear their
// buttons; the close buttons only close.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class InputField;
class Position;
class ScrollController;
class ScrollControllerMax;
}  // namespace ui

namespace view {

// The mailbox; the parameters are not read.
class YoujianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowYoujian";
    explicit YoujianWindow(ui::WindowParams params = {});
    ~YoujianWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::MovieClip> _mc_youjian_tishi;
    std::shared_ptr<ui::Position> _pos_item_youjian;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);
};

// One mail; opened with its models::MailViewData (a shared pointer) whole.
class YoujianChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowYoujianChakan";
    explicit YoujianChakanWindow(ui::WindowParams params = {});
    ~YoujianChakanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> Btn_liuyan_huifu;
    std::shared_ptr<ui::Button> Btn_queding;
    std::shared_ptr<rt::TextField> _fnt_to_player;
    std::shared_ptr<rt::TextField> _fnt_mail;
    std::shared_ptr<rt::TextField> _fnt_wu;
    std::shared_ptr<ui::Position> _pos_scroll_jiangli;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;

private:
    void onClose(rt::Event& event);
};

// A message to a player; opened with a models::MailReceiverInfo whole.
class HaoyouLiuyanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowHaoyouLiuyan";
    static constexpr int MaxInputNum = 150;
    explicit HaoyouLiuyanWindow(ui::WindowParams params = {});
    ~HaoyouLiuyanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_quxiao;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<rt::TextField> _fnt_to_player;
    std::shared_ptr<ui::InputField> _fnt_mail;

private:
    void onClose(rt::Event& event);
};

// Adds "YoujianWindow", "YoujianChakanWindow" and "HaoyouLiuyanWindow" to
// view::WindowLinks.
void installYoujianWindows();

}  // namespace view
