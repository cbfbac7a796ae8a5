// The get-stronger window, opened with no parameters from the home and the
// defeat windows: one page of advice drawn in the art, held by a vertical
// scroller, whose buttons lead into the ways of growing the line-up.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
}

namespace ui {
class Button;
class Position;
class ScrollController;
}  // namespace ui

namespace view {

class BianqiangWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBianqiang";

    // Throws rt::ClipNotFoundError without art, ui::ArtError without a child.
    explicit BianqiangWindow(ui::WindowParams params = {});
    ~BianqiangWindow() override;

    // Destroys the close button and the scroller, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scrollController; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll_bianqiang;
    std::shared_ptr<ui::ScrollController> _scrollController;
};

}  // namespace view
