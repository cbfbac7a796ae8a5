// The codex windows: the list of entries ("WindowTujian1") and one entry
// ("WindowTujian2") with its needed cards page by page, its rewards and the
// claim button. Their mediators fill them; the close buttons only close.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Mark_PageScroll;
class PageController;
class Position;
class ScrollController;
}  // namespace ui

namespace view {

class TujianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowTujian1";
    explicit TujianWindow(ui::WindowParams params = {});
    ~TujianWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll_tujian;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);
};

class TujianXiangxingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowTujian2";
    static constexpr int RewardCells = 3;
    explicit TujianXiangxingWindow(ui::WindowParams params = {});
    ~TujianXiangxingWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_num;
    std::shared_ptr<ui::Position> _pos_doudou;
    std::shared_ptr<ui::Mark_PageScroll> _marks;
    std::shared_ptr<ui::Position> _pos_scroll_card;
    std::shared_ptr<ui::PageController> _pages;
    std::shared_ptr<rt::DisplayObjectContainer> _mc_jiangli;
    std::shared_ptr<ui::Button> _btn_lingqujiangli;
    std::shared_ptr<ui::Position> _pos_jiangli[RewardCells];

private:
    void onClose(rt::Event& event);
};

// Adds the codex list to the shared operations' window links.
void installTujianWindows();

}  // namespace view
