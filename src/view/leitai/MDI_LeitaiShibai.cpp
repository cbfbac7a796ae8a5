/*
 * Shows the reduced reward of a lost battle and handles the two ways off the screen. initialize
 * picks the base amounts by the kind of battle and passes them through xmldata::defeatReward with
 * one shared factor. Both exits close the window first and afterwards use only static or global
 * access, not this mediator's fields.
 */
#include "view/leitai/MDI_LeitaiShibai.h"

#include <string>

#include "core/QorEvent.h"
#include "models/MapModel.h"
#include "models/UserModel.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "view/common/Util.h"
#include "view/leitai/LeitaiResultKind.h"
#include "view/leitai/LeitaiResultLinks.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/TableRules.h"

namespace view {

void MDI_LeitaiShibai::declareInjections(lightmvc::InjectDecl<MDI_LeitaiShibai>& d) {
    d.field("view", &MDI_LeitaiShibai::view).field("userModel", &MDI_LeitaiShibai::userModel);
}

void MDI_LeitaiShibai::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->art(), rt::MouseEvent::CLICK, &MDI_LeitaiShibai::onTap);
    addViewListener(*view->_btn_bianqiang->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_LeitaiShibai::onBianqiang);

    const double m = models::MapModel::getShibaiModulus();
    const LeitaiResultKind kind(view->_params);
    int exp = 0;
    int money = 0;
    // Only rank and adventure battles pay on defeat; other kinds keep 0 for both values. Adventure
    // battles use the base amounts of their row.
    if (kind.rank) {
        exp = xmldata::defeatReward(kind.rank->reward_exp, m);
        money = xmldata::defeatReward(kind.rank->reward_money, m);
    } else if (kind.maoxian) {
        exp = xmldata::defeatReward(kind.maoxian->reward_base_exp, m);
        money = xmldata::defeatReward(kind.maoxian->reward_base_money, m);
    }
    view->expText()->setText(std::to_string(exp));
    view->moneyText()->setText(std::to_string(money));
    view->hintClip()->setVisible(userModel && userModel->couldShowShibaiTeXiao());
}

void MDI_LeitaiShibai::onTap(rt::MouseEvent& event) {
    if (!view) return;
    // The art listener also covers the button, whose click belongs to onBianqiang; without this
    // check the level-up window could be shown as well.
    if (view->_btn_bianqiang->holdsTarget(event)) return;
    view->close();
    Util::showLevelUpWindow();
}

void MDI_LeitaiShibai::onBianqiang(rt::Event&) {
    if (!view) return;
    view->close();
    // With no callback set, the button just closes the window.
    if (const auto& open = LeitaiResultLinks::instance().openBianqiang) open();
}

}  // namespace view
