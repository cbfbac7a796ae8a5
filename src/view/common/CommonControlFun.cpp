/*
 * Opens feature windows and standard dialogs for other views, after checking the model state that
 * decides whether opening makes sense. Models come from the injection context and may be null, so
 * the functions that use one test it first. Two openers may have to wait for a model's answer:
 * they leave a one-shot listener under a fixed key, then send the request. The dialogs attach
 * their follow-up to the alert's button events before they open it.
 */
#include "view/common/CommonControlFun.h"

#include <memory>
#include <utility>

#include "core/CoreViewEvent.h"
#include "core/QorEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "global/HeldNumber.h"
#include "global/LevelGuideManager.h"
#include "global/SwitchConfig.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "models/CopyBoxModel.h"
#include "models/EquipModel.h"
#include "models/FriendModel.h"
#include "models/ItemModel.h"
#include "models/KapaisReader.h"
#include "models/MapModel.h"
#include "models/RewardsPackDataNew.h"
#include "models/ShoujiModel.h"
#include "models/UserModel.h"
#include "models/XuanxiuModel_V2.h"
#include "models/ZuoqiModel.h"
#include "net/TimerModel.h"
#include "runtime/ListenerKey.h"
#include "ui/JinggaoWindow.h"
#include "ui/TopTip.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/Wnd_Gonglve.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "view/common/ViewControl.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// Looks the model up at each call rather than keeping it, so a model made anew is picked up. The
// result may be null.
template <class M>
M* model() {
    return lightmvc::Context::getInjectInstance<M>();
}

// The one pending open of a waiting opener, however often it is asked for
// before the model answers: a signal holds a key once. A model made anew
// (the game entered again) starts without it.
const rt::ListenerKey& pendingXuanxiuOpen() {
    // The key is made on the first call and stays the same afterwards, which is what lets addOnce
    // recognise a repeated request.
    static const rt::ListenerKey key = rt::ListenerKey::unique();
    return key;
}
const rt::ListenerKey& pendingMerchantOpen() {
    static const rt::ListenerKey key = rt::ListenerKey::unique();
    return key;
}

void openXuanxiuHub() {
    WindowLinks::open("NewXuanxiuxuanzeWindow");
}

void openMerchantWhenActive() {
    // This also runs later as a signal callback, so it fetches the model itself instead of relying
    // on the caller's pointer. A missing model counts as a merchant who is away.
    auto* merchant = model<models::ShoujiModel>();
    if (merchant && merchant->sellerIsActive()) {
        WindowLinks::openOnly("ShoujiDuihuanWindow");
    } else {
        global::Util::flow("西域富商已经打烊");
    }
}

std::shared_ptr<ui::JinggaoWindow> alertWith(const std::string& message) {
    return std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params({message}));
}

// Reads a number from the constants table by key; a key without a row gives 0.
std::int32_t constOrZero(const std::string& key) {
    const auto row = xmldata::XMLDataManager::getConstById(key);
    return row ? global::heldInt32(row->value) : 0;
}

}  // namespace

void CommonControlFun::gotoXuanxiuWindow() {
    // With the switch off the call returns without a message.
    if (!global::SwitchConfig::ST_NewXuanxiu) return;
    auto* draw = model<models::XuanxiuModel_V2>();
    // Without a model there is nothing to wait for, so the hub opens at once. Only a model that
    // still lacks its record takes the waiting path below.
    if (!draw || draw->hasInitVO()) {
        openXuanxiuHub();
        return;
    }
    // A refused request leaves the pending open in place; each open asks again.
    draw->initComplete_SN.addOnce(pendingXuanxiuOpen(), &openXuanxiuHub);
    // The request goes out after the listener is in place, so an answer that came back during the
    // call would still open the hub.
    draw->init();
}

void CommonControlFun::gotoDazaoWindow() {
    auto* bag = model<models::ItemModel>();
    // One type with material is enough, and the test stops at the first one found. A missing model
    // counts as an empty bag and leads to the same message.
    const bool hasMaterial = bag && (!bag->getDazhaData(models::EquipModel::TP_Shoushi).empty() ||
                                     !bag->getDazhaData(models::EquipModel::TP_Wuqi).empty() ||
                                     !bag->getDazhaData(models::EquipModel::TP_Yishan).empty());
    if (!hasMaterial) {
        global::Util::flow("没有材料");
        return;
    }
    WindowLinks::open("DazaoWindow");
}

