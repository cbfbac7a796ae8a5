// The rows of the tower's lists: a floor with its drops and money, and a
// ranking row with up to five card portraits; and the ranking row's view
// data, MonvRankPersionData.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"

namespace gamevo {
class MonvpersionVO;
}
namespace ui {
class FontField;
class Position;
}  // namespace ui

namespace view {

// The view data of one ranking row.
class MonvRankPersionData {
public:
    // The most portraits a row shows.
    static constexpr std::size_t ShowCardMaxNum = 5;

    // Keeps the record and reads its cards: the line-up positions 1 to 15
    // of the JSON text `kapais`, ascending, the first five that hold a card.
    // A text that is no JSON object gives no cards.
    MonvRankPersionData& setVo(std::shared_ptr<gamevo::MonvpersionVO> record);

    const std::vector<std::int32_t>& cardXidArray() const { return cardXidArray_; }
    std::int32_t guanka() const;
    std::int32_t rank() const;
    std::int32_t level() const;
    std::string name() const;
    std::int32_t userId() const;
    const std::shared_ptr<gamevo::MonvpersionVO>& vo() const { return vo_; }

private:
    std::shared_ptr<gamevo::MonvpersionVO> vo_;
    std::vector<std::int32_t> cardXidArray_;
};

// A list row that is a grid cell; enabled, selected and index are inert.
class MonvRowBase : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    // Builds the art on the first load, then keeps the row and shows it.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

private:
    bool built_ = false;
};

// A floor (a shared pointer to its `monvta` row): its name, up to two item
// drops and its money.
class Item_MonvReward : public MonvRowBase {
public:
    std::string itemClassName() const override { return "ItemMonvReward"; }

    const std::shared_ptr<ui::FontField>& floorName() const { return _fnt_cengshu; }
    const std::shared_ptr<ui::Position>& item1() const { return _pos_item1; }
    const std::shared_ptr<ui::Position>& item2() const { return _pos_item2; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    void destory() override;

protected:
    void initModule() override;
    void setShow() override;

private:
    std::shared_ptr<ui::FontField> _fnt_cengshu;
    std::shared_ptr<ui::Position> _pos_item1;
    std::shared_ptr<ui::Position> _pos_item2;
    std::shared_ptr<ui::FontField> _fnt_money;
};

// A ranking row (a shared pointer to its MonvRankPersionData): the name as
// plain text, the floor, the level and the card portraits, which do nothing
// when tapped; the places after the last card are emptied.
class Item_Monvpaiming : public MonvRowBase {
public:
    std::string itemClassName() const override { return "ItemMonvPaiming"; }

    const std::shared_ptr<ui::Position>& portrait(std::size_t i) const { return _pos_touxiang.at(i); }
    const std::shared_ptr<ui::FontField>& floorText() const { return _fnt_cengshu; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& levelText() const { return _fnt_lv; }
    void destory() override;

protected:
    void initModule() override;
    void setShow() override;

private:
    std::vector<std::shared_ptr<ui::Position>> _pos_touxiang;
    std::shared_ptr<ui::FontField> _fnt_cengshu;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
};

}  // namespace view
