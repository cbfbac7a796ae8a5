// The common reward window's mediator: reads the content once (rows, a
// bundle, or nothing), fills the slots or the list, and on either button
// runs the close callback, counts the level guide's "btn_rewardQueding" and
// closes. Its destruction asks for the map-cleared alert.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/RewardRow.h"
#include "view/common/CommonRewardWindow.h"

namespace view {

class MDI_CommonReward : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_CommonReward>& d) {
        d.field("window", &MDI_CommonReward::window);
    }

    void initialize(const std::any& data) override;
    void destroy() override;

    CommonRewardWindow* window = nullptr;

private:
    void show();
    void showRows(const models::RewardRows& rows);
    void onButton(rt::Event& e);

    std::any content_;
    CommonRewardWindow::CallBack callBack_;
    CommonRewardWindow::Args args_;
};

}  // namespace view
