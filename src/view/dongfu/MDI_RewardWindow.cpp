/*
 * Runs the reward window with its login and level pages, and fills the window that shows the
 * contents of one claimed bundle. The two mediators share no pointer to each other: the reward
 * model's cachePackdata carries the bundle from a claim to the contents window, and
 * cacheRewardArrays carries a whole list from a one-key press to the one-click window. Both caches
 * have to be written before the window that reads them is opened. Pages are built from the model
 * on each tab choice and again after a successful reply.
 */
#include "view/dongfu/MDI_RewardWindow.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "messages/VossaC2SProto.h"
#include "models/RewardModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "view/common/YijianRewardWindow.h"
#include "view/dongfu/LibaoWindow.h"
#include "view/dongfu/RewardWindow.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/RewardTables.h"

namespace view {

// ---- the reward window

void MDI_RewardWindow::declareInjections(lightmvc::InjectDecl<MDI_RewardWindow>& d) {
    d.field("view", &MDI_RewardWindow::view).field("rewardModel", &MDI_RewardWindow::rewardModel);
}

void MDI_RewardWindow::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    auto& replies = net::S2CHanlder::instance();
    addSignalListener(replies.messageMax_SN, &MDI_RewardWindow::onMessageMax);
    addSignalListener(replies.Opt_Message_SN, &MDI_RewardWindow::onOptMessage);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_RewardWindow::onClose);
    // Both scenes must exist before their tabs are registered, since each tab is handed its scene.
    view->dengluScene = std::make_shared<DengluRewardScene>();
    view->shengjiScene = std::make_shared<ShengjiRewardScene>();
    view->tabController = std::make_shared<ui::TabController>(view->_pos_tab_jiangli);
    // Each choice of a tab takes its list anew.
    view->tabController->registerTab(view->_btn_denglu, view->dengluScene,
                                     {nullptr, [this](const auto&) { rebuildDenglu(); }, nullptr});
    view->tabController->registerTab(view->_btn_shengji, view->shengjiScene,
                                     {nullptr, [this](const auto&) { rebuildShengji(); }, nullptr});
    // The level page's button is wrapped at once; the login page's when its
    // banner is decided, on its first showing, which comes now.
    view->tabController->selectTab(*view->_btn_denglu);
    // The listeners are added after selectTab because the login page's button is dereferenced
    // here. Both event types go to one handler, so a press on a disabled button is heard too and
    // can be answered with a message.
    for (const char* type :
         {core::QorEvent::BUTTON_CLICK.c_str(), core::QorEvent::BUTTON_CLICK_DISABLE.c_str()}) {
        addViewListener(*view->dengluScene->_btn_yijian->container(), type,
                        &MDI_RewardWindow::onYijianDenglu);
        addViewListener(*view->shengjiScene->_btn_yijian->container(), type,
                        &MDI_RewardWindow::onYijianShengji);
    }
}

// The banner choice is passed to the page before its rows are loaded. It is on when some login
// reward has the id held in the constant: with a constant of 7, the ids 5, 6, 7 turn it on and 5,
// 6 do not.
void MDI_RewardWindow::rebuildDenglu() {
    if (!view || !view->dengluScene || !rewardModel) return;
    const auto list = rewardModel->getLoginRewards();
    const int qitian = xmldata::ConstReader::intValue("qitian_reward");
    const bool banner = std::any_of(list.begin(), list.end(), [&](const auto& b) { return b.id == qitian; });
    view->dengluScene->initMoudle(banner);
    view->dengluScene->loadData(list);
}

void MDI_RewardWindow::rebuildShengji() {
    if (!view || !view->shengjiScene || !rewardModel) return;
    view->shengjiScene->loadData(rewardModel->getLevelUpRewards());
}

// The bundle is stored before sending so that it is there when the reply opens the contents
// window. onMessageMax may replace it with the one named by the request.
void MDI_RewardWindow::claim(const models::RewardsPackData& bundle) {
    if (rewardModel) rewardModel->cachePackdata = bundle;
    net::C2SEmitter::harvestLibao(bundle.type, bundle.id);
}

