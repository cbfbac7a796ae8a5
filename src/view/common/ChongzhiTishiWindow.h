// The recharge prompt: a fixed popup that features open, without
// parameters, when their own check finds the cash short. It offers the
// recharge window; all its texts are part of the art.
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

class ChongzhiTishiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChongzhiTishi";

    // Throws rt::ClipNotFoundError without art.
    explicit ChongzhiTishiWindow(ui::WindowParams params = {});
    ~ChongzhiTishiWindow() override;

    // Destroys the three buttons (their listeners go with them), then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& chongzhiButton() const { return _btn_chongzhi; }
    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& quxiaoButton() const { return _btn_quxiao; }

private:
    // Recharge: closes the prompt first, then opens the recharge window
    // unless one is open already.
    void onChongzhi(rt::Event& event);
    void onClose(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_chongzhi;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_quxiao;
};

}  // namespace view
