// The heroine scene's level-up tab ("SceneShengji"): one main card, up to six
// fodder cards chosen in the fodder choice, the experience, copper and stat
// gains they would bring, the request, and after the reply the bar filling up
// over the levels gained.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/DisplayFwd.h"
#include "ui/Panel_Base.h"
#include "ui/WidgetsFwd.h"

namespace models {
class CardData;
}

namespace view {

class KapaiMc;

class Panel_Shengji_MeirenScene : public ui::Panel_Base {
public:
    using Cards = std::vector<std::shared_ptr<models::CardData>>;

    static constexpr const char* Handler = "CardLevelUpHandelr";
    static constexpr const char* ChooseMainTip = "选择升级主卡";
    static constexpr const char* ChooseTunshiTip = "选择升级吞噬";
    static constexpr const char* MaxLevelTip = "当前卡牌已达到最高等级，无法继续升级";
    static constexpr const char* MoneyShortTip = "铜币不足";
    // The animation: this much, plus as much again per level gained.
    static constexpr int AnimationBaseMs = 500;
    static constexpr int AnimationPerLevelMs = 500;

    ~Panel_Shengji_MeirenScene() override;

    std::string panelClassName() const override;
    // Forgets the main card and the fodder: the empty tab.
    void update() override;
    // The card as the main card; none, or a card at or above its level cap,
    // leaves the tab empty.
    void setMainCardData(std::shared_ptr<models::CardData> card);
    // What the fodder choice hands over on confirm.
    void setTunshiCards(const Cards& cards);
    void clear() override;

    const std::shared_ptr<models::CardData>& mainCardData() const { return _mainCard; }
    const Cards& tunshiCards() const { return _tunshiCards; }
    std::int32_t addExp() const { return _addExp; }
    std::int32_t costMoney() const { return _costMoney; }
    bool animating() const { return static_cast<bool>(tween_); }
    int offsetExp() const { return offsetExp_; }
    void setOffsetExp(int value);

    // The guides' targets.
    std::shared_ptr<rt::MovieClip> _mc_shengji;
    std::shared_ptr<rt::MovieClip> _mc_tunshi1;
    std::shared_ptr<ui::Button> _btn_shengji;

    std::shared_ptr<rt::MovieClip> _mc_xuanzekapai;
    std::shared_ptr<rt::MovieClip> _mc_shengjixianshi;
    std::shared_ptr<rt::MovieClip> _mc_card_shengji;
    std::shared_ptr<ui::ProgressManager> _prg_exp;
    std::shared_ptr<ui::FontField> _fnt_prg_exp;
    std::shared_ptr<rt::TextField> _fnt_lvnum;
    std::shared_ptr<rt::TextField> _fnt_gongji;
    std::shared_ptr<rt::TextField> _fnt_gongji_up;
    std::shared_ptr<rt::TextField> _fnt_xueliang;
    std::shared_ptr<rt::TextField> _fnt_xueliang_up;
    std::shared_ptr<rt::TextField> _fnt_def;
    std::shared_ptr<rt::TextField> _fnt_def_up;
    std::shared_ptr<rt::TextField> _fnt_speed;
    std::shared_ptr<rt::TextField> _fnt_speed_up;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_cardexp;
    std::shared_ptr<rt::TextField> _fnt_costnum;
    std::shared_ptr<ui::Position> _pos_kapai;
    std::vector<std::shared_ptr<rt::MovieClip>> _mc_tunshi;
    std::vector<std::shared_ptr<ui::Position>> _pos_tunshi;
    std::vector<std::shared_ptr<rt::MovieClip>> _mc_add;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void resetChoice();
    void showEmpty();
    // The card's stats, level and bar; the progress text shown unless told.
    void showMain(bool progressText);
    void resetTexts();
    void openMainChoice();
    void openTunshiChoice();
    void onMainTap();
    void onTunshiTap();
    void onShengji(rt::Event& event);
    void onCardArrayChange(std::string_view what);
    void onMessage(const std::string& handler);
    void startAnimation();
    void showExp(std::int32_t total);
    void stopAnimation();
    void stopListening();

    std::shared_ptr<KapaiMc> kapai_;
    std::shared_ptr<models::CardData> _mainCard;
    Cards _tunshiCards;
    std::int32_t _chooseCardNum = 0;
    std::int32_t _addExp = 0;
    std::int32_t _costMoney = 0;
    std::int32_t _from_exp = 0;
    std::int32_t _from_Level = 0;
    std::int32_t _to_exp = 0;
    std::int32_t _to_Level = 0;
    std::int32_t _cardStar = 0;
    int offsetExp_ = 0;
    std::shared_ptr<rt::TweenCore> tween_;
    bool listening_ = false;
};

}  // namespace view
