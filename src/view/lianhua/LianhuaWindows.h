// The refining furnace's windows: the furnace with its two tab buttons and
// the place of the tab's panel ("WindowLianhua"), the card chooser of the
// melt ("WindowChooseLianhua") and the mystery shop ("WindowShenmishangdian").
// Their mediators fill them; the close buttons only close.
#pragma once

#include <functional>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollControllerMax;
}  // namespace ui
namespace models {
class CardData;
}

namespace view {

class LianhuaWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowLianhua";
    explicit LianhuaWindow(ui::WindowParams params = {});
    ~LianhuaWindow() override;
    void destory() override;

    // int(params): the tab to show first; 0 for anything that is no number.
    int firstTab() const;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_lianhua;
    std::shared_ptr<ui::Button> _btn_suipian;
    std::shared_ptr<ui::Position> _pos_scene;

private:
    void onClose(rt::Event& event);
};

class ChooseLianhuaWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChooseLianhua";
    // What the chooser's params hold: called with the chosen card.
    using ChooseCallback = std::function<void(const std::shared_ptr<models::CardData>&)>;

    explicit ChooseLianhuaWindow(ui::WindowParams params = {});
    ~ChooseLianhuaWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll_v_choseitem;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;

private:
    void onClose(rt::Event& event);
};

class ShenmiShangdianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShenmishangdian";
    explicit ShenmiShangdianWindow(ui::WindowParams params = {});
    ~ShenmiShangdianWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_shuaxin;
    std::shared_ptr<ui::Position> _pos_scroll_v_choseitem;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::FontField> _fnt_cash;

private:
    void onClose(rt::Event& event);
};

// Adds the furnace to the shared operations' window links.
void installLianhuaWindows();

}  // namespace view