void MDI_RewardWindow::onYijianDenglu(rt::Event&) {
    if (!view || !rewardModel) return;
    // A disabled button also gets here through its own event type; it ends with the message and
    // sends nothing.
    if (!view->dengluScene->_btn_yijian->isEnabled()) return void(global::Util::flow("没有奖励可以领取"));
    // The list is saved before the request goes out because the reply tells only success, and the
    // model's list may have changed by the time it comes.
    rewardModel->cacheRewardArrays = rewardModel->getLoginRewards();
    net::C2SEmitter::lingquAllDenglu();
}

void MDI_RewardWindow::onYijianShengji(rt::Event&) {
    if (!view || !rewardModel) return;
    if (!view->shengjiScene->_btn_yijian->isEnabled()) return void(global::Util::flow("没有奖励可以领取"));
    rewardModel->cacheRewardArrays = rewardModel->getLevelUpRewards();
    net::C2SEmitter::lingquAllDengji();
}

// Handles replies to single claims on either page; other handler names leave before anything is
// touched.
void MDI_RewardWindow::onMessageMax(const std::string& handler, const msg::VossaC2SProto& request) {
    if (!view || !rewardModel) return;
    const bool denglu = handler == net::C2SEmitter::REQ_LoginPackHandler;
    if (!denglu && handler != net::C2SEmitter::REQ_ShengjiLibaoHandler) return;
    // The contents window shows the bundle of this reply's own request, not
    // whichever row stored its bundle last.
    if (request.hasLibao()) {
        // The id is looked up in the table of its own page, login or level. If the request has no
        // bundle part, no matching id or no such row, the cache keeps what claim stored.
        const auto& libao = *request.libao;
        if (denglu && libao.hasDengluId()) {
            if (const auto row = xmldata::XMLDataManager::getDengluById(libao.dengluId.value()))
                rewardModel->cachePackdata = models::bundleOfRow(*row, "loginRewards");
        } else if (!denglu && libao.hasShengjiId()) {
            if (const auto row = xmldata::XMLDataManager::getShengjiById(libao.shengjiId.value()))
                rewardModel->cachePackdata = models::bundleOfRow(*row, "levelUpRewards");
        }
    }
    if (denglu)
        rebuildDenglu();
    else
        rebuildShengji();
    // Opened after the cache is settled, because the contents window reads it once while
    // initializing.
    ui::WindowManager::getWindowByClass<LibaoWindow>()->open();
}

// Answers the one-key claims. Only code 1 is taken as success; with any other the cached list
// stays and no window opens. The model is tested here, and openYijian relies on that.
void MDI_RewardWindow::onOptMessage(const std::string& handler, std::int32_t code) {
    if (!view || !rewardModel || code != 1) return;
    const bool denglu = handler == net::C2SEmitter::REQ_OnekeyDengluLibaoHandler;
    if (!denglu && handler != net::C2SEmitter::REQ_OnekeyShengjiLibaoHandler) return;
    // Shows the list saved at the press, so the rebuild that follows, which reads the model anew,
    // has no effect on what is displayed.
    openYijian();
    if (denglu)
        rebuildDenglu();
    else
        rebuildShengji();
}

void MDI_RewardWindow::openYijian() {
    YijianRewardWindow::Bundles bundles;
    // Each bundle is copied into its own shared object, so the window's list survives the clearing
    // of the cache just below.
    for (const auto& bundle : rewardModel->cacheRewardArrays)
        bundles.push_back(std::make_shared<models::RewardsPackData>(bundle));
    rewardModel->cacheRewardArrays.clear();
    ui::WindowManager::getWindowByClass<YijianRewardWindow>(ui::WindowParams::whole(bundles))->open();
}

void MDI_RewardWindow::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_RewardWindow::destroy() {
    Mediator::destroy();
}

// ---- the contents window

void MDI_LibaoWindow::declareInjections(lightmvc::InjectDecl<MDI_LibaoWindow>& d) {
    d.field("view", &MDI_LibaoWindow::view).field("rewardModel", &MDI_LibaoWindow::rewardModel);
}

void MDI_LibaoWindow::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Without a cached bundle the window opens with its cells unfilled.
    if (!view || !rewardModel || !rewardModel->cachePackdata) return;
    // A local list, so the removal below does not take the rows out of the cached bundle.
    models::RewardRows rows = rewardModel->cachePackdata->slotRows();
    // The window shows no skill or equipment.
    std::erase_if(rows, [](const models::RewardRow& row) {
        return row.key == util::ResourceConst::R_skill || row.key == util::ResourceConst::R_equip;
    });
    view->fill(rows);
}

}  // namespace view
