// The help window, opened from the home's help button with no parameters: one
// long page of help drawn in the art, held by a vertical scroller, whose
// buttons lead into the features it explains. Its mediator builds the page.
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

class HelpWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowHelp";

    // Throws rt::ClipNotFoundError without art, ui::ArtError without a child.
    explicit HelpWindow(ui::WindowParams params = {});
    ~HelpWindow() override;

    // Destroys the close button and the scroller, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scrollController; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll_help;
    std::shared_ptr<ui::ScrollController> _scrollController;
};

}  // namespace view