void CommonControlFun::gotoEquipQianghua() {
    auto* equipment = model<models::EquipModel>();
    // Works like the forge's check, but on the pieces owned: a single piece of one of the three
    // types opens the window.
    const bool hasEquipment =
        equipment && (!equipment->getEquipsByType(models::EquipModel::TP_Shoushi).empty() ||
                      !equipment->getEquipsByType(models::EquipModel::TP_Wuqi).empty() ||
                      !equipment->getEquipsByType(models::EquipModel::TP_Yishan).empty());
    if (!hasEquipment) {
        global::Util::flow("目前没有装备");
        return;
    }
    WindowLinks::open("ZhuangbeiWindow");
}

void CommonControlFun::gotoSkillHechengWindow() {
    auto* bag = model<models::ItemModel>();
    // A missing model and an empty list are treated alike, so both end in the message.
    if (!bag || bag->getShowSkillXmlArray().empty()) {
        global::Util::flow("没有可用于合成的碎片");
        return;
    }
    WindowLinks::open("SkillHechengWindow");
}

void CommonControlFun::gotoSkillChakanWindow() {
    WindowLinks::open("SkillChakanWindow");
}

void CommonControlFun::gotoZuoqiChakanWindow() {
    auto* mounts = model<models::ZuoqiModel>();
    if (!mounts || mounts->zuoqidataArray().empty()) {
        global::Util::flow("目前还没有坐骑");
        return;
    }
    WindowLinks::open("ZuoqiChakanWindow");
}

void CommonControlFun::gotoTujianScene() {
    if (!global::SwitchConfig::ST_Tujian) {
        global::Util::flow("图鉴功能尚未开启");
        return;
    }
    WindowLinks::open("TujianWindow");
}

bool CommonControlFun::showCopyBoxWindow() {
    auto* chests = model<models::CopyBoxModel>();
    if (!chests || !chests->couldShowCopyBox) return false;
    // The offer is used up before the chest is looked up. A second call therefore returns false,
    // even if the first found no chest to show.
    chests->couldShowCopyBox = false;
    if (auto box = chests->getCopyBoxDataById(chests->showCopyBoxId))
        WindowLinks::open("QiyuWindow", ui::WindowParams::whole(std::move(box)));
    return true;
}

void CommonControlFun::openBossWindow(bool openAtk, std::int32_t bossXid) {
    WindowLinks::open("BossWindow", ui::WindowParams({{"openAtk", openAtk}, {"bossXid", bossXid}}));
}

void CommonControlFun::openMonvWindow(bool fromBattle) {
    WindowLinks::open("MonvtaWindow", ui::WindowParams({{"fromBattle", fromBattle}}));
}

void CommonControlFun::showHelpWebpage() {
    if (ui::WindowManager::getCurrentOpenedWindowByClass<ui::Wnd_Gonglve>()) return;
    ui::WindowManager::getWindowByClass<ui::Wnd_Gonglve>()->open();
}

void CommonControlFun::openXiyufushang() {
    // The explicit std::string makes the event carry a string object and not a const char*, which
    // matters to a listener that reads the value by type.
    core::CoreViewEvent jump(core::CoreViewEvent::JumpScene, {{"scene", std::string("Label_QiyuScene")}});
    lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(jump);
    auto* merchant = model<models::ShoujiModel>();
    // Without the model the player still gets the jump, but neither a window nor a message
    // follows.
    if (!merchant) return;
    if (merchant->hasInit()) {
        openMerchantWhenActive();
        return;
    }
    // As with the draw hub, the listener is set before the request. When the answer comes,
    // openMerchantWhenActive decides between the window and the closed message.
    merchant->initComplete_SN.addOnce(pendingMerchantOpen(), &openMerchantWhenActive);
    merchant->initSeller(true);
}

void CommonControlFun::banghuiChuangjianSucDo() {
    WindowLinks::close("BanghuiShenqingWindow");
    WindowLinks::open("BanghuiMainWindow");
}

void CommonControlFun::banghuiJiesanSucDo() {
    WindowLinks::close("BanghuiMainWindow");
}

void CommonControlFun::cashNotEnoughDo() {
    auto alert = alertWith(global::Util::getLanguage("元宝数量不足，是否现在去充值"));
    alert->addEventListener(core::QorEvent::ALERT_OK, [](rt::Event&) { Util::openChongzhiWinodow(); });
    alert->open();
}

void CommonControlFun::JinyanDo() {
    confirmDoSth(Util::getJinyanShowDesc());
}

