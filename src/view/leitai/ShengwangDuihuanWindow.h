// The prestige exchange ("WindowShengwang"): the goods of the prestige table
// in the model's order, one Item_ShengwangDuihuan row each, and the player's
// prestige. A row's buy button checks the limit, the card capacity and the
// prestige before it sends the purchase; a successful purchase opens the
// reward of the row its own request bought.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/Base_Item.h"
#include "ui/IGridItem.h"
#include "ui/_WindowBase.h"

namespace msg {
struct VossaC2SProto;
}
namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
class ProgressManager;
class ScrollController;
}  // namespace ui
namespace xmldata {
struct Node_shengwang;
}
namespace models {
class ShengwangModel;
class UserModel;
class RewardsPackData;
}  // namespace models

namespace view {

class Item_ShengwangDuihuan : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemShengwang";

    std::string itemClassName() const override { return ART_CLASS; }
    // Builds the art on the first load; a std::shared_ptr<const xmldata::Node_shengwang>.
    void loadData(const std::any& row) override;
    void destory() override;

    const std::shared_ptr<const xmldata::Node_shengwang>& goods() const { return goods_; }
    const std::shared_ptr<ui::Button>& goumaiButton() const { return _btn_goumai; }
    const std::shared_ptr<ui::Position>& itemPlace() const { return _pos_item; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& costText() const { return _fnt_cost_cash; }
    const std::shared_ptr<ui::FontField>& descText() const { return _fnt_desc; }
    const std::shared_ptr<ui::FontField>& limitText() const { return _fnt_limit; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onGoumai(rt::Event& event);
    void onCardTap(rt::Event& event);
    void showIcon();

    std::shared_ptr<const xmldata::Node_shengwang> goods_;
    bool built_ = false;
    std::shared_ptr<ui::Button> _btn_goumai;
    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_cost_cash;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_limit;
    std::shared_ptr<ui::ProgressManager> _prg_limit;
};

class ShengwangDuihuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShengwang";

    explicit ShengwangDuihuanWindow(ui::WindowParams params = {});
    ~ShengwangDuihuanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_shengwang;
    std::shared_ptr<ui::ScrollController> _scrollController;
    std::shared_ptr<ui::FontField> _fnt_num;
};

class MDI_ShengwangDuihuan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ShengwangDuihuan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The bundle a purchase of the row brings, by its kind; empty for a gift
    // pack and any other kind.
    static std::shared_ptr<models::RewardsPackData> rewardOf(const xmldata::Node_shengwang& goods);

    ShengwangDuihuanWindow* view = nullptr;
    models::ShengwangModel* shengwangModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void showList();
    void showShengwang();
    void onBought(const std::string& handler, const msg::VossaC2SProto& request);
    void onClose(rt::Event& event);
};

}  // namespace view
