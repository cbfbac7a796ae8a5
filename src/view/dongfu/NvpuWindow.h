// The maid window, opened from the home's maid and the help window with no
// parameters: her level name, the flower price and its copper with the VIP
// bonus, the favours used and the stamina each restores, the favour's
// cooldown, and the flowers, favour and level-up buttons. Its mediator
// (MDI_NvpuWindow) fills it; the petal and heart clips play on success.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
}  // namespace ui

namespace view {

class NvpuWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowNvpu";

    // Throws rt::ClipNotFoundError without art, ui::ArtError without a child.
    explicit NvpuWindow(ui::WindowParams params = {});
    ~NvpuWindow() override;

    // Destroys the buttons and texts, then the base's release.
    void destory() override;

    // Plays the petals once from frame 1, ending on their last frame.
    void playHuaban();

    std::shared_ptr<ui::Button> _btn_songhua;
    std::shared_ptr<ui::Button> _btn_chanmian;
    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_level;
    std::shared_ptr<ui::FontField> _fnt_cost_cash;
    std::shared_ptr<ui::FontField> _fnt_shouhuo_money;
    std::shared_ptr<ui::FontField> _fnt_VIP;
    std::shared_ptr<ui::FontField> _fnt_cishu;
    std::shared_ptr<ui::FontField> _fnt_huifutili;
    std::shared_ptr<ui::FontField> _fnt_chanmian;
    std::shared_ptr<ui::FontField> _fnt_lengque;
    std::shared_ptr<rt::MovieClip> _mc_huaban;
    std::shared_ptr<rt::MovieClip> _mc_taoxin;
};

// The maid's level-up window, opened from the maid window: the current and
// the next level side by side with the two prices. Its mediator
// (MDI_NvpushengjiWindow) fills it once and sends the level-up.
class NvpushengjiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowNvpushengji";

    explicit NvpushengjiWindow(ui::WindowParams params = {});
    ~NvpushengjiWindow() override;

    void destory() override;

    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<ui::Button> _btn_shengji_cash;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_lv_up;
    std::shared_ptr<ui::FontField> _fnt_money_1;
    std::shared_ptr<ui::FontField> _fnt_money_2;
    std::shared_ptr<ui::FontField> _fnt_chanmian_1;
    std::shared_ptr<ui::FontField> _fnt_chanmian_2;
    std::shared_ptr<ui::FontField> _fnt_cost;
    std::shared_ptr<ui::FontField> _fnt_cost_cash;
};

}  // namespace view
