// The bag window, opened from the home's bag button with no parameters: the
// items held, one BaoguoItem row each, in a vertical scroller over the art's
// list placeholder. Its mediator (MDI_BaoguoWindow) fills and refills it.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace ui {
class Button;
class Position;
class ScrollControllerMax;
}  // namespace ui

namespace view {

class BaoguoWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBaoguo";

    // Throws rt::ClipNotFoundError without art, ui::ArtError without a child.
    explicit BaoguoWindow(ui::WindowParams params = {});
    ~BaoguoWindow() override;

    // Destroys the close button and the scroller with its rows, then the
    // base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scrollController; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll_v_baoguo;
    std::shared_ptr<ui::ScrollControllerMax> _scrollController;
};

}  // namespace view
