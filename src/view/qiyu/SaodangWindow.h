// The stage sweep's window (art clip "WindowSaodang"), opened by the stage
// window with the stage's CopyData: a close button and the list of the
// sweep's battles (rows Item_Saodang). Its mediator MDI_Saodang runs the sweep.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class Position;
class ScrollControllerMax;
}  // namespace ui
namespace models {
class CopyData;
}

namespace view {

class SaodangWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSaodang";

    explicit SaodangWindow(ui::WindowParams params = {});
    ~SaodangWindow() override;

    void destory() override;

    std::shared_ptr<models::CopyData> copyData() const;
    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll_saodang;
    std::shared_ptr<ui::ScrollControllerMax> _scr_saodang;

private:
    std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace view
