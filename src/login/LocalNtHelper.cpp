/*
 * Turns notification calls into JSON requests for one native function and logs the statuses that
 * come back. The single helper is made on first use from the stored source and owns its extension.
 * Each public request checks for the extension first, then goes through withMethod and
 * callExtensionFunction. Registering also raises maxid_, from which createNtId derives new ids.
 */
#include "login/LocalNtHelper.h"

#include <algorithm>

#include "lightmvc/Context.h"
#include "login/NotificationObj.h"
#include "runtime/JsonValue.h"
#include "runtime/LocalNotificationService.h"

namespace login {

namespace {

std::unique_ptr<LocalNtHelper>& slot() {
    static std::unique_ptr<LocalNtHelper> helper;
    return helper;
}

LocalNtHelper::ExtensionSource& sourceSlot() {
    static LocalNtHelper::ExtensionSource source;
    return source;
}

lightmvc::ILogger& logger() {
    return lightmvc::Context::getInsance().logger();
}

// Takes the fields by value and adds the call's name: the field id 7 with "unregisterNt" becomes
// an object with id 7 and method "unregisterNt".
std::string withMethod(const std::string& method, rt::Json fields) {
    fields["method"] = method;
    return rt::dumpJson(fields);
}

}  // namespace

LocalNtHelper& LocalNtHelper::instance() {
    if (!slot()) slot().reset(new LocalNtHelper(sourceSlot()));
    return *slot();
}

// Only stores the source; it is not called until instance() next makes a helper. References to the
// old helper are invalid afterwards.
void LocalNtHelper::reset(ExtensionSource source) {
    slot().reset();
    sourceSlot() = std::move(source);
}

LocalNtHelper::LocalNtHelper(const ExtensionSource& source) {
    // No source means the default service, while a source that returns null leaves context_ null
    // and turns the later requests into no-ops.
    context_ = source ? source() : std::make_unique<rt::LocalNotificationService>();
    if (!context_) {
        logger().warn("本地通知: 未找到接口环境 {0}", {rt::LocalNotificationService::EXTENSION_ID});
        return;
    }
    context_->addEventListener(rt::NativeStatusEvent::STATUS, [this](rt::Event& event) { onStatus(event); });
}

LocalNtHelper::~LocalNtHelper() = default;

void LocalNtHelper::onStatus(rt::Event& event) {
    // The cast relies on onStatus being registered for STATUS events only.
    const auto& status = static_cast<rt::NativeStatusEvent&>(event);
    logger().debug("本地通知 {0}: {1}", {status.code(), status.level()});
    // Statuses other than "native" and "error" carry a JSON text that nothing reads.
    if (status.code() != "native" && status.code() != "error") (void)rt::parseJson(status.level());
}

std::optional<std::string> LocalNtHelper::callExtensionFunction(const std::string& requestJson) {
    if (!context_) return std::nullopt;
    return context_->call(rt::LocalNotificationService::FUNCTION, {requestJson});
}

std::optional<std::string> LocalNtHelper::init(const std::string& appicon, const std::string& appname) {
    if (!context_) return std::nullopt;
    return callExtensionFunction(withMethod("init", {{"appicon", appicon}, {"appname", appname}}));
}

std::optional<std::string> LocalNtHelper::registerCircNotification(const NotificationObj& record,
                                                                   int circulation) {
    if (!context_) return std::nullopt;
    // Keeps the maximum, not the latest: registering ids 5 and then 3 leaves 5, so createNtId
    // gives 6.
    maxid_ = std::max(maxid_, record.id);
    logger().debug("{0}", {record.toString()});
    return callExtensionFunction(withMethod("registerCircNt", {{"id", record.id},
                                                               {"interval", record.interval()},
                                                               {"body", record.body},
                                                               {"circulation", circulation}}));
}

std::optional<std::string> LocalNtHelper::registerNotification(const NotificationObj& record) {
    if (!context_) return std::nullopt;
    maxid_ = std::max(maxid_, record.id);
    logger().debug("{0}", {record.toString()});
    return callExtensionFunction(withMethod(
        "registerNt", {{"id", record.id}, {"interval", record.interval()}, {"body", record.body}}));
}

std::optional<std::string> LocalNtHelper::unregisterNotification(int id) {
    // maxid_ is not lowered here, so createNtId does not hand out a removed id again on that
    // account.
    if (!context_) return std::nullopt;
    return callExtensionFunction(withMethod("unregisterNt", {{"id", id}}));
}

int LocalNtHelper::createNtId() {
    // Stops at the largest 32-bit int, as a further increment would overflow; from there the same
    // id is returned.
    if (maxid_ < 2147483647) ++maxid_;
    return maxid_;
}

}  // namespace login
