// The player's level-up window, opened with no parameters when a reply
// raised the player's level. Its mediator fills in the new level; the window
// closes by its button.
#pragma once

#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt

namespace ui {
class Button;
}

namespace view {

class ShengjiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShengji";

    explicit ShengjiWindow(ui::WindowParams params = {});
    ~ShengjiWindow() override;

    // Destroys the close button, then the base's release.
    void destory() override;

    // Shows "Lv." with the level.
    void showLevel(int level);
    std::string shownLevel() const;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }

private:
    void onClose(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::TextField> _fnt_level;
};

}  // namespace view
