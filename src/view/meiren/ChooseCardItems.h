// The rows of the level-up and evolve card choices: the shared form (the
// card's name, its portrait, which opens the card details, the stat formula's
// four stats, the element icon and a choose button) and each choice's extras
// (level and line-up badge, devour experience, evolve note and badge).
#pragma once

#include <any>
#include <memory>
#include <string>

#include "runtime/DisplayFwd.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "view/common/CardChoiceRow.h"

namespace models {
class CardData;
}

namespace view {

class Item_ChooseCard : public CardChoiceRow, public ui::IGridItem {
public:
    // A std::shared_ptr<models::CardData>.
    void loadData(const std::any& card) override;
    void destory() override { CardChoiceRow::destory(); }

protected:
    void registerEvent() override;
    void setShow() override;
    virtual void onChoose(rt::Event& event) = 0;

private:
    void onPortrait(rt::Event& event);
};

class Item_ChooseShengji_MeirenScene : public Item_ChooseCard {
public:
    static ui::GridItemClass cellClass();
    std::string itemClassName() const override;
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<rt::MovieClip> _mc_yichuzhen;

protected:
    void initModule() override;
    void setShow() override;
    void onChoose(rt::Event& event) override;
};

class Item_ChooseTunshi_MeirenScene : public Item_ChooseCard {
public:
    static ui::GridItemClass cellClass();
    std::string itemClassName() const override;
    void destory() override;

    std::shared_ptr<rt::TextField> _fnt_exp;

protected:
    void initModule() override;
    void setShow() override;
    void onChoose(rt::Event& event) override;
};

class Item_ChooseJinhua_MeirenScene : public Item_ChooseCard {
public:
    // Red, for a card below its level cap.
    static constexpr std::uint32_t BelowCapColor = 0xFF0000;
    static constexpr const char* BelowCapText = "不能进化";

    static ui::GridItemClass cellClass();
    std::string itemClassName() const override;
    void destory() override;

    std::shared_ptr<ui::FontField> _fnt_keyijinhua;
    std::shared_ptr<rt::MovieClip> _mc_yichuzhen;

protected:
    void initModule() override;
    void setShow() override;
    void onChoose(rt::Event& event) override;

private:
    std::string artNote_;
};

}  // namespace view
