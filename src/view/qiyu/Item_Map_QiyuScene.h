// A chapter of the encounter map's chapter list (art clip "ItemZhangjie"):
// the map's number and name on a button whose selected look follows the
// list's selection. Enabled from the map's level on; an enabled row's tap
// shows the map, a locked one's tells the level needed.
#pragma once

#include <any>
#include <memory>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
}  // namespace ui

namespace view {

class Item_Map_QiyuScene : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    Item_Map_QiyuScene();
    ~Item_Map_QiyuScene() override;

    std::string itemClassName() const override { return "ItemZhangjie"; }

    // A shared_ptr<models::MapData>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    bool enable() const override { return enable_; }
    void setEnable(bool enable) override;
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override;
    void destory() override;

    const std::shared_ptr<ui::Button>& button() const { return _btn; }
    const std::shared_ptr<ui::FontField>& numText() const { return _fnt_zhangjie_num; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_zhangjie_name; }

protected:
    void initModule() override;
    void setShow() override;

private:
    void onClick(rt::Event& event);
    void onClickDisabled(rt::Event& event);

    std::shared_ptr<ui::Button> _btn;
    std::shared_ptr<ui::FontField> _fnt_zhangjie_num;
    std::shared_ptr<ui::FontField> _fnt_zhangjie_name;
    bool enable_ = true;
    bool selected_ = false;
};

}  // namespace view
