// The stage defeat window, opened by the battle switch over the encounter
// map with the stage's CopyData: the stage's experience and money times the
// defeat modulus, the defeat clip and, up to the hint's level, the hint with
// the get-stronger button. It hides the three bars and plays "lose" while
// open; its mediator (MDI_Shibai) fills it and runs its close.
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
namespace models {
class CopyData;
}

namespace view {

class ShibaiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShibai";
    static constexpr const char* SOUND = "lose";
    // The name the get-stronger button's click carries, as the card-upgrade
    // guide knows it.
    static constexpr const char* BianqiangName = "btn_bianqian";

    explicit ShibaiWindow(ui::WindowParams params = {});
    ~ShibaiWindow() override;

    void destory() override;

    // The stage the window was opened with, or null.
    std::shared_ptr<models::CopyData> copyData() const;
    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    const std::shared_ptr<ui::FontField>& expText() const { return _fnt_exp; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<rt::MovieClip>& defeatClip() const { return _mc_shibai; }
    const std::shared_ptr<rt::MovieClip>& hintClip() const { return _mc_shibaitishi; }

    // Public: the card-upgrade guide points at it.
    std::shared_ptr<ui::Button> _btn_bianqiang;

protected:
    void afterOpen() override;
    void afterClose() override;

private:
    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<rt::MovieClip> _mc_shibai;
    std::shared_ptr<rt::MovieClip> _mc_shibaitishi;
};

}  // namespace view
