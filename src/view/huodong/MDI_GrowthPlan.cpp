/*
 * Fills the growth plan window from the model and runs its buttons. initialize sets up the list,
 * writes the total and connects the signals, then calls redraw for the parts that can change; the
 * model's update signal and a successful purchase reply call redraw again. A tap on buy goes
 * through tapGoumai, which sends the request through the model once its checks pass.
 */
#include "view/huodong/MDI_GrowthPlan.h"

#include <vector>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "models/GrowthModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollController.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/huodong/GrowthPlanWindow.h"

namespace view {

void MDI_GrowthPlan::declareInjections(lightmvc::InjectDecl<MDI_GrowthPlan>& d) {
    d.field("view", &MDI_GrowthPlan::view).field("growthModel", &MDI_GrowthPlan::growthModel);
}

void MDI_GrowthPlan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view || !growthModel) return;
    // The list needs its row class before redraw hands it data.
    view->_scroll->initItemClass(ui::GridItemClass::of<Item_GrowthPlanWindow>());
    // The pay-back of every row, taken once per opening.
    view->_fnt_fanhuan_cash->setText(std::to_string(models::GrowthModel::getTotalRewardCash()) +
                                     global::Util::getLanguage("cash"));
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_GrowthPlan::onReply);
    addSignalListener(growthModel->modelUpdata_SN, &MDI_GrowthPlan::redraw);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_GrowthPlan::onClose);
    addViewListener(*view->_btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_GrowthPlan::onChongzhi);
    addViewListener(*view->_btn_goumai->container(), core::QorEvent::BUTTON_CLICK, &MDI_GrowthPlan::onGoumai);
    // The button is disabled once the plan is bought, and a tap then arrives as this other event.
    // Sending it to the same handler lets tapGoumai tell the player the plan is already owned.
    addViewListener(*view->_btn_goumai->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &MDI_GrowthPlan::onGoumai);
    redraw();
}

void MDI_GrowthPlan::destroy() {
    // The rows are torn down before the base mediator's own teardown.
    if (view && view->_scroll) view->_scroll->destory();
    Mediator::destroy();
}

void MDI_GrowthPlan::redraw() {
    if (!view || !growthModel) return;
    view->_fnt_cash->setText(std::to_string(growthModel->jihuaNeedCash()));
    std::vector<std::any> rows;
    // Each row is wrapped in std::any, the form setData takes; the row class has to unwrap the
    // same type.
    for (const auto& row : growthModel->rewardsArray()) rows.emplace_back(row);
    view->_scroll->setData(rows);
    view->_btn_goumai->setIsEnabled(!growthModel->isAreadyBuy());
}

void MDI_GrowthPlan::tapGoumai() {
    if (!growthModel) return;
    // The order decides which message a player sees: already bought, then VIP level, then cash.
    // Someone short of both level and cash hears about the level alone.
    if (growthModel->isAreadyBuy()) {
        global::Util::flow("已经购买过成长计划");
        return;
    }
    if (!growthModel->isVipLevelCanAfford()) {
        global::Util::flow("需要vip等级购买成长计划", growthModel->jihuaNeedVipLevel());
        return;
    }
    const auto user = gamevo::GameVOManager::getInstance().user();
    // A missing user record is treated as too little cash. Exactly the price is enough: 100 cash
    // buys a plan costing 100.
    if (!user || user->userCash() < growthModel->jihuaNeedCash()) {
        CommonControlFun::cashNotEnoughDo();
        return;
    }
    growthModel->buyGrowthPlan();
}

void MDI_GrowthPlan::onGoumai(rt::Event&) {
    tapGoumai();
}

void MDI_GrowthPlan::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_GrowthPlan::onChongzhi(rt::Event&) {
    // The window closes before the recharge window opens, and nothing after the close uses the
    // mediator's members.
    if (view) view->close();
    Util::openChongzhiWinodow();
}

void MDI_GrowthPlan::onReply(const std::string& handler, std::int32_t code) {
    // The signal brings replies to other requests too, so both the handler name and code 1 must
    // match.
    if (handler != net::C2SEmitter::REQ_BuyChengzhangJihuaHandler || code != 1) return;
    global::Util::flow("购买成长计划成功");
    redraw();
}

}  // namespace view
