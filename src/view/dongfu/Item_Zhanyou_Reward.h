// The recruitment reward window's tabs and rows. A tab (art "MC_Zhaomu_Panel")
// lists the reward window mediator's level or recharge list; a row (art
// "ItemZhaomuReward") names the comrade and the milestone, shows up to four
// of the rewards and claims them.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/ZhanyouReward.h"
#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/Panel_Base.h"

namespace rt {
class Event;
class TweenCore;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
class ScrollControllerMax;
}  // namespace ui

namespace view {

class Item_Zhanyou_Reward : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemZhaomuReward";
    static constexpr std::size_t MaxItems = 4;
    static constexpr const char* LevelKey = "战友达到等级";
    static constexpr const char* ChongzhiKey = "战友充值达到";

    std::string itemClassName() const override { return ART_CLASS; }
    // Builds the art on the first load; a shared ZhanyouReward_Level or ZhanyouReward_Chongzhi.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::Position>& place(std::size_t i) const { return _pos.at(i); }
    const std::shared_ptr<ui::Button>& lingquButton() const { return _btn_lingqu; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onLingqu(rt::Event& event);
    void showRewards(const models::RewardRows& rewards);

    std::shared_ptr<ui::FontField> _fnt_name;
    std::vector<std::shared_ptr<ui::Position>> _pos;
    std::shared_ptr<ui::Button> _btn_lingqu;
    // The claim's request: 1 level, 2 recharge; the row id; the comrade.
    std::int32_t type_ = 0;
    std::int32_t rowId_ = 0;
    std::int32_t comrade_ = 0;
    bool built_ = false;
};

// A tab of the reward window: its list in a scroller.
class Panel_Zhanyou : public ui::Panel_Base {
public:
    std::string panelClassName() const override { return "MC_Zhaomu_Panel"; }
    // The scroller's data again from the mediator's list.
    void update() override;
    void clear() override;

    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scroll; }

protected:
    void initModule() override;
    void setShow() override;
    virtual std::vector<std::any> rows() const = 0;

private:
    std::shared_ptr<ui::Position> _pos_zhaomu;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
};

class Panel_Zhanyou_Level : public Panel_Zhanyou {
protected:
    std::vector<std::any> rows() const override;
};

class Panel_Zhanyou_Chongzhi : public Panel_Zhanyou {
protected:
    std::vector<std::any> rows() const override;
};

}  // namespace view
