/*
 * Every error code, whether from a dispatcher signal, a direct call or the debug console, ends in
 * show(), which records it and looks up its display in one fixed table. The second half leads back
 * to login: reEnterGame() and onUnionLoginComplete() set the game status first and then share
 * leaveForLogin(). The login road is reached through installed links held in a function-local
 * static, with fallbacks while they are empty. Listeners are added by init() and taken off by
 * reset() under the same keys, so both must agree on the tags.
 */
#include "view/common/ViewControl.h"

#include <map>

#include "global/GameStatus.h"
#include "global/KWBaseData.h"
#include "global/SwitchConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/LightEvent.h"
#include "lightmvc/ModuleManager.h"
#include "net/ErrorCode.h"
#include "net/S2CHanlder.h"
#include "ui/TAbDebug.h"
#include "ui/TopTip.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using net::ErrorCode;

// Built once, on first use. The text keys are string literals, so the Display copies that
// displayOf() hands out stay valid.
const std::map<std::int32_t, ViewControl::Display>& displays() {
    using V = ViewControl;
    static const std::map<std::int32_t, ViewControl::Display> table = {
        {ErrorCode::USER_LEVEL_LOW, {V::HT_FlowText, "error_等级不够"}},
        {ErrorCode::USER_MONEY_LOW, {V::HT_FlowText, "error_铜钱不够"}},
        {ErrorCode::USER_CASH_LOW, {V::HT_FlowText, "error_元宝不够"}},
        {ErrorCode::TIME_NOT_ACHIEVE, {V::HT_FlowText, "error_服务器时间未到"}},
        {ErrorCode::CHIKASHU_ARCHIVE, {V::HT_FlowText, "error_持卡数超过上限"}},
        {ErrorCode::YAOQIANSHU_END, {V::HT_FlowText, "error_摇钱树领取完毕"}},
        {ErrorCode::TILI_FULL, {V::HT_FlowText, "error_体力已满"}},
        // These three carry a key but no kind; a floating text tells the
        // player what went wrong without stopping play, like their neighbours.
        {ErrorCode::CHANMIAN_FULL, {V::HT_FlowText, "error_缠绵次数已满"}},
        {ErrorCode::INVALIED_OPER, {V::HT_FlowText, "error_非法操作"}},
        {ErrorCode::NOT_RESOURCE, {V::HT_FlowText, "error_缺少资源"}},
        {ErrorCode::SERVER_INNER_ERROR, {V::HT_FlowText, "error_服务器内部错误"}},
        {ErrorCode::HANDLE_FAILED, {V::HT_FlowText, "error_操作失败"}},
        {ErrorCode::REPEATED_OPER, {V::HT_FlowText, "error_重复操作"}},
        {ErrorCode::YONGQI_BUY_LIMIT, {V::HT_Alert, "error_勇气购买次数限制"}},
        {ErrorCode::VIP_ITEM_BUY_LIMIT, {V::HT_FlowText, "error_vip购买限制"}},
        {ErrorCode::NET_ERROR, {V::HT_Alert, "error_网络错误"}},
        {ErrorCode::SERVER_RESTART, {V::HT_ExitGameTip, "error_服务器重启"}},
        {ErrorCode::AUTHOR_ERROR, {V::HT_ExitGameTip, "author验证出错"}},
    };
    return table;
}

ViewControl::LoginLinks& links() {
    static ViewControl::LoginLinks installed;
    return installed;
}

// The one key of each of the display's listeners.
const char kOwner = 0;
// Only the address of kOwner matters, as an identity no other owner shares; its value is not used.
// Tags 1 to 4 each stand for one listener, and a new listener needs a tag of its own.
rt::ListenerKey key(std::uintptr_t tag) {
    return rt::ListenerKey(&kOwner, tag);
}

// The channel layer's union-login signal, when one is installed and exists.
rt::Signal<bool>* unionLogin() {
    return links().unionLoginSignal ? links().unionLoginSignal() : nullptr;
}

void startPreload() {
    // An installed link replaces both steps below, so it has to load the module and send the event
    // itself.
    if (links().startPreload) return links().startPreload();
    // Loaded before the event goes out, so that a listener the module adds while loading can hear
    // it.
    lightmvc::ModuleManager::getInstance().loadmodule("preload");
    lightmvc::LightEvent start("startPreload");
    lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
}

// Steps 2 to 7 of the re-entry.
void leaveForLogin() {
    Util::clearTopTip();
    Util::clearGame();
    Util::GC();
    // Tables and session data are emptied before the preload starts; the other way round, this
    // would wipe what the preload had just filled in.
    xmldata::XMLDataManager::reset();
    global::KWBaseData::clear();
    startPreload();
}

}  // namespace

