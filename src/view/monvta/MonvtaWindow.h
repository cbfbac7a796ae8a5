// The witch tower's window: the floor to fight with its monster card, name
// and money reward (or the next-floor target after a won battle), the
// claim, floor-reward, ranking, reset and sweep buttons, the sweep's
// countdown and the transition clip that marks a change of floor. Its
// mediator MDI_Monvta drives it from the tower model.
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
}  // namespace ui

namespace view {

class MonvtaWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowMonvta";

    // Params: "fromBattle" (a bool; absent is false).
    explicit MonvtaWindow(ui::WindowParams params = {});
    ~MonvtaWindow() override;

    // Whether the battle road opened the window after a tower battle.
    bool fromBattle() const;

    // Releases every widget, then the base.
    void destory() override;

    const std::shared_ptr<rt::MovieClip>& tiaozhanArea() const { return _mc_tiaozhan; }
    const std::shared_ptr<ui::Position>& cardPosition() const { return _pos_card; }
    const std::shared_ptr<ui::FontField>& floorName() const { return _fnt_num; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<rt::MovieClip>& xiayicengArea() const { return _mc_xiayiceng; }
    const std::shared_ptr<ui::Button>& lingquButton() const { return _btn_lingqu; }
    const std::shared_ptr<ui::Button>& chakanButton() const { return _btn_chakan; }
    const std::shared_ptr<ui::Button>& paimingButton() const { return _btn_paiming; }
    const std::shared_ptr<ui::Button>& chongzhiButton() const { return _btn_chongzhi; }
    const std::shared_ptr<ui::FontField>& resetText() const { return _fnt_cishu; }
    const std::shared_ptr<ui::ButtonMax>& saodangButton() const { return _btn_saodang; }
    const std::shared_ptr<rt::MovieClip>& timeBox() const { return _mc_time; }
    const std::shared_ptr<ui::FontField>& timeText() const { return _fnt_time; }
    const std::shared_ptr<rt::MovieClip>& transitionClip() const { return _mc_guochang; }
    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }

private:
    std::shared_ptr<rt::MovieClip> _mc_tiaozhan;
    std::shared_ptr<ui::Position> _pos_card;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<rt::MovieClip> _mc_xiayiceng;
    std::shared_ptr<ui::Button> _btn_lingqu;
    std::shared_ptr<ui::Button> _btn_chakan;
    std::shared_ptr<ui::Button> _btn_paiming;
    std::shared_ptr<ui::Button> _btn_chongzhi;
    std::shared_ptr<ui::FontField> _fnt_cishu;
    std::shared_ptr<ui::ButtonMax> _btn_saodang;
    std::shared_ptr<rt::MovieClip> _mc_time;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<rt::MovieClip> _mc_guochang;
    std::shared_ptr<ui::Button> _btn_close;
};

// Adds the tower window to the shared operations' window links under
// "MonvtaWindow".
void installMonvtaWindows();

}  // namespace view
