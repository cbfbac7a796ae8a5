// One row of the bag (art clip "ItemBaoguo"): the item's icon, its name with
// the count held, its description, and the sell and use buttons. The row
// takes no part in selection; its buttons raise SELL and USE, bubbling, with
// the row's ItemData, for the bag's mediator to act on.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace models {
struct ItemData;
}

namespace view {

class ItemMc;

class BaoguoItem : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    // Raised on the row by its buttons; data: the row's shared ItemData.
    static inline const std::string SELL = "baoguo_item_sell";
    static inline const std::string USE = "baoguo_item_use";

    BaoguoItem();
    ~BaoguoItem() override;

    std::string itemClassName() const override { return "ItemBaoguo"; }

    // A shared_ptr<models::ItemData>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

    std::shared_ptr<models::ItemData> itemData() const;
    const std::shared_ptr<ui::Button>& sellButton() const { return _btn_chushou; }
    const std::shared_ptr<ui::Button>& useButton() const { return _btn_shiyong; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& descText() const { return _fnt_desc; }
    const std::shared_ptr<ItemMc>& icon() const { return icon_; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onSell(rt::Event& e);
    void onUse(rt::Event& e);

    std::shared_ptr<ui::Button> _btn_chushou;
    std::shared_ptr<ui::Button> _btn_shiyong;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ItemMc> icon_;
};

}  // namespace view
