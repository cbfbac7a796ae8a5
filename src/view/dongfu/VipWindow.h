// The VIP window, opened from the VIP clip of the user bar with no
// parameters. Its pages (privileges, daily reward) come with the recharge
// features; for now it shows the player's VIP frame and closes by its button.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
}

namespace ui {
class Button;
}

namespace view {

class VipWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowVip";

    explicit VipWindow(ui::WindowParams params = {});
    ~VipWindow() override;

    // Destroys the close button, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }

private:
    void onClose(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_close;
};

}  // namespace view
