// The mystery shop's mediator and goods row. MDI_ShenmiShangdian fills the
// goods, the souls and the refresh cost, runs the countdown on the server's
// seconds (fetching the goods once their change time has passed), refreshes
// and reacts to the shop's replies. Item_ShenmiShangdian ("ItemShenmishangdian")
// shows one goods with its price, runs the buy's checks and confirmation, and
// flies the goods' image home when its purchase has been made.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/_ItemBase.h"

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace msg {
struct VossaC2SProto;
}
namespace models {
class ShenmiShangdianModel;
class UserModel;
}  // namespace models
namespace xmldata {
struct Node_shenmishangdian;
}

namespace view {

class ShenmiShangdianWindow;

class MDI_ShenmiShangdian : public lightmvc::Mediator {
public:
    // The same past change time is asked for again only this much server time later.
    static constexpr double RetryMs = 60 * 1000;

    static void declareInjections(lightmvc::InjectDecl<MDI_ShenmiShangdian>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // max(ms, 0) as hh:mm:ss of whole seconds, each part at least two
    // digits; not a number shows 00:00:00, a value past any clock is held.
    static std::string countdownText(double ms);

    bool fetchPending() const { return pending_; }

    ShenmiShangdianWindow* shenmiShangdianWindow = nullptr;
    models::ShenmiShangdianModel* shenmiShangdianModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void fill();
    void showMoney();
    void step();
    void onRefresh(rt::Event& event);
    void onMessage(const std::string& handler);

    bool pending_ = false;
    double askedTime_ = 0;
    double askedAt_ = 0;
    bool asked_ = false;
};

class Item_ShenmiShangdian : public ui::_ItemBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemShenmishangdian";

    Item_ShenmiShangdian();
    ~Item_ShenmiShangdian() override;

    // A std::shared_ptr<const xmldata::Node_shenmishangdian>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return data_; }
    void destory() override;

    // The image that flies after a purchase; null for goods without one.
    std::shared_ptr<rt::DisplayObject> flyingImage() const;

    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_cost_cash;
    std::shared_ptr<ui::Position> _pos_price_type;
    std::shared_ptr<ui::Button> _btn_goumai;

private:
    std::shared_ptr<const xmldata::Node_shenmishangdian> goods() const;
    void showIcon(const xmldata::Node_shenmishangdian& row);
    void onBuy(rt::Event& event);
    void onBought(rt::Event& event);
    void onPortrait(rt::Event& event);
    void onMessageMax(const std::string& handler, const msg::VossaC2SProto& request);

    std::shared_ptr<rt::DisplayObject> portrait_;
    std::any data_;
};

}  // namespace view