void CommonControlFun::showLevelUpGuide() {
    using Guide = global::LevelGuideManager;
    // A running guide blocks the offer, so a second one is never offered on top of it from here.
    if (!Guide::hasLevelGuide() || Guide::isGuiding()) return;
    auto alert = alertWith(global::Util::getLanguage(Guide::getShowDesc()));
    alert->addEventListener(core::QorEvent::ALERT_OK, [](rt::Event&) { Guide::startGuide(); });
    alert->open();
}

void CommonControlFun::proccessCardUpgradeGuide() {
    using Guide = global::LevelGuideManager;
    // This check comes on top of the two that the level guide also makes: the upgrade guide must
    // be allowed to start as well as exist.
    if (!Guide::couldStartCardUpgrade()) return;
    if (!Guide::hasUpgradeGuide() || Guide::isGuiding()) return;
    auto alert = alertWith(global::Util::getLanguage(Guide::getShowDesc()));
    alert->addEventListener(core::QorEvent::ALERT_OK, [](rt::Event&) {
        // The stored mark is cleared only on OK, so dismissing the alert leaves it as it was.
        // Without an extrdata record the guide still starts.
        if (const auto& extra = gamevo::GameVOManager::getInstance().extrdata()) extra->setGuideUpgrade(0);
        Guide::startUpgradeGuide();
    });
    alert->open();
}

void CommonControlFun::showJibanSendCard() {
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    pack->bouns_kapais = models::RewardKindMap{{constOrZero("jiban_zhengsong_kapai1"), 1},
                                               {constOrZero("jiban_zhengsong_kapai2"), 1}};
    // The type is spelled out so that the window parameter holds a CallBack and not the lambda's
    // own type. Closing the reward window then runs showLevelUpGuide, which checks for itself
    // whether a guide is due.
    CommonRewardWindow::CallBack close = [](const CommonRewardWindow::Args&) { showLevelUpGuide(); };
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}, {CommonRewardWindow::CALLBACK, close}}))
        ->open();
}

void CommonControlFun::reLoadGame() {
    // The qualified name is needed here: without it the function would call itself without end.
    ui::CommonControlFun::reLoadGame();
    ui::TopTip::getInstance().showExitTip(
        Util::getLanguage("活动配置文件需要更新，请重新加载游戏"), [] { ViewControl::reEnterGame(); }, {},
        false);
}

void CommonControlFun::showTongguanAlert() {
    auto* map = model<models::MapModel>();
    if (!map || !map->isNeedShowTongguanTishi) return;
    // Cleared before the alert opens, so a further call returns above instead of stacking a second
    // alert.
    map->isNeedShowTongguanTishi = false;
    auto alert = alertWith(global::Util::getLanguage("通关提示"));
    alert->addEventListener(core::QorEvent::ALERT_OK, [](rt::Event&) {
        // The hook may be unset, in which case OK only shows the level-up window, as cancel does.
        // When it is set, the move to the new map comes first.
        if (const auto& gotoNewMap = FeatureLinks::instance().encounterSceneGotoNewMap) gotoNewMap();
        Util::showLevelUpWindow();
    });
    alert->addEventListener(core::QorEvent::ALERT_CANCEL, [](rt::Event&) { Util::showLevelUpWindow(); });
    alert->open();
}

std::vector<std::int32_t> CommonControlFun::convertToCardIdArray(const std::string& text) {
    return models::readKapais(text);
}

void CommonControlFun::addFriend(const std::string& name) {
    auto* user = model<models::UserModel>();
    auto* friends = model<models::FriendModel>();
    // Both models are needed, one for the limit and one for the current count; if either is
    // missing the request is dropped without a message.
    if (!user || !friends) return;
    // The limit is checked here before sending, so a full list costs no friend request.
    if (!user->friendNumCouldAfford(friends->CurrentHaoyouNum())) {
        global::Util::flow("好友已达上限");
        return;
    }
    friends->addFriend(name);
}

models::JudgeResult CommonControlFun::checkIfIsInTime(double start, double end) {
    models::JudgeResult result;
    // Without a timer model the time counts as 0, so a window with a positive start reads as not
    // yet arrived. With start 100 and end 200, a time of 99 gives CD_Time_Nonarrival, 100 and 200
    // both succeed, and 201 gives CD_Time_Out.
    const double now = net::TimerModel::instance ? net::TimerModel::instance->serverTime() : 0;
    if (now < start) {
        result.code = models::JudgeResult::CD_Time_Nonarrival;
    } else if (now > end) {
        result.code = models::JudgeResult::CD_Time_Out;
    } else {
        result.success = true;
    }
    return result;
}

}  // namespace view
