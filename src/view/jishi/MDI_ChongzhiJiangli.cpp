/*
 * Splits the window into a headline, redrawn on the one-second signal, and a pack list, refilled
 * on open and after a claim's reply. initialize wires both and draws them once. The state shared
 * with the contents window is rewardModel's cachePackdata: claim fills it before sending, and
 * onMessageMax fills it again from the reply's request before opening that window. Each model
 * pointer is tested before use, so a null one gives a poorer picture rather than a crash.
 */
#include "view/jishi/MDI_ChongzhiJiangli.h"

#include <vector>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "messages/VossaC2SProto.h"
#include "models/RewardModel.h"
#include "models/UserTreeModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "util/GameTime.h"
#include "view/common/WindowLinks.h"
#include "view/jishi/ChongzhiJiangliWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

void MDI_ChongzhiJiangli::declareInjections(lightmvc::InjectDecl<MDI_ChongzhiJiangli>& d) {
    d.field("view", &MDI_ChongzhiJiangli::view)
        .field("rewardModel", &MDI_ChongzhiJiangli::rewardModel)
        .field("userTreeModel", &MDI_ChongzhiJiangli::userTreeModel)
        .field("timerModel", &MDI_ChongzhiJiangli::timerModel);
}

void MDI_ChongzhiJiangli::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ChongzhiJiangli::onClose);
    // The headline's fields are touched only behind this check, here and in showTime.
    if (view->hasHeadline()) {
        addViewListener(*view->_btn_chongzhi->container(), core::QorEvent::BUTTON_CLICK,
                        &MDI_ChongzhiJiangli::onChongzhi);
        const auto& rows = *xmldata::XMLDataManager::Node_chongzhilibaoArray;
        // Calling front() on an empty table would be undefined, so without rows the three fields
        // keep what they had.
        if (!rows.empty()) {
            view->_fnt_desc->setText(rows.front()->desc);
            view->_fnt_name->setText(rows.front()->name);
            view->_pos_image->fillWithBitmapByClassName(rows.front()->image);
        }
    }
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_ChongzhiJiangli::showTime);
    addSignalListener(net::S2CHanlder::instance().messageMax_SN, &MDI_ChongzhiJiangli::onMessageMax);
    // Draws the headline at once; otherwise it would wait for the first tick.
    showTime();
    // The list gets its row class before fillList hands it data to build rows from.
    view->_scroll->initClass(ui::GridItemMaxClass::of<ChongzhiJiangliItem>());
    fillList();
}

// Countdown and recharge button exclude each other. A null userTreeModel counts as no running
// tree, so the button shows.
void MDI_ChongzhiJiangli::showTime() {
    if (!view || !view->hasHeadline()) return;
    const bool running = userTreeModel && userTreeModel->isVipTree();
    view->_mc_shengyushijian->setVisible(running);
    view->_btn_chongzhi->setVisible(!running);
    if (running) view->_fnt_time->setText(util::GameTime(userTreeModel->vipTreeLeftMs()).toStringDayOrTime());
}

// Without a rewardModel the list is still set, to no rows, which clears older ones.
void MDI_ChongzhiJiangli::fillList() {
    if (!view || !view->_scroll) return;
    std::vector<std::any> rows;
    if (rewardModel)
        for (const auto& entry : rewardModel->getChongzhiLibaoArray()) rows.emplace_back(entry);
    view->_scroll->setData(rows);
}

void MDI_ChongzhiJiangli::claim(const xmldata::Node_chongzhilibao& pack) {
    if (rewardModel) rewardModel->cachePackdata = models::RewardModel::createCacheFromChongzhiLibao(pack);
    net::C2SEmitter::harvestLibao(net::C2SEmitter::Type_Chongzhi, pack.id);
}

// The signal also brings replies to other requests, so the handler name is compared first. If the
// request names no pack, or its id has no table row, the bundle stored by claim stays in place.
void MDI_ChongzhiJiangli::onMessageMax(const std::string& handler, const msg::VossaC2SProto& request) {
    if (handler != net::C2SEmitter::REQ_ChongzhiLibaoHandler || !view) return;
    // The contents window shows the pack of this reply's own request, not
    // whichever claim stored its bundle last.
    if (rewardModel && request.hasLibao() && request.libao->hasChongzhiId())
        if (const auto pack =
                xmldata::XMLDataManager::getChongzhilibaoById(request.libao->chongzhiId.value()))
            rewardModel->cachePackdata = models::RewardModel::createCacheFromChongzhiLibao(*pack);
    WindowLinks::open("LibaoWindow");
    // Asks the model for its packs anew, so the list follows what the claim changed there.
    fillList();
}

void MDI_ChongzhiJiangli::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_ChongzhiJiangli::onChongzhi(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
