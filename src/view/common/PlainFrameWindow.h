// The plain frame that a feature window shows until its feature fills it:
// the window's title and a close button. The feature windows that the shared
// openers name derive from it, each under its own class, so the registry
// records and closes them as the features will.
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

class PlainFrameWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowPlainFrame";

    // Builds the frame with the title shown unchanged. Throws
    // rt::ClipNotFoundError without art.
    PlainFrameWindow(ui::WindowParams params, const std::string& title);
    ~PlainFrameWindow() override;

    // Destroys the title and the close button, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    std::string title() const;

private:
    void onClose(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_title;
};

}  // namespace view
