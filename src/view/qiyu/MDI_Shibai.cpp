/*
 * Fills the stage defeat window once and then answers its two ways out. The texts come from the
 * CopyData the window holds and the modulus of MapModel; afterwards clicks and one delayed call
 * drive the code. Both click handlers close the window first and then open what follows it. The
 * delayed call is bound to this object, so destroy has to cancel it.
 */
#include "view/qiyu/MDI_Shibai.h"

#include <memory>
#include <string>

#include "core/QorEvent.h"
#include "models/CopyData.h"
#include "models/MapModel.h"
#include "models/UserModel.h"
#include "runtime/DelayedCall.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/qiyu/QiyuResultLinks.h"
#include "view/qiyu/ShibaiWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/TableRules.h"

namespace view {

void MDI_Shibai::declareInjections(lightmvc::InjectDecl<MDI_Shibai>& d) {
    d.field("view", &MDI_Shibai::view).field("userModel", &MDI_Shibai::userModel);
}

void MDI_Shibai::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->art(), rt::MouseEvent::CLICK, &MDI_Shibai::onTap);
    addViewListener(*view->_btn_bianqiang->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Shibai::onBianqiang);

    const double m = models::MapModel::getShibaiModulus();
    const std::shared_ptr<models::CopyData> stage = view->copyData();
    // A missing stage and a stage without copyXml both end in a null row, and then both texts show
    // 0.
    const auto& row = stage ? stage->copyXml : nullptr;
    view->expText()->setText(std::to_string(row ? xmldata::defeatReward(row->reward_exp, m) : 0));
    view->moneyText()->setText(std::to_string(row ? xmldata::defeatReward(row->reward_money, m) : 0));
    view->hintClip()->setVisible(userModel && userModel->couldShowShibaiTeXiao());
    rt::DelayedCall::create(GuideOfferDelay, this, &MDI_Shibai::offerCardUpgradeGuide);
}

void MDI_Shibai::destroy() {
    // Cancelled before the base teardown, as the waiting call would otherwise reach a mediator
    // that is already gone.
    rt::DelayedCall::killDelayedCallsTo(this, &MDI_Shibai::offerCardUpgradeGuide);
    Mediator::destroy();
}

void MDI_Shibai::offerCardUpgradeGuide() {
    CommonControlFun::proccessCardUpgradeGuide();
}

void MDI_Shibai::onTap(rt::MouseEvent& event) {
    if (!view) return;
    // The click listener sits on the whole art, so a tap on the button arrives here too. It
    // belongs to onBianqiang; without this return it would also bring up the level-up window.
    if (view->_btn_bianqiang->holdsTarget(event)) return;
    view->close();
    Util::showLevelUpWindow();
}

void MDI_Shibai::onBianqiang(rt::Event&) {
    if (!view) return;
    view->close();
    // An empty std::function tests false, so with no link installed the window just closes. The
    // link lives in the process-wide instance and not in the window, so it can still be read after
    // close.
    if (const auto& open = QiyuResultLinks::instance().openBianqiang) open();
}

}  // namespace view
