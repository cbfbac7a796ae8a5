// The adventure stage window ("WindowMaoxian2"), opened with the chapter to
// show ({bid, zid}: the chapter's id and, after a boss battle, the middle
// stage fought): the player's level, exp, courage, money, cash and cards,
// the chapter's middle stages in a horizontal list, the selected one's small
// stages in a vertical list, and the reward wheel. Every bar is hidden while
// it is open. MDI_Maoxian2 fills and drives it.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class Position;
class ProgressManager;
class ScrollControllerMax;
}  // namespace ui

namespace view {

class Zhuanpan;

class Maoxian2Window : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowMaoxian2";

    // Reads `bid` (required; -1 without it) and `zid` (-1 without it).
    explicit Maoxian2Window(ui::WindowParams params = {});
    ~Maoxian2Window() override;

    // Releases every widget, the wheel included.
    void destory() override;

    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

    std::int32_t daguanId = -1;
    std::int32_t zhongguanId = -1;

    std::shared_ptr<ui::FontField> _fnt_level;
    std::shared_ptr<ui::ProgressManager> _pro_exp;
    std::shared_ptr<ui::ProgressManager> _pro_yongqi;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_cash;
    std::shared_ptr<ui::FontField> _fnt_chika_num;
    std::shared_ptr<ui::Button> _btn_add;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_maoxian2;
    std::shared_ptr<ui::Position> _pos_maoxian3;
    std::shared_ptr<ui::ScrollControllerMax> _scrol_zhongguan;
    std::shared_ptr<ui::ScrollControllerMax> _scrol_xiaoguan;
    std::unique_ptr<Zhuanpan> _zhuangPan;

private:
    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::FontField> _fnt_yongqi;
};

// Adds the window to the shared operations' window links, and its closing
// to the feature links.
void installMaoxian2Window();

}  // namespace view
