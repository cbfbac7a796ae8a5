/*
 * Runs the stage window: fills it in, keeps the cooldown current and turns button clicks into
 * server requests. initialize caches the stage and the models that the handlers work on.
 * setTiaozhanNumShow and showLengque redraw the parts that change, again on a successful reset
 * reply and on each tick of the second timer. Fighting and sweeping are checked here before
 * anything is sent, and both lead to the same paid reset prompt once the attempts are used up.
 */
#include "view/qiyu/MDI_Copy.h"

#include <algorithm>

#include "core/QorEvent.h"
#include "gamevo/CopyVO.h"
#include "gamevo/UserVO.h"
#include "global/SwitchConfig.h"
#include "lightmvc/Context.h"
#include "models/CopyData.h"
#include "models/CopyDropList.h"
#include "models/MapModel.h"
#include "models/UserModel.h"
#include "models/YunshiModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "view/common/CommonControlFun.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/qiyu/CopyWindow.h"
#include "view/qiyu/SaodangWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CampaignTables.h"

namespace view {

void MDI_Copy::declareInjections(lightmvc::InjectDecl<MDI_Copy>& d) {
    // Only the view is injected; initialize fetches the models from the context itself.
    d.field("view", &MDI_Copy::view);
}

void MDI_Copy::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    data_ = view->copyData();
    map_ = lightmvc::Context::getInjectInstance<models::MapModel>();
    user_ = lightmvc::Context::getInjectInstance<models::UserModel>();
    // Connected before the stage is checked, so a window opened without a valid stage can still be
    // closed.
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Copy::onClose);
    // The listeners below are added only past this point, which is why the click handlers use map_
    // without checking it.
    if (!data_ || !data_->copyXml || !map_) return;
    addViewListener(*view->_btn_tiaozhan->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Copy::onTiaozhanClicked);
    addViewListener(*view->_btn_saodang->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Copy::onSaodangClicked);
    addViewListener(*view->_btn_cailiao->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Copy::onCailiaoClicked);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Copy::onReply);
    // Without a timer the cooldown is drawn only while the window is being filled.
    if (net::TimerModel::instance)
        addSignalListener(net::TimerModel::instance->secondTimer_SN, &MDI_Copy::onSecond);

    const auto& row = *data_->copyXml;
    setTiaozhanNumShow();
    showLengque();
    view->_fnt_exp->setText(std::to_string(row.reward_exp));
    view->_fnt_fuben_num->setText(xmldata::stageLabel(data_->xid()));
    view->_fnt_money->setText(std::to_string(row.reward_money));
    view->_fnt_name->setText(row.name);
    view->_fnt_tili->setText(std::to_string(row.cost_tili));

    // The row class has to be set before the rows.
    view->_scr_wupin->initClass(ui::GridItemMaxClass::of<JiangliMc>());
    const auto drops = models::getCopyPossibleDrops(*data_);
    view->_scr_wupin->setData(std::vector<std::any>(drops.begin(), drops.end()));

    const bool passed = map_->hasPassThisMap(data_->xid());
    // Sweeping needs both a passed stage and the feature switch; with the switch off, the cooldown
    // is hidden as well.
    view->_btn_saodang->setVisible(passed && global::SwitchConfig::ST_Saodang);
    if (!global::SwitchConfig::ST_Saodang) view->_mc_lengque->setVisible(false);

    const auto* fortune = lightmvc::Context::getInjectInstance<models::YunshiModel>();
    // The fortune's id doubles as the frame of the star clip. Frames start at 1, so an id of 0 is
    // raised to 1, while an id of 4 shows frame 4.
    const auto fortuneRow = fortune ? fortune->getMapYunshiXml(data_->xid()) : nullptr;
    // A stage without a fortune shows the first frame and no text.
    view->_mc_star->gotoAndStop(fortuneRow ? std::max(1, fortuneRow->id) : 1);
    std::string desc;
    if (fortuneRow) {
        // One of the three texts is drawn at random each time the window is filled, so the same
        // stage may read differently on its next opening.
        switch (rt::Random::below(3)) {
            case 0:
                desc = fortuneRow->desc1;
                break;
            case 1:
                desc = fortuneRow->desc2;
                break;
            default:
                desc = fortuneRow->desc3;
        }
    }
    view->_fnt_desc->setText(desc);
    showLengque();
}

void MDI_Copy::destroy() {
    // Once the stage is dropped, the redraw methods and the fight and sweep handlers return at
    // their first check.
    data_.reset();
    Mediator::destroy();
}

void MDI_Copy::setTiaozhanNumShow() {
    if (!view || !data_ || !data_->copyXml) return;
    view->_prg_count->setDevider(data_->copyXml->limit_num);
    // A stage without a record counts as not yet attempted.
    view->_prg_count->setProgress(data_->copyVo ? data_->copyVo->count() : 0);
    // The model's number may fall below zero; -2 is shown as 0.
    const std::int32_t left = std::max(0, map_->couldShaodangCishu(*data_));
    view->_btn_saodang->setText(Util::getLanguage("扫荡次数", left));
}

