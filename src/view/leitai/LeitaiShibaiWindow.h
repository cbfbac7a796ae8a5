// The defeat screen of the arena, plunder, adventure and witch-tower
// battles: experience, money, the defeat clip and, up to the hint's level,
// the hint with the get-stronger button. It hides the three bars and plays
// "lose" while open; its mediator fills it and closes it on a tap.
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

class LeitaiShibaiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShibai";
    static constexpr const char* SOUND = "lose";

    explicit LeitaiShibaiWindow(ui::WindowParams params = {});
    ~LeitaiShibaiWindow() override;

    void destory() override;

    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    const std::shared_ptr<ui::FontField>& expText() const { return _fnt_exp; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<rt::MovieClip>& defeatClip() const { return _mc_shibai; }
    const std::shared_ptr<rt::MovieClip>& hintClip() const { return _mc_shibaitishi; }
    const std::shared_ptr<ui::Button>& bianqiangButton() const { return _btn_bianqiang; }

protected:
    void afterOpen() override;
    void afterClose() override;

private:
    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<rt::MovieClip> _mc_shibai;
    std::shared_ptr<rt::MovieClip> _mc_shibaitishi;
    std::shared_ptr<ui::Button> _btn_bianqiang;
};

}  // namespace view
