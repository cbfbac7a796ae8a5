/*
 * Turns the JSON requests of one native function into a map of pending notifications. The
 * constructor installs an answer that passes its first argument to handle(), which reads fields
 * through integer() and text() and stores or erases by id. The caller gets no result: a bad
 * request queues an "error" status that goes out at the next poll().
 */
#include "runtime/LocalNotificationService.h"

#include "runtime/JsonValue.h"

namespace rt {

namespace {

std::optional<std::int64_t> integer(const Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    auto n = looseNumber(*it);
    // The stored text may hold any number: one past the 64-bit range names nothing.
    if (!n || !(*n > -9223372036854775808.0 && *n < 9223372036854775808.0)) return std::nullopt;
    // The cast drops the fraction, so 2.9 becomes 2.
    return static_cast<std::int64_t>(*n);
}

std::string text(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::int64_t LocalNotificationService::firstShowingOf(std::int64_t interval, std::int64_t circulation) {
    if (interval > 0) return interval;
    if (circulation <= 0) return 0;
    // The smallest interval + k * circulation above 0.
    const std::int64_t periods = -interval / circulation + 1;
    // Interval -250 with period 100 gives 2 + 1 = 3 periods and a showing at 50; at exactly -200
    // the extra period gives 100 rather than 0.
    return interval + periods * circulation;
}

LocalNotificationService::LocalNotificationService() : NativeExtension(EXTENSION_ID) {
    setFunction(FUNCTION, [this](const std::vector<std::string>& args) -> std::optional<std::string> {
        handle(args.empty() ? std::string() : args.front());
        return std::nullopt;
    });
}

void LocalNotificationService::handle(const std::string& json) {
    JsonParseResult parsed = parseJson(json);
    if (!parsed || !parsed.value->is_object()) {
        raiseStatus("error", "request is not a JSON object");
        return;
    }
    const Json& req = *parsed.value;
    const std::string method = text(req, "method");
    // An init request needs no id, so it is handled before the id check.
    if (method == "init") {
        appName_ = text(req, "appname");
        return;
    }
    auto id = integer(req, "id");
    if (!id) {
        raiseStatus("error", "request without id: " + method);
        return;
    }
    if (method == "registerCircNt" || method == "registerNt") {
        Notification n;
        // A missing interval counts as 0: a one-off shows at once, a repeating one after a full
        // period.
        n.interval = integer(req, "interval").value_or(0);
        n.body = text(req, "body");
        n.circulation = method == "registerCircNt" ? integer(req, "circulation").value_or(0) : 0;
        n.firstShowing = firstShowingOf(n.interval, n.circulation);
        // Registering an id again replaces its earlier notification.
        scheduled_[*id] = n;
    } else if (method == "unregisterNt") {
        scheduled_.erase(*id);
    } else {
        raiseStatus("error", "unknown method: " + method);
    }
}

}  // namespace rt
