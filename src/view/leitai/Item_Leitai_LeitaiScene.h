// One opponent of the arena scene's list ("ItemLeitai"), a LeitaiItemData:
// level, name, "排名" with the rank and up to five card portraits (inert),
// and the challenge button, which runs the challenge road: the cooldown's
// cash cost confirmed, the war flags, the cash, then the model's challenge.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace models {
class LeitaiItemData;
}

namespace view {

class Item_Leitai_LeitaiScene : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemLeitai";
    static constexpr const char* CooldownKey = "挑战冷却";
    static constexpr const char* FlagsShortKey = "战旗数量不足，是否现在去购买";

    std::string itemClassName() const override { return ART_CLASS; }
    // Builds the art on the first load; a std::shared_ptr<models::LeitaiItemData>.
    void loadData(const std::any& row) override;
    void destory() override;

    const std::shared_ptr<models::LeitaiItemData>& itemData() const { return data_; }
    const std::shared_ptr<ui::Button>& tiaozhanButton() const { return _btn_tiaozhan; }
    const std::shared_ptr<ui::FontField>& levelText() const { return _fnt_lv; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_paiming; }
    const std::shared_ptr<ui::Position>& portrait(std::size_t i) const { return _pos_touxiang.at(i); }
    // The cash the challenge under way pays for the cooldown.
    std::int64_t cost() const { return cost_; }

    // The whole seconds of cooldown left at `now` and their cash price with
    // `unit` seconds per cash (a unit below 1 counts as 1): rounded up, in
    // 64 bits, 0 below one whole second.
    static std::int64_t cooldownSeconds(double lenqueTime, double now);
    static std::int64_t cooldownCost(std::int64_t seconds, std::int32_t unit);

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onTiaozhan(rt::Event& event);
    // The road after the cooldown, with the opponent taken at the tap.
    static void goOn(std::int32_t userId, std::int32_t rank, std::int64_t cost);

    std::shared_ptr<models::LeitaiItemData> data_;
    std::shared_ptr<ui::Button> _btn_tiaozhan;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::vector<std::shared_ptr<ui::Position>> _pos_touxiang;
    std::int64_t cost_ = 0;
    bool built_ = false;
};

}  // namespace view
