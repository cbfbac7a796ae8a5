// The treasure chests' three popups with their mediators. The chest window
// (BaibaoxiangWindow, "WindowBaibaoxiang") shows the held gold, silver and
// copper chests and keys, opens a chest when both are held and else offers
// the buy window, and shows the reward of an opening; the buy window
// (GoumaibaoxiangWindow, "WindowGoumaiBaoxiang") sells the six chests and
// keys for cash; the contents window (BaoxiangChakanWindow,
// "WindowChakanBaibaoxiang", parameter {boxId, id}) lists what a chest of a
// grade can hold as Item_BaoxiangChakan rows ("ItemBaibaoxiang").
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/IGridItem.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace core {
class QorEvent;
}
namespace models {
class ItemModel;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollController;
}  // namespace ui

namespace view {

// The chest and key item ids of the three grades (1 gold, 2 silver, 3
// copper, at index grade − 1), read from the constants.
struct BaoxiangIds {
    std::array<std::int32_t, 3> box{};
    std::array<std::int32_t, 3> key{};
    static BaoxiangIds read();
};

// The number at the end of a clip's name ("btn_kaiqi2" → 2), 0 without one.
int trailingNumber(const std::string& name);

class BaibaoxiangWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBaibaoxiang";

    explicit BaibaoxiangWindow(ui::WindowParams params = {});
    ~BaibaoxiangWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    // Index grade − 1.
    std::array<std::shared_ptr<ui::Button>, 3> _btn_kaiqi;
    std::array<std::shared_ptr<ui::Button>, 3> _btn_chakan;
    std::array<std::shared_ptr<ui::FontField>, 3> _fnt_box_num;
    std::array<std::shared_ptr<ui::FontField>, 3> _fnt_yaoshi_num;
};

class MDI_Baibaoxiang : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Baibaoxiang>& d);
    void initialize(const std::any& data) override;

    void showCounts();
    // The open button of the grade (1 to 3).
    void open(int grade);

    BaibaoxiangWindow* view = nullptr;
    models::ItemModel* itemModel = nullptr;

private:
    void onOpen(core::QorEvent& event);
    void onChakan(core::QorEvent& event);
    void onClose(core::QorEvent& event);
    void onMessage(const std::string& handler);

    BaoxiangIds ids_;
};

class GoumaibaoxiangWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowGoumaiBaoxiang";
    static constexpr int MaxNum = 6;

    explicit GoumaibaoxiangWindow(ui::WindowParams params = {});
    ~GoumaibaoxiangWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    // Slot k at index k − 1: gold chest, gold key, silver chest, silver key, copper chest, copper key.
    std::array<std::shared_ptr<ui::Button>, MaxNum> _btn_goumai;
    std::array<std::shared_ptr<ui::FontField>, MaxNum> _fnt_num;
    std::array<std::shared_ptr<ui::FontField>, MaxNum> _fnt_cost;
    std::array<std::shared_ptr<ui::Position>, MaxNum> _pos_price_type;
};

class MDI_Goumaibaoxiang : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Goumaibaoxiang>& d);
    void initialize(const std::any& data) override;

    void showCounts();
    // The buy button of slot k (1 to 6).
    void buy(int slot);
    std::int32_t itemOfSlot(int slot) const;

    GoumaibaoxiangWindow* view = nullptr;
    models::ItemModel* itemModel = nullptr;

private:
    void onBuy(core::QorEvent& event);
    void onClose(core::QorEvent& event);
    void onMessage(const std::string& handler);

    std::array<std::int32_t, GoumaibaoxiangWindow::MaxNum> items_{};
};

class BaoxiangChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChakanBaibaoxiang";

    explicit BaoxiangChakanWindow(ui::WindowParams params = {});
    ~BaoxiangChakanWindow() override;
    void destory() override;

    std::int32_t boxId() const;
    // The grade index 1 to 3; 0 when the parameter has none.
    std::int32_t grade() const;

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_skill;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class MDI_BaoxiangChakan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BaoxiangChakan>& d);
    void initialize(const std::any& data) override;

    BaoxiangChakanWindow* view = nullptr;

private:
    void onClose(core::QorEvent& event);
};

// One contents row (a Node_reward_box), named "reward_box_<id>".
class Item_BaoxiangChakan : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemBaibaoxiang";

    Item_BaoxiangChakan();
    ~Item_BaoxiangChakan() override;
    void loadData(const std::any& row) override;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
};

}  // namespace view
