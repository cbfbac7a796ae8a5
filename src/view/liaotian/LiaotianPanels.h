// The chat window's two channel panels, world (Panel_Shijie_LiaotianWindow,
// art "ItemShijieLiaotian") and guild (Panel_Gonghui_LiaotianWindow, art
// "ItemBanghuiLiaotian"): the channel's lines in a list with the newest at
// the bottom, a refresh every 5 server seconds with at most one waiting, and
// the input bar with its send checks, which rises over the soft keyboard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/Panel_Base.h"

namespace rt {
class Event;
class FocusEvent;
class MovieClip;
class SoftKeyboardEvent;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class InputField;
class Position;
class ScrollControllerMax;
}  // namespace ui
namespace models {
class ChatModel;
}

namespace view {

// What both channels do; the channel's own requests, lists and reply names
// come from the subclass.
class LiaotianPanel : public ui::Panel_Base {
public:
    static constexpr int RefreshTime = 5;
    static constexpr int MaxInputNum = 50;

    // Drops the panel's listeners, clears the new-chat mark and destroys the
    // widgets and the list.
    void clear() override;

    const std::shared_ptr<rt::MovieClip>& inputBar() const { return _mc_liaotian; }
    const std::shared_ptr<ui::Button>& sendButton() const { return _btn_fasong; }
    const std::shared_ptr<ui::FontField>& costText() const { return _fnt_cost; }
    const std::shared_ptr<ui::InputField>& input() const { return _fnt_shuru; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scroll; }
    int timeTick() const { return timeTick_; }
    bool isInRefresh() const { return isInRefresh_; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

    virtual bool guild() const = 0;

    models::ChatModel* chatModel() const;

private:
    void requestLines(bool showBusy);
    void showList(bool toLastRow);
    void onSecond();
    void onReply(const std::string& handler, std::int32_t code);
    void onLines();
    void onFriends();
    void onSend(rt::Event& e);
    void onKeyboardOpen(rt::SoftKeyboardEvent& e);
    void onKeyboardClose(rt::SoftKeyboardEvent& e);
    void onFocusOut(rt::FocusEvent& e);
    void stopSignals();

    std::shared_ptr<rt::MovieClip> _mc_liaotian;
    std::shared_ptr<ui::Button> _btn_fasong;
    std::shared_ptr<ui::FontField> _fnt_cost;
    std::shared_ptr<ui::InputField> _fnt_shuru;
    std::shared_ptr<ui::Position> _pos_scroll_v_liaotian;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
    int timeTick_ = 0;
    bool isInRefresh_ = false;
    double barY_ = 0;
    bool listening_ = false;
};

class Panel_Shijie_LiaotianWindow : public LiaotianPanel {
public:
    static constexpr const char* NAME = "Panel_Shijie_LiaotianWindow";
    std::string panelClassName() const override { return "ItemShijieLiaotian"; }

protected:
    bool guild() const override { return false; }
};

class Panel_Gonghui_LiaotianWindow : public LiaotianPanel {
public:
    static constexpr const char* NAME = "Panel_Gonghui_LiaotianWindow";
    std::string panelClassName() const override { return "ItemBanghuiLiaotian"; }

protected:
    bool guild() const override { return true; }
};

}  // namespace view
