// A chest of the encounter map's chest column (art clip "McItem"): the
// reward item's icon on its star background; the whole row is the tap
// target and opens the chest window with the chest.
#pragma once

#include <any>
#include <memory>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class MouseEvent;
}
namespace ui {
class Position;
}
namespace models {
struct CopyBoxData;
}

namespace view {

class Item_CopyBox_QiyuScene : public ui::Base_Item, public ui::IGridItem {
public:
    Item_CopyBox_QiyuScene();
    ~Item_CopyBox_QiyuScene() override;

    std::string itemClassName() const override { return "McItem"; }
    // A shared_ptr<models::CopyBoxData>.
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<models::CopyBoxData> boxData() const;
    const std::shared_ptr<ui::Position>& iconPosition() const { return _pos_item; }
    const std::shared_ptr<ui::Position>& backgroundPosition() const { return _pos_item_bg; }

protected:
    void initModule() override;
    void setShow() override;

private:
    void onTap(rt::MouseEvent& event);

    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::Position> _pos_item_bg;
};

}  // namespace view
