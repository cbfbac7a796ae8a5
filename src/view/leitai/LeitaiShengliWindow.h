// The victory screen of the arena, plunder, adventure and witch-tower
// battles: experience, money, the reward strip, the victory clip and the
// share button. It hides the three bars and plays "win" while open; its
// mediator fills it by the kind of the parameter and closes it on a tap.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollControllerMax;
}  // namespace ui

namespace view {

class LeitaiShengliWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShengli";
    static constexpr const char* SOUND = "win";

    explicit LeitaiShengliWindow(ui::WindowParams params = {});
    ~LeitaiShengliWindow() override;

    void destory() override;

    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    const std::shared_ptr<ui::FontField>& expText() const { return _fnt_exp; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<rt::MovieClip>& victoryClip() const { return _mc_shengli; }
    const std::shared_ptr<rt::MovieClip>& rewardStrip() const { return _mc_shengli_jiangli; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scr_wupin; }
    const std::shared_ptr<ui::Button>& shareButton() const { return _btn_share; }

protected:
    void afterOpen() override;
    void afterClose() override;

private:
    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<rt::MovieClip> _mc_shengli;
    std::shared_ptr<rt::MovieClip> _mc_shengli_jiangli;
    std::shared_ptr<ui::Position> _pos_wupin;
    std::shared_ptr<ui::ScrollControllerMax> _scr_wupin;
    std::shared_ptr<ui::Button> _btn_share;
};

}  // namespace view
