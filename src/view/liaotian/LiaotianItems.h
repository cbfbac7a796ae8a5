// The chat list's rows: a world line (Item_Liaotian, a ChatData) and a guild
// line (Item_Liaotian_Banghui, a BanghuiChatData), both on the art
// "ItemLiaotian": the speaker's VIP badge, name and level, the time of day,
// the line, and the add-friend button while the speaker may be added.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"

namespace models {
class ChatData;
}
namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui

namespace view {

class Item_Liaotian : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    std::string itemClassName() const override { return "ItemLiaotian"; }

    // Builds the art on the first load, then keeps the record and shows it.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

    const std::shared_ptr<ui::Button>& friendButton() const { return _btn_haoyou; }
    const std::shared_ptr<ui::Position>& vipBadge() const { return _pos_vip; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& levelText() const { return _fnt_lv; }
    const std::shared_ptr<ui::FontField>& timeText() const { return _fnt_time; }
    const std::shared_ptr<ui::FontField>& lineText() const { return _fnt_liaotian; }
    const std::shared_ptr<ui::FontField>& postText() const { return _fnt_zhiwei; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;
    // Whether the guild-post label shows for the record.
    virtual bool showsPost(const models::ChatData& record) const;
    // The record kept, or null.
    virtual const models::ChatData* record() const;

private:
    void onAddFriend(rt::Event& e);

    bool built_ = false;
    std::shared_ptr<ui::Button> _btn_haoyou;
    std::shared_ptr<ui::Position> _pos_vip;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::shared_ptr<ui::FontField> _fnt_liaotian;
    std::shared_ptr<ui::FontField> _fnt_zhiwei;
};

class Item_Liaotian_Banghui : public Item_Liaotian {
public:
    // The guild post of the leader.
    static constexpr int HuizhangPos = 1;

protected:
    bool showsPost(const models::ChatData& record) const override;
    const models::ChatData* record() const override;
};

}  // namespace view
