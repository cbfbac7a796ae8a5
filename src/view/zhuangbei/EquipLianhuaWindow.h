// The refining windows: the refining window ("WindowZhuangbeiLianhua") with
// three slots, the copper and stones the chosen pieces give and the stones
// held; the choice window ("WindowLianhuaChoose") over every piece, with the
// worn-pieces toggle, the confirm and the close; and the choice row
// (Item_EquipLianhuaChoose on "ItemZhuangbeiChoose"), named
// "item_lianhua_<piece id>". Their mediators fill them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/IGridItem.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"
#include "view/common/EquipRowFace.h"

namespace rt {
class DisplayObjectContainer;
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
class ScrollController;
}  // namespace ui
namespace models {
class EquipData;
}

namespace view {

class EquipLianhuaWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowZhuangbeiLianhua";
    static constexpr int Slots = 3;

    // Opens a new refining window.
    static void openNew();

    explicit EquipLianhuaWindow(ui::WindowParams params = {});
    ~EquipLianhuaWindow() override;
    void destory() override;

    // mc_equip1 to mc_equip3 (taps go to the clip as a whole), each with its
    // icon place pos_tunshi and its "+" mark mc_add.
    std::array<std::shared_ptr<rt::DisplayObjectContainer>, Slots> _mc_equip;
    std::array<std::shared_ptr<ui::Position>, Slots> _pos_tunshi;
    std::array<std::shared_ptr<rt::DisplayObject>, Slots> _mc_add;
    std::shared_ptr<rt::DisplayObjectContainer> _mc_huode;
    std::shared_ptr<rt::TextField> _fnt_num_money;
    std::shared_ptr<rt::TextField> _fnt_num_xilianshi;
    std::shared_ptr<rt::TextField> _fnt_num;
    std::shared_ptr<ui::Button> _btn_lianhua;
    std::shared_ptr<ui::Button> _btn_close;
};

class EquipLianhuaChooseWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowLianhuaChoose";
    // The params' member of the refining window's confirmed selection (an
    // models::EquipModel::EquipList).
    static inline const std::string AreadyChoose = "AreadyChoose";

    explicit EquipLianhuaChooseWindow(ui::WindowParams params = {});
    ~EquipLianhuaChooseWindow() override;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_scroll_v_choseitem;
    std::shared_ptr<ui::ScrollController> _scroll;
    std::shared_ptr<ui::Button> _btn_yizhuangbei;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::Button> _btn_close;
};

// A row of the choice: the piece's face and its select button, selected for
// a chosen piece, disabled for the others once three are chosen. A worn
// piece cannot be chosen.
class Item_EquipLianhuaChoose : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemZhuangbeiChoose";
    static constexpr const char* InUseTip = "装备正在使用中，不能炼化";

    Item_EquipLianhuaChoose();
    ~Item_EquipLianhuaChoose() override;

    // A std::shared_ptr<models::EquipData>.
    void loadData(const std::any& view) override;
    void destory() override;

    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }

    EquipRowFace face;
    std::shared_ptr<ui::Button> _btn_choose;

private:
    void onChoose(rt::Event& event);
    // The button's state from the live choice mediator.
    void showButton();

    std::shared_ptr<models::EquipData> data_;
};

}  // namespace view
