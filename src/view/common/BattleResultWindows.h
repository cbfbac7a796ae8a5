// The two battle result windows' common form, shared by the stage results
// and the arena-style results (arena, plunder, adventure, witch tower): the
// experience and money fields, every bar hidden, and the window's own sound
// played while it is open. The victory form adds the victory clip, the
// reward strip with its horizontal scroller and the share button; the
// defeat form the defeat clip and the hint with its get-stronger button.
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

class BattleResultWindow : public ui::_WindowBase {
public:
    ~BattleResultWindow() override;

    void destory() override;

    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    const std::shared_ptr<ui::FontField>& expText() const { return _fnt_exp; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }

protected:
    BattleResultWindow(ui::WindowParams params, const char* artClass, const char* sound);

    void afterOpen() override;
    void afterClose() override;

    std::shared_ptr<rt::MovieClip> art_;

private:
    const char* sound_;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::FontField> _fnt_money;
};

class VictoryWindowBase : public BattleResultWindow {
public:
    static constexpr const char* ART_CLASS = "WindowShengli";
    static constexpr const char* SOUND = "win";

    ~VictoryWindowBase() override;

    void destory() override;

    const std::shared_ptr<rt::MovieClip>& victoryClip() const { return _mc_shengli; }
    const std::shared_ptr<rt::MovieClip>& rewardStrip() const { return _mc_shengli_jiangli; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scr_wupin; }
    const std::shared_ptr<ui::Button>& shareButton() const { return _btn_share; }

protected:
    explicit VictoryWindowBase(ui::WindowParams params);

private:
    std::shared_ptr<rt::MovieClip> _mc_shengli;
    std::shared_ptr<rt::MovieClip> _mc_shengli_jiangli;
    std::shared_ptr<ui::Position> _pos_wupin;
    std::shared_ptr<ui::ScrollControllerMax> _scr_wupin;
    std::shared_ptr<ui::Button> _btn_share;
};

class DefeatWindowBase : public BattleResultWindow {
public:
    static constexpr const char* ART_CLASS = "WindowShibai";
    static constexpr const char* SOUND = "lose";

    ~DefeatWindowBase() override;

    void destory() override;

    const std::shared_ptr<rt::MovieClip>& defeatClip() const { return _mc_shibai; }
    const std::shared_ptr<rt::MovieClip>& hintClip() const { return _mc_shibaitishi; }

    // Public: the card-upgrade guide points at the stage defeat's button.
    std::shared_ptr<ui::Button> _btn_bianqiang;

protected:
    explicit DefeatWindowBase(ui::WindowParams params);

private:
    std::shared_ptr<rt::MovieClip> _mc_shibai;
    std::shared_ptr<rt::MovieClip> _mc_shibaitishi;
};

}  // namespace view
