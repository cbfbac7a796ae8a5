// The one-click window's mediator: merges the claimable bundles by kind into
// one row list for the window's list; both buttons only close the window.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/RewardRow.h"
#include "view/common/YijianRewardWindow.h"

namespace view {

class MDI_YijianReward : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_YijianReward>& d) {
        d.field("window", &MDI_YijianReward::window);
    }

    // The rows of the claimable bundles: cash, money, then items (counts
    // summed), equipment, cards, skills and mounts (one per bundle giving
    // it), each kind in rising id order.
    static models::RewardRows mergeBundles(const YijianRewardWindow::Bundles& bundles);

    void initialize(const std::any& data) override;

    YijianRewardWindow* window = nullptr;

private:
    void onButton(rt::Event& e);
};

}  // namespace view