void MDI_Copy::showLengque() {
    if (!view || !data_ || !map_) return;
    // Measured against the server's clock: a fresh time of 1000 at server time 940 leaves 60. At
    // zero or below the cooldown is over and its clip is hidden.
    const double remaining = map_->getSaodangFreshTime() -
                             (net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0);
    if (remaining > 0) {
        view->_fnt_lengque->setText(util::GameTime(remaining).toString2());
        view->_mc_lengque->setVisible(global::SwitchConfig::ST_Saodang);
    } else {
        view->_mc_lengque->setVisible(false);
    }
    // These checks follow the display above because they overrule it. A VIP level at or above the
    // minimum hides the cooldown but leaves the sweep button, while a stage not passed hides both.
    const std::int32_t vip = user_ && user_->userVo ? user_->userVo->vipLevel() : 0;
    if (vip >= models::MapModel::getSaodangMinVip()) view->_mc_lengque->setVisible(false);
    if (!map_->hasPassThisMap(data_->xid())) {
        view->_mc_lengque->setVisible(false);
        view->_btn_saodang->setVisible(false);
    }
}

void MDI_Copy::onSecond() {
    showLengque();
}

void MDI_Copy::onTiaozhanClicked(rt::Event&) {
    if (!view || !data_ || !data_->copyXml) return;
    const auto& row = *data_->copyXml;
    // Stamina is checked before attempts, so a player short of both gets the stamina window and
    // not the reset prompt.
    if (!user_ || !user_->TiliCouldAfford(row.cost_tili)) {
        WindowLinks::open("TiliWindow");
        Util::flow("扫荡体力不足");
        return;
    }
    const std::int32_t count = data_->copyVo ? data_->copyVo->count() : 0;
    // With a limit of 5, a count of 4 still fights and a count of 5 brings up the prompt.
    if (count >= row.limit_num) {
        showResetPrompt();
        return;
    }
    // The stage's id and its status before the fight go to the map model, which keeps them after
    // this window closes below.
    map_->setCacheMapId(data_->xid());
    net::C2SEmitter::copyFight(data_->xid());
    map_->oldCopyStatus = data_->status();
    view->close();
}

void MDI_Copy::showResetPrompt() {
    // This cost is only for the prompt's text; the price that counts is read on confirmation.
    const std::int32_t cost = user_ ? user_->getClearTiaozhanCost() : 0;
    auto alert = std::make_shared<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({Util::getLanguage("挑战次数超过上限，是否花费元宝重置", cost)}));
    // The prompt may outlive this mediator: it asks the open stage window's mediator.
    const std::int32_t xid = data_->xid();
    // Copies the id and calls a static handler, so confirming needs neither this object nor its
    // stage data.
    alert->addEventListener(core::QorEvent::ALERT_OK, [xid](rt::Event&) { onQingchuOK(xid); });
    alert->open();
}

void MDI_Copy::onQingchuOK(std::int32_t xid) {
    // The cost is read again: the cash may have changed while the prompt was open.
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    const std::int32_t price = user ? user->getClearTiaozhanCost() : 0;
    // A missing user model ends here just like too little cash, so no request goes out without a
    // checked price.
    if (!user || !user->cashCouldAfford(price)) {
        CommonControlFun::cashNotEnoughDo();
        return;
    }
    // Nothing is redrawn here; the counter changes when onReply receives the successful answer.
    net::C2SEmitter::clearTiaozhancishu(xid);
}

void MDI_Copy::onReply(const std::string& handler, std::int32_t code) {
    // The signal is shared between requests, so the handler name picks out the reset, and a code
    // other than 1 changes nothing.
    if (handler != net::C2SEmitter::REQ_ClearCopyCountHandler || code != 1) return;
    setTiaozhanNumShow();
    Util::flow("清除挑战次数成功");
}

void MDI_Copy::onSaodangClicked(rt::Event&) {
    if (!view || !data_) return;
    // The map model decides whether a sweep is possible and gives the reason if not; the code
    // selects the follow-up here.
    const models::JudgeResult result = map_->couldShaoDang(*data_);
    if (result.success) {
        net::C2SEmitter::saodang();
        // The sweep window shares ownership of the stage, so the data outlives the closing of this
        // window.
        ui::WindowManager::getWindowByClass<SaodangWindow>(ui::WindowParams::whole(data_))->open();
        view->close();
        return;
    }
    // Handled before the general message: used-up attempts can be reset for cash, so the prompt
    // takes the message's place.
    if (result.code == models::JudgeResult::CD_HasOverLimit) {
        showResetPrompt();
        return;
    }
    // There is no return here on purpose of order: lacking stamina opens its window and then also
    // shows the reason, if one is given.
    if (result.code == models::JudgeResult::CD_TiliNotEnough) WindowLinks::open("TiliWindow");
    if (result.desc) Util::flow(*result.desc);
}

void MDI_Copy::onCailiaoClicked(rt::Event&) {
    CommonControlFun::gotoDazaoWindow();
}

void MDI_Copy::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
