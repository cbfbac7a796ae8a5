// The stamina and war-flag windows, opened from the bag, the help window,
// the stage window, the arena and the plunder with no parameters: one row
// per potion or flag item in the art's slots, the potion uses left today
// (stamina) or the time to the next flag refresh (war flags). Their
// mediators (MDI_Tili, MDI_Qizhi) make the rows.
#pragma once

#include <memory>
#include <vector>

#include "ui/_WindowBase.h"

namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui

namespace view {

class TiliWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowTili";

    // Throws rt::ClipNotFoundError without art, ui::ArtError without a child.
    explicit TiliWindow(ui::WindowParams params = {});
    ~TiliWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_cishu_num;
    // pos_1 to pos_3.
    std::vector<std::shared_ptr<ui::Position>> slots;
};

class QizhiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowQizhi";

    explicit QizhiWindow(ui::WindowParams params = {});
    ~QizhiWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_time;
    // pos_1 and pos_2.
    std::vector<std::shared_ptr<ui::Position>> slots;
};

}  // namespace view
