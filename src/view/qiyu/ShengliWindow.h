// The stage victory window, opened by the battle switch over the encounter
// map with the stage's CopyData: the stage's full experience and money, the
// drops of the fight in the reward strip, the victory clip and the share
// button. It hides the three bars and plays "win" while open; its mediator
// (MDI_Shengli) fills it and runs its close.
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
namespace models {
class CopyData;
}

namespace view {

class ShengliWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShengli";
    static constexpr const char* SOUND = "win";

    explicit ShengliWindow(ui::WindowParams params = {});
    ~ShengliWindow() override;

    void destory() override;

    // The stage the window was opened with, or null.
    std::shared_ptr<models::CopyData> copyData() const;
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
