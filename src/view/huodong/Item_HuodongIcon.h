// A cell of the hub's icon strip (art "item_huodong_image"): the event's name
// and the picture its row names, a two-frame back that marks the selected
// cell. A tap shows its page through the open hub's mediator; the strip
// itself never selects a cell on a tap (enable reads false).
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"

namespace rt {
class MouseEvent;
class MovieClip;
}  // namespace rt
namespace ui {
class FontField;
class Position;
}  // namespace ui
namespace models {
class HuodongData;
}

namespace view {

class Item_HuodongIcon : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    Item_HuodongIcon();
    ~Item_HuodongIcon() override;

    std::string itemClassName() const override { return "item_huodong_image"; }

    // A shared_ptr<models::HuodongData>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override;
    void destory() override;

    std::shared_ptr<models::HuodongData> entry() const;
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_huodong_name; }
    const std::shared_ptr<ui::Position>& imagePlace() const { return _pos_huodong_image; }
    const std::shared_ptr<rt::MovieClip>& iconBack() const { return _btn_huodong_iconbg; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onTap(rt::MouseEvent& e);

    std::shared_ptr<ui::Position> _pos_huodong_image;
    std::shared_ptr<ui::FontField> _fnt_huodong_name;
    std::shared_ptr<rt::MovieClip> _btn_huodong_iconbg;
    std::string shownIcon_;
    bool selected_ = false;
};

}  // namespace view
