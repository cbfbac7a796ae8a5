// The material-sources window ("window_cailiaoqiyulist"), opened with an item
// id as its bare parameter: the item's name, description and icon over a
// vertical list of the story stages that drop it (Item_CailiaoListWindow on
// "item_cailiaoqiyu_huode", named "item_cailiao_<stage id>"), each with a go
// button to that stage on the encounter map. MDI_CailiaoList fills it.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/DisplayFwd.h"
#include "ui/IGridItem.h"
#include "ui/WidgetsFwd.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace xmldata {
struct Node_copy;
}

namespace view {

class CailiaoListWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "window_cailiaoqiyulist";

    // The params hold the item id whole.
    explicit CailiaoListWindow(ui::WindowParams params = {});
    ~CailiaoListWindow() override;
    void destory() override;

    // The item id; 0 when the params hold none.
    std::int32_t itemId() const { return itemId_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_image;
    std::shared_ptr<ui::Position> _pos_cailiaodiaoluo;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    std::int32_t itemId_ = 0;
};

// One stage that drops the item: its map number and name, "{0}-{1}" with the
// map and stage numbers, the stage's name, and the go button, disabled with
// "未打通副本" shown for a stage the player cannot fight yet.
class Item_CailiaoListWindow : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "item_cailiaoqiyu_huode";
    static constexpr const char* StageNumberText = "{0}-{1}";
    static constexpr const char* NotClearedText = "未打通副本";
    static constexpr const char* LockedTip = "关卡尚未开启";

    Item_CailiaoListWindow();
    ~Item_CailiaoListWindow() override;

    // A std::shared_ptr<const xmldata::Node_copy>.
    void loadData(const std::any& view) override;
    void destory() override;

    const std::shared_ptr<const xmldata::Node_copy>& copyData() const { return data_; }

    std::shared_ptr<ui::Button> _btn_qianwang;
    std::shared_ptr<rt::TextField> _fnt_zhangjie_num;
    std::shared_ptr<rt::TextField> _fnt_zhangjie_name;
    std::shared_ptr<rt::TextField> _fnt_fuben_num;
    std::shared_ptr<rt::TextField> _fnt_fuben_name;
    std::shared_ptr<rt::TextField> _fnt_weikaiqi;

private:
    // A tap on the go button, enabled or not.
    void onQianwang(rt::Event& event);

    std::shared_ptr<const xmldata::Node_copy> data_;
};

}  // namespace view
