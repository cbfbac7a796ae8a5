// The level-race ("Scene_Huodong_Chongji") and recharge-reward
// ("Scene_Huodong_Chongzhi") pages of the event hub: the event's dates and
// its countdown, every tier of the table in file order in a recycling list,
// and on the recharge page a recharge button. Their rows show the tier's
// target and up to four rewards, and run the claim checks on any tap of the
// claim button; a page answers its own claim's reply with the reward window
// of the tier its request named, then fills itself again.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"
#include "view/huodong/IHuodongItem.h"

namespace msg {
struct VossaC2SProto;
}
namespace rt {
class DisplayObject;
class Event;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
class ScrollController;
}  // namespace ui
namespace models {
class HuodongData;
}
namespace xmldata {
struct RewardRow;
}

namespace view {

// What the two pages share; `Kind` names the page's table.
class HuodongTierPage : public ui::Base_Item {
public:
    ~HuodongTierPage() override;
    void destory() override;

    // The rows, then the dates.
    void fill();
    // The time left until the event's end, held at 0.
    void showCountdown();

    const std::shared_ptr<ui::FontField>& countdownText() const { return _fnt_daojishi; }
    const std::shared_ptr<ui::FontField>& datesText() const { return _fnt_huodongshijian; }
    const std::shared_ptr<ui::ScrollController>& list() const { return _scroll; }

protected:
    HuodongTierPage(const char* eventType, std::string_view handler);

    void initModule() override;
    void registerEvent() override;
    void setShow() override;

    // The table's rows for the list; the row class.
    virtual std::vector<std::any> tiers() const = 0;
    virtual void initRows(ui::ScrollController& list) = 0;
    // The reward window of the tier the request named.
    virtual void showReward(const msg::VossaC2SProto& request) = 0;

    std::shared_ptr<ui::Button> _btn_chongzhi;

private:
    void onSecond();
    void onReply(const std::string& handler, const msg::VossaC2SProto& request);
    void onChongzhi(rt::Event& e);
    void stopListening();
    std::shared_ptr<models::HuodongData> entry() const;

    const char* eventType_;
    std::string handler_;
    std::shared_ptr<ui::FontField> _fnt_daojishi;
    std::shared_ptr<ui::FontField> _fnt_huodongshijian;
    std::shared_ptr<ui::Position> _pos_item_jiangli;
    std::shared_ptr<ui::ScrollController> _scroll;
    bool listening_ = false;
};

class Item_Huodong_Chongji_HuodongWindow : public HuodongTierPage {
public:
    Item_Huodong_Chongji_HuodongWindow();
    std::string itemClassName() const override { return "Scene_Huodong_Chongji"; }

protected:
    std::vector<std::any> tiers() const override;
    void initRows(ui::ScrollController& list) override;
    void showReward(const msg::VossaC2SProto& request) override;
};

class Item_Huodong_ChongZhi_HuodongWindow : public HuodongTierPage {
public:
    Item_Huodong_ChongZhi_HuodongWindow();
    std::string itemClassName() const override { return "Scene_Huodong_Chongzhi"; }
    const std::shared_ptr<ui::Button>& chongzhiButton() const { return _btn_chongzhi; }

protected:
    std::vector<std::any> tiers() const override;
    void initRows(ui::ScrollController& list) override;
    void showReward(const msg::VossaC2SProto& request) override;
};

// What the two rows share: the title, the claim button and four slots.
class HuodongTierRow : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr int MaxNum = 4;

    ~HuodongTierRow() override;
    // The table row; builds the art on the first load.
    void loadData(const std::any& row) override;
    void destory() override;
    // The claim checks, then the request.
    virtual void tapLingqu() = 0;

    const std::shared_ptr<ui::FontField>& title() const { return _fnt_name; }
    const std::shared_ptr<ui::Button>& lingqu() const { return _btn_lingqu; }
    const std::shared_ptr<ui::Position>& slot(int i) const {
        return _pos.at(static_cast<std::size_t>(i - 1));
    }
    // The slot's reward icon, or null.
    std::shared_ptr<rt::DisplayObject> slotIcon(int i) const;

protected:
    HuodongTierRow() = default;
    void initModule() override;
    void registerEvent() override;
    // Empties every slot; a reward icon into slot 1 to 4.
    void clearSlots();
    void showReward(int slot, const xmldata::RewardRow& reward);

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::Button> _btn_lingqu;
    std::array<std::shared_ptr<ui::Position>, MaxNum> _pos;

private:
    void onLingqu(rt::Event& e);
    bool built_ = false;
};

// A level-race tier ("ItemChongJiReward"): "冲到等级" {lv} and its items.
class Item_Chongji_ChongjiHuodongItem : public HuodongTierRow {
public:
    std::string itemClassName() const override { return "ItemChongJiReward"; }
    void tapLingqu() override;

protected:
    void setShow() override;
};

// A recharge tier ("ItemChongzhiReward"): "累计充值达到钱数" {chongzhi_cash},
// its items and its card, which always takes slot 4.
class Item_Chongzhi_ChongzhiHuodongItem : public HuodongTierRow {
public:
    std::string itemClassName() const override { return "ItemChongzhiReward"; }
    void tapLingqu() override;

protected:
    void setShow() override;
};

// The hub's pages of the two types.
using Item_New_Chongji = HuodongItemType<Item_Huodong_Chongji_HuodongWindow>;
using Item_New_Chongzhi = HuodongItemType<Item_Huodong_ChongZhi_HuodongWindow>;

}  // namespace view
