// The card rows of the wish and conversion choosers: the card's name, head
// (a tap opens its details), four stats and element; the fragment chooser's
// row and the main-card row also show the level against its cap, the
// minor-card row the weight class its card brings to the slot.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "runtime/DisplayFwd.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/WidgetsFwd.h"
#include "view/common/CardChoiceRow.h"

namespace models {
class CardData;
}

namespace view {

class Item_QiyuanCardRow : public CardChoiceRow, public ui::GridItemMaxDefaults {
public:
    ~Item_QiyuanCardRow() override;

    // A shared_ptr<models::CardData>.
    void loadData(const std::any& row) override { setData(row); }
    const std::any& data() const override { return m_data; }
    bool enable() const override { return true; }
    // A tap reports the row as row 0, whichever it shows.
    int index() const override { return 0; }
    void setIndex(int) override {}
    void destory() override;

    const std::shared_ptr<ui::Button>& chooseButton() const { return _btn_choose; }
    const std::shared_ptr<rt::TextField>& nameText() const { return _fnt_name; }

protected:
    void registerEvent() override;
    void setShow() override;
    // The row's name prefix ("item_qiyuan_" and so on), followed by the card id.
    virtual std::string namePrefix() const = 0;
    virtual void choose(const std::shared_ptr<models::CardData>& card) = 0;

private:
    void onPortrait(rt::Event& event);
};

// A row whose level shows as "{0}/{1}" against the card's cap, red above it.
class Item_QiyuanLevelRow : public Item_QiyuanCardRow {
public:
    ~Item_QiyuanLevelRow() override;
    std::string itemClassName() const override { return "ItemQiyuan"; }
    void destory() override;
    const std::shared_ptr<ui::ProgressManager>& levelText() const { return level_; }

protected:
    void initModule() override;
    void setShow() override;

private:
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::ProgressManager> level_;
};

// The fragment chooser's row: choosing pins the card's fragment in the slot.
class Item_ChooseQiyuan : public Item_QiyuanLevelRow {
public:
    Item_ChooseQiyuan() { build(); }

protected:
    std::string namePrefix() const override { return "item_qiyuan_"; }
    void choose(const std::shared_ptr<models::CardData>& card) override;
};

// The conversion's main-card row.
class Item_ChooseZhuanhuanKapai : public Item_QiyuanLevelRow {
public:
    Item_ChooseZhuanhuanKapai() { build(); }

protected:
    std::string namePrefix() const override { return "item_zhuanhuan_"; }
    void choose(const std::shared_ptr<models::CardData>& card) override;
};

// The conversion's minor-card row: the weight class for the chooser's element.
class Item_ChooseShuxinMinorCard : public Item_QiyuanCardRow {
public:
    Item_ChooseShuxinMinorCard() { build(); }
    ~Item_ChooseShuxinMinorCard() override;
    std::string itemClassName() const override { return "ItemChooseShuxing"; }
    void destory() override;
    const std::shared_ptr<rt::TextField>& weightText() const { return _fnt_gailv; }

protected:
    void initModule() override;
    void setShow() override;
    std::string namePrefix() const override { return "item_shuxin_"; }
    void choose(const std::shared_ptr<models::CardData>& card) override;

private:
    std::shared_ptr<rt::TextField> _fnt_gailv;
};

}  // namespace view
