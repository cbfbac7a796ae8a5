// A popup window whose feature has not brought its own screen yet: a plain
// frame with the window's title and a close button (art "WindowPlain").
// Each such window is a class of its own, so the registry records it and a
// mediator can be mapped to it once its feature fills it.
#pragma once

#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
}

namespace ui {
class Button;
class FontField;
}  // namespace ui

namespace view {

class PlainWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowPlain";

    PlainWindow(ui::WindowParams params, const std::string& title);
    ~PlainWindow() override;

    // Destroys the close button and the title, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    std::string title() const;

private:
    void onClose(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_title;
};

}  // namespace view
