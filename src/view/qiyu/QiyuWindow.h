// The chapter chest window: one held chest (its CopyBoxData is the window's
// parameter) with its picture, caption and text, up to three rewards, the
// claim button of a free chest or the buy panel of a chest for sale, the
// player's cash, money and cards over capacity, and a transition clip. It
// hides the three bars; its mediator (MDI_Qiyu) fills it and answers it.
#pragma once

#include <array>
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
}  // namespace ui
namespace models {
struct CopyBoxData;
}

namespace view {

class QiyuWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowQiyu";
    static constexpr int RewardPlaces = 3;

    explicit QiyuWindow(ui::WindowParams params = {});
    ~QiyuWindow() override;

    void destory() override;

    // The chest the window was opened with, or null.
    std::shared_ptr<models::CopyBoxData> boxData() const;
    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    // Reward place i of 1 to 3.
    const std::shared_ptr<ui::Position>& rewardPlace(int i) const { return _pos_jiangli.at(i - 1); }

    std::shared_ptr<ui::Position> _pos_qiyu_image;
    std::shared_ptr<ui::FontField> _fnt_image_name;
    std::shared_ptr<ui::FontField> _fnt_language;
    std::array<std::shared_ptr<ui::Position>, RewardPlaces> _pos_jiangli;
    std::shared_ptr<ui::Button> _btn_lingqu;
    // The buy panel, holding price, currency icon, buy and cancel.
    std::shared_ptr<rt::MovieClip> _mc_qiyu;
    std::shared_ptr<ui::FontField> _fnt_cost;
    std::shared_ptr<ui::Position> _pos_price_type;
    // Public: the tutorial points at it.
    std::shared_ptr<ui::Button> _btn_goumai;
    std::shared_ptr<ui::Button> _btn_quxiao;
    std::shared_ptr<ui::FontField> _fnt_cash;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_chika_num;
    std::shared_ptr<ui::ProgressManager> _prg_chika;
    std::shared_ptr<rt::MovieClip> _mc_guochang;

private:
    std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace view
