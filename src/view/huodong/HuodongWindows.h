// The event windows: the hub ("WindowHuodongNew": a pager of event pages, the
// icon strip, page dots, arrows and close) and the older two-page window
// ("WindowHuodong": stamina and worship, no strip), which nothing in the game
// opens. They only wrap their art; their mediators fill them.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class PageController;
class Position;
class ScrollControllerMax;
}  // namespace ui

namespace view {

// What both windows have: close, arrows, the pager and the dots' place.
class HuodongPagerWindow : public ui::_WindowBase {
public:
    ~HuodongPagerWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_left;
    std::shared_ptr<ui::Button> _btn_right;
    std::shared_ptr<ui::Position> _pos_huodong;
    std::shared_ptr<ui::PageController> _pageScroll;
    std::shared_ptr<ui::Position> _pos_doudou;

protected:
    HuodongPagerWindow(ui::WindowParams params, const char* artClass);
    std::shared_ptr<rt::MovieClip> art_;
};

// The hub: the status and user bars shown, the tab bar hidden while open.
class HuodongNewWindow : public HuodongPagerWindow {
public:
    static constexpr const char* ART_CLASS = "WindowHuodongNew";

    explicit HuodongNewWindow(ui::WindowParams params = {});
    ~HuodongNewWindow() override;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_scroll_v_touxiang;
    std::shared_ptr<ui::ScrollControllerMax> _iconScroll;
};

// The older two-page window; it leaves the bars as they are.
class HuodongWindow : public HuodongPagerWindow {
public:
    static constexpr const char* ART_CLASS = "WindowHuodong";

    explicit HuodongWindow(ui::WindowParams params = {});
    ~HuodongWindow() override;
};

// Adds the hub, the growth plan and the merchant's exchange to the shared
// operations' window links under their class names.
void installHuodongWindows();

}  // namespace view