std::optional<ViewControl::Display> ViewControl::displayOf(std::int32_t code) {
    const auto it = displays().find(code);
    if (it == displays().end()) return std::nullopt;
    return it->second;
}

// Replaces the whole set: a member left empty in the new links goes back to its fallback, even if
// an earlier install had filled it.
void ViewControl::installLoginLinks(LoginLinks installed) {
    links() = std::move(installed);
}

void ViewControl::init() {
    net::S2CHanlder& dispatcher = net::S2CHanlder::instance();
    dispatcher.authorError_SN.add(key(1), [] { onAuthorError(); });
    dispatcher.serverDataError_SN.add(key(2), [](std::int32_t code) { onServerDataError(code); });
    dispatcher.serverRestart_SN.add(key(3), [] { onServerRestart(); });
    // The signal is looked up at the moment of this call. Links installed after init() are not
    // listened to until init() runs again.
    if (rt::Signal<bool>* signal = unionLogin())
        signal->add(key(4), [](bool success) { onUnionLoginComplete(success); });
    ui::TAbDebug::addCommand(
        "error", [](const ui::TAbDebug::Arguments& args) { show(*ui::TAbDebug::intArg(args, 0)); }, 1);
}

void ViewControl::onServerDataError(std::int32_t code) {
    show(code);
}

void ViewControl::onNetWrong(std::int32_t code) {
    show(code);
}

void ViewControl::onAuthorError() {
    show(ErrorCode::AUTHOR_ERROR);
}

void ViewControl::onServerRestart() {
    show(ErrorCode::SERVER_RESTART);
}

void ViewControl::show(std::int32_t code) {
    // Makes room before the push so that the list never exceeds kKept: with 64 codes held, 64 - 64
    // + 1 = 1 code is dropped from the front and the new one brings it back to 64. The size test
    // also keeps the unsigned subtraction from wrapping.
    if (shown_.size() >= kKept) shown_.erase(shown_.begin(), shown_.begin() + (shown_.size() - kKept + 1));
    shown_.push_back(code);
    const std::optional<Display> display = displayOf(code);
    // A code outside the table is recorded but shows the player nothing.
    if (!display) return;
    switch (display->kind) {
        case HT_FlowText:
            Util::flow(display->key);
            break;
        case HT_Alert:
            ui::TopTip::getInstance().showExitTip(Util::getLanguage(display->key));
            break;
        case HT_ExitGameTip:
            // The same dialog call as for an alert, but with a callback that ends the application.
            ui::TopTip::getInstance().showExitTip(
                Util::getLanguage(display->key), [] { Util::exitGame(); }, {}, false);
            break;
        default:
            break;
    }
}

// Unlike the union login, this has no status check, so it leaves the game from whatever state it
// is called in.
void ViewControl::reEnterGame() {
    global::GameStatus::setStatus(global::GameStatus::ST_Logining);
    leaveForLogin();
}

void ViewControl::onUnionLoginComplete(bool success) {
    if (!success || !global::SwitchConfig::ST_UserUnionAccount) return;
    if (global::GameStatus::status() != global::GameStatus::ST_GameOngoing) return;
    // Set before the clean-up, so code that runs during it or during the preload already sees the
    // switch of account.
    global::GameStatus::setStatus(global::GameStatus::ST_SwitchAccount);
    leaveForLogin();
    if (!links().hasOpenId || !links().hasOpenId()) return;
    // This listener sits on the same signal and is called again by the dispatch. The nested call
    // stops at the ST_GameOngoing check as long as the status has not returned to that value,
    // which keeps the switch from repeating itself.
    if (rt::Signal<bool>* signal = unionLogin()) signal->dispatch(true);
}

void ViewControl::proccessMaoxianAlert() {
    if (!xinshouMaoxianAlert) return;
    // Cleared before the prompt is shown, so a further call does not stack a second one.
    xinshouMaoxianAlert = false;
    ui::TopTip::getInstance().showExitTip(Util::getLanguage("新手引导冒险退出提示"), [] {
        // The link is read when the player answers, not when the prompt opens, so one installed in
        // between still counts.
        if (const auto& close = FeatureLinks::instance().closeAdventureStageWindow) close();
    });
}

void ViewControl::reset() {
    shown_.clear();
    xinshouMaoxianAlert = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing()) {
        dispatcher->authorError_SN.remove(key(1));
        dispatcher->serverDataError_SN.remove(key(2));
        dispatcher->serverRestart_SN.remove(key(3));
    }
    // Must come before the links are emptied, since unionLogin() finds the signal through them.
    if (rt::Signal<bool>* signal = unionLogin()) signal->remove(key(4));
    links() = LoginLinks{};
}

}  // namespace view
