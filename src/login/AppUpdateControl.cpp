/*
 * Reads the update reply into the static fields, then either shows the updater or dispatches
 * continue_SN to let the game go on. The updater is shown only if the reply has appurl, forces the
 * update and announces a newer version than the installed one. The updater, the confirm dialog and
 * the exit go through replaceable hooks, with defaults used while none is set.
 */
#include "login/AppUpdateControl.h"

#include "global/ApplicationInfoDesc.h"
#include "global/Util.h"
#include "login/AppUpdate_Andriod.h"
#include "runtime/Browser.h"
#include "runtime/DelayedCall.h"
#include "runtime/DeviceInfo.h"
#include "runtime/JsonValue.h"
#include "ui/TopTip.h"

namespace login {

namespace {

struct Hooks {
    std::unique_ptr<IAppUpdate> updater;
    AppUpdateControl::ConfirmDialog confirm;
    AppUpdateControl::ExitGame exit;
};

// Built on first use and shared by the static methods below.
Hooks& hooks() {
    static Hooks h;
    return h;
}

// Absent and null give an empty string; values that are not strings come back as JSON text.
std::string textOf(const rt::Json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return rt::dumpJson(*it);
}

}  // namespace

rt::Signal<>& AppUpdateControl::continue_SN() {
    static rt::Signal<> signal;
    return signal;
}

void AppUpdateControl::proccessUpdate(const std::string& text) {
    const rt::JsonParseResult parsed = rt::parseJson(text);
    // A reply that does not parse becomes an empty object, so it has no appurl and the game
    // continues.
    const rt::Json reply = parsed && parsed.value->is_object() ? *parsed.value : rt::Json::object();
    curVersion = global::ApplicationInfoDesc::NativeInfo().versionStr;
    pageUrl = textOf(reply, "appurl");
    maxVersion = textOf(reply, "appversion");
    const auto force = reply.find("forceUpdate");
    // A missing or unreadable value counts as 0; from 1 upwards the update is forced.
    forceUpdate = force != reply.end() && rt::looseNumber(*force).value_or(0) >= 1;
    message = global::Util::stringFormat(MESSAGE_FORMAT, maxVersion);
    if (!reply.contains("appurl")) return contiueGame();
    // Part by part: installed 1.0.5 is older than announced 1.1.
    if (forceUpdate && global::ApplicationInfoDesc::compareVersions(curVersion, maxVersion) < 0)
        return updater().showUpdate();
    contiueGame();
}

void AppUpdateControl::contiueGame() {
    continue_SN().dispatch();
}

void AppUpdateControl::exitGame() {
    exitAfter(0);
}

void AppUpdateControl::gotoWebUrl() {
    rt::Browser::instance().navigateToURL(pageUrl);
    // Exits half a second after the page is requested, while exitGame passes 0 and leaves at once.
    exitAfter(0.5);
}

// The default is made on demand, so passing null to setUpdater brings it back on the next call.
// The reference holds until the updater is replaced or reset runs.
IAppUpdate& AppUpdateControl::updater() {
    if (!hooks().updater) hooks().updater = std::make_unique<AppUpdate_Andriod>();
    return *hooks().updater;
}

void AppUpdateControl::setUpdater(std::unique_ptr<IAppUpdate> updater) {
    hooks().updater = std::move(updater);
}

void AppUpdateControl::setConfirmDialog(ConfirmDialog dialog) {
    hooks().confirm = std::move(dialog);
}

void AppUpdateControl::showConfirm(const std::string& text, std::function<void()> ok,
                                   std::function<void()> cancel, bool cancelEnabled) {
    if (hooks().confirm) return hooks().confirm(text, std::move(ok), std::move(cancel), cancelEnabled);
    ui::TopTip::getInstance().showExitTip(text, std::move(ok), std::move(cancel), cancelEnabled);
}

void AppUpdateControl::setExitGame(ExitGame exit) {
    hooks().exit = std::move(exit);
}

void AppUpdateControl::exitAfter(double delaySeconds) {
    // A hook receives the delay as a number and takes over completely: neither the wait nor the
    // exit below happens.
    if (hooks().exit) return hooks().exit(delaySeconds);
    if (delaySeconds <= 0) return rt::DeviceInfo::instance().exit(0);
    rt::DelayedCall::create(delaySeconds, [] { rt::DeviceInfo::instance().exit(0); });
}

void AppUpdateControl::reset() {
    curVersion.clear();
    pageUrl.clear();
    maxVersion.clear();
    forceUpdate = false;
    message.clear();
    // Listeners are dropped too, so whoever waits for the signal must add itself again after a
    // reset.
    continue_SN().removeAll();
    hooks() = Hooks();
}

}  // namespace login
