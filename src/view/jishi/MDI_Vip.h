// The VIP window's mediator: draws the badge, the bar (animated up to the
// player's VIP experience) and the recharge-more line, the level list and
// the daily reward; runs the reward check before it sends the claim and opens
// the obtained-items hint on the reply.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class UserModel;
}
namespace rt {
class Event;
class Tween;
}  // namespace rt

namespace view {

class VipWindow;

class MDI_Vip : public lightmvc::Mediator {
public:
    static constexpr double BarSeconds = 1;
    static constexpr const char* MoreText = "vip再冲提示";
    static constexpr const char* RewardText = "vip每日奖励";
    static constexpr const char* LicaiText = "功能尚未开启，敬请期待";

    static void declareInjections(lightmvc::InjectDecl<MDI_Vip>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // A level row's recharge: the recharge window (none while one is open), then closes.
    void openRecharge();

    // The bar's animated progress.
    int barProgress() const;
    void setBarProgress(int value);

    VipWindow* view = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void drawHeader();
    void drawRewards();
    void onClose(rt::Event& e);
    void onJihua(rt::Event& e);
    void onLingqu(rt::Event& e);
    void onLicai(rt::Event& e);
    void onMessage(const std::string& handler);

    std::shared_ptr<rt::Tween> barTween_;
};

}  // namespace view
