// The card details window, opened through the popup registry with an owned
// card or a card table row as its whole parameter. For now it shows the
// card's name and level and closes by its button; its pages (stats, skills,
// equipment) come with the card features.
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

class XiangqingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowXiangqing";

    explicit XiangqingWindow(ui::WindowParams params = {});
    ~XiangqingWindow() override;

    // Destroys the close button, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    // The texts shown: the card's name, and "Lv." with its level (the owned
    // card's level, a table row's starting level); empty for anything else.
    std::string shownName() const;
    std::string shownLevel() const;

private:
    void onClose(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_level;
};

// Installs the card details opener into the shared views' feature links.
void installMeirenLinks();

}  // namespace view
