// A row of the stamina window (art clip "ItemTili") and, derived, of the
// war-flag window (art clip "ItemQizhi"): an item's icon, name, description
// and bag count, with a buy button while none is held and a use button
// while some are. The row follows the bag and the item replies itself.
#pragma once

#include <memory>
#include <string>

#include "ui/Base_Item.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace xmldata {
struct Node_item;
}

namespace view {

class ItemMc;

class Item_Tili : public ui::Base_Item {
public:
    Item_Tili();
    ~Item_Tili() override;

    std::string itemClassName() const override { return "ItemTili"; }
    void destory() override;

    std::shared_ptr<const xmldata::Node_item> item() const;
    const std::shared_ptr<ui::Button>& buyButton() const { return _btn_goumai; }
    const std::shared_ptr<ui::Button>& useButton() const { return _btn_shiyong; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& numText() const { return _fnt_num; }

protected:
    // The war-flag row: no daily cap, its own cache, texts and effect key.
    virtual bool isQizhi() const { return false; }

    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onBuy(rt::Event& e);
    void onUse(rt::Event& e);
    void onMessage(const std::string& handler);
    void onBagChanged();
    void unlisten();

    std::shared_ptr<ui::Button> _btn_goumai;
    std::shared_ptr<ui::Button> _btn_shiyong;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::Position> _pos_image;
    std::shared_ptr<ItemMc> icon_;
    bool listening_ = false;
};

class Item_Qizhi_QizhiWindow : public Item_Tili {
public:
    std::string itemClassName() const override { return "ItemQizhi"; }

protected:
    bool isQizhi() const override { return true; }
};

}  // namespace view
