// The mediators of the reward window and of the gift-pack contents window.
//
// MDI_RewardWindow makes the two list pages and their tabs (login days
// first), rebuilds a page each time its tab is chosen, sends the claims of
// the rows and the one-key buttons, and answers their replies while the
// window is open: a single claim rebuilds its page and shows the bundle of
// that reply's own request in LibaoWindow; a one-key claim answered with 1
// shows the list sent with it in the one-click reward window.
//
// MDI_LibaoWindow fills the contents window's five cells from the reward
// model's bundle of the claim (money, cash, items, card, mount).
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace models {
class RewardModel;
class RewardsPackData;
}  // namespace models
namespace msg {
struct VossaC2SProto;
}
namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

namespace view {

class LibaoWindow;
class RewardWindow;

class MDI_RewardWindow : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_RewardWindow>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // A row's claim: its bundle becomes the model's claim cache, then the
    // request goes out.
    void claim(const models::RewardsPackData& bundle);
    // The tabs' pages taken from the model again.
    void rebuildDenglu();
    void rebuildShengji();

    RewardWindow* view = nullptr;
    models::RewardModel* rewardModel = nullptr;

private:
    void onClose(rt::Event& e);
    void onYijianDenglu(rt::Event& e);
    void onYijianShengji(rt::Event& e);
    void onMessageMax(const std::string& handler, const msg::VossaC2SProto& request);
    void onOptMessage(const std::string& handler, std::int32_t code);
    void openYijian();
};

class MDI_LibaoWindow : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_LibaoWindow>& d);
    void initialize(const std::any& data) override;

    LibaoWindow* view = nullptr;
    models::RewardModel* rewardModel = nullptr;
};

}  // namespace view
