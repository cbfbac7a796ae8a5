// The stage window (art clip "WindowFuben"), opened by a stage button with
// the stage's CopyData as its parameter: number, name, stamina cost,
// rewards, attempts against the limit, the possible drops, the fortune, and
// for a passed stage the sweep button and its cooldown. Its mediator
// MDI_Copy fights, sweeps and resets.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class ButtonMax;
class FontField;
class Position;
class ProgressManager;
class ScrollControllerMax;
}  // namespace ui
namespace models {
class CopyData;
}

namespace view {

class CopyWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowFuben";
    static inline const std::string FIGHT_BUTTON = "btn_tiaozhan";

    explicit CopyWindow(ui::WindowParams params = {});
    ~CopyWindow() override;

    void destory() override;

    std::shared_ptr<models::CopyData> copyData() const;
    const std::shared_ptr<ui::Button>& btn_tiaozhan() const { return _btn_tiaozhan; }

    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_tiaozhan;
    std::shared_ptr<ui::ButtonMax> _btn_saodang;
    std::shared_ptr<ui::Button> _btn_cailiao;
    std::shared_ptr<ui::FontField> _fnt_cishu;
    std::shared_ptr<ui::ProgressManager> _prg_count;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::FontField> _fnt_fuben_num;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_tili;
    std::shared_ptr<rt::MovieClip> _mc_lengque;
    std::shared_ptr<ui::FontField> _fnt_lengque;
    std::shared_ptr<rt::MovieClip> _mc_star;
    std::shared_ptr<ui::Position> _pos_wupin;
    std::shared_ptr<ui::ScrollControllerMax> _scr_wupin;

private:
    std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace view
