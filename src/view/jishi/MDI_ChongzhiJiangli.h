// The recharge gift-pack window's mediator: draws the cash-tree headline
// each second, lists the packs, stores a claimed pack's bundle and sends the
// claim; on the reply opens the gift-pack contents window with the bundle of
// that reply's own request and lists the packs again.
#pragma once

#include <any>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class RewardModel;
class UserTreeModel;
}  // namespace models
namespace msg {
struct VossaC2SProto;
}
namespace net {
class TimerModel;
}
namespace rt {
class Event;
}
namespace xmldata {
struct Node_chongzhilibao;
}

namespace view {

class ChongzhiJiangliWindow;

class MDI_ChongzhiJiangli : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ChongzhiJiangli>& d);
    void initialize(const std::any& data) override;

    // A pack row's claim: stores the pack's bundle, then sends.
    void claim(const xmldata::Node_chongzhilibao& pack);

    ChongzhiJiangliWindow* view = nullptr;
    models::RewardModel* rewardModel = nullptr;
    models::UserTreeModel* userTreeModel = nullptr;
    net::TimerModel* timerModel = nullptr;

private:
    void showTime();
    void fillList();
    void onClose(rt::Event& e);
    void onChongzhi(rt::Event& e);
    void onMessageMax(const std::string& handler, const msg::VossaC2SProto& request);
};

}  // namespace view
