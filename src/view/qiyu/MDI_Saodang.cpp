/*
 * Repeats one stage's fight until its attempts or the player's stamina run out. step1_wait adds a
 * waiting entry and starts the delay, step2_tiaozhan sends the fight, and onReply completes the
 * entry and calls step1_wait again, so the loop moves on only with a reply.
 */
#include "view/qiyu/MDI_Saodang.h"

#include "core/QorEvent.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "models/BattleModel.h"
#include "models/CopyData.h"
#include "models/MapModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/DelayedCall.h"
#include "ui/Button.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/Util.h"
#include "view/qiyu/Item_Saodang.h"
#include "view/qiyu/SaodangWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

void MDI_Saodang::declareInjections(lightmvc::InjectDecl<MDI_Saodang>& d) {
    d.field("view", &MDI_Saodang::view);
}

void MDI_Saodang::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Saodang::onClose);
    view->_scr_saodang->initClass(ui::GridItemMaxClass::of<Item_Saodang>());
    map_ = lightmvc::Context::getInjectInstance<models::MapModel>();
    _copyData = view->copyData();
    // Leaving here keeps started_ false, so destroy neither touches the model's sweep flag nor
    // checks for a level-up.
    if (!map_ || !_copyData || !_copyData->copyXml) return;
    map_->isInSaodang = true;
    started_ = true;
    step1_wait();
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Saodang::onReply);
}

void MDI_Saodang::step1_wait() {
    const auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    const std::int32_t tili = user && user->userVo ? user->userVo->currentTili() : 0;
    // If a fight costs 6 and 13 stamina are left, two fights bring it to 1, and 1 < 6 ends the
    // sweep. A missing user counts as 0 stamina.
    if (map_->couldShaodangCishu(*_copyData) <= 0 || tili < _copyData->copyXml->cost_tili) {
        Util::flow("扫荡完毕");
        return;
    }
    auto entry = std::make_shared<SaodangEntry>();
    // Numbers start at 1: the third entry is number 3 and is selected below at index 2.
    entry->changci = static_cast<std::int32_t>(_dataArray.size()) + 1;
    _dataArray.push_back(entry);
    showList();
    view->_scr_saodang->setSelectIndexOrData(static_cast<int>(_dataArray.size()) - 1);
    delayed_ = rt::DelayedCall::create(SaodangWaitTime, this, &MDI_Saodang::step2_tiaozhan);
}

void MDI_Saodang::step2_tiaozhan() {
    delayed_.reset();
    // Set before sending, so a reply that arrives during the call is still accepted.
    inFlight_ = true;
    map_->sendSaodangFight(_copyData->xid());
}

void MDI_Saodang::showList() {
    view->_scr_saodang->setData(std::vector<std::any>(_dataArray.begin(), _dataArray.end()));
}

void MDI_Saodang::onReply(const std::string& handler, std::int32_t code) {
    // Only the answer to this sweep's own fight counts.
    if (handler != net::C2SEmitter::REQ_ChallengeCopyHandler || !inFlight_) return;
    inFlight_ = false;
    if (code <= 0) {
        view->close();
        return;
    }
    if (!_dataArray.empty()) {
        auto& last = *_dataArray.back();
        last.wait = false;
        const auto* battle = lightmvc::Context::getInjectInstance<models::BattleModel>();
        last.result = battle && battle->getCopyResult();
        // The copy fixes this entry's figures, as _copyData goes on serving the later fights.
        last.copyData = _copyData->clone();
    }
    showList();
    step1_wait();
}

void MDI_Saodang::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_Saodang::destroy() {
    if (delayed_) delayed_->kill();
    delayed_.reset();
    // Remembered before the reset, so the closing steps run once, and only for a sweep that began.
    const bool wasRunning = started_;
    started_ = false;
    if (map_ && wasRunning) map_->isInSaodang = false;
    _copyData.reset();
    Mediator::destroy();
    if (wasRunning) Util::showLevelUpWindow();
}

}  // namespace view
