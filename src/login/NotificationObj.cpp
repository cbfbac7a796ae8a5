/*
 * Converts a notification record between its fields, a delay in seconds, JSON text and a log line.
 * The delay is not stored: it is worked out from the absolute time against the current clock, so
 * it shrinks between calls.
 */
#include "login/NotificationObj.h"

#include <cmath>
#include <cstdio>

#include "runtime/JsonValue.h"
#include "runtime/Runtime.h"

namespace login {

namespace {

// A number as the log shows it: whole numbers without a fraction.
std::string numberText(double value) {
    char text[40];
    // The bound keeps the cast within 64 bits; larger, fractional and non-finite values take the
    // other format, so 1500 prints as "1500" and 1500.5 as "1500.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e18)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    else
        std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

std::int64_t NotificationObj::interval() const {
    const double seconds = (time - static_cast<double>(rt::epochMillis())) / 1000.0;
    // Converting a double beyond the 64-bit range is undefined, so such a time, like a non-finite
    // one, counts as no delay.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9e18) return 0;
    // A time 2500 ms ahead gives 2, one 2500 ms past gives -2, and less than a second either way
    // gives 0.
    return static_cast<std::int64_t>(std::trunc(seconds));
}

void NotificationObj::setInterval(std::int64_t seconds) {
    time = static_cast<double>(rt::epochMillis()) + static_cast<double>(seconds) * 1000.0;
}

std::string NotificationObj::toObj() const {
    rt::Json obj = rt::Json::object();
    obj["id"] = id;
    obj["body"] = body;
    obj["time"] = rt::jsonNumber(time);
    obj["type"] = type;
    return rt::dumpJson(obj);
}

NotificationObj& NotificationObj::formObj(std::string_view jsonText) {
    rt::JsonParseResult parsed = rt::parseJson(jsonText);
    if (!parsed || !parsed.value->is_object()) return *this;
    const rt::Json& obj = *parsed.value;
    if (auto it = obj.find("id"); it != obj.end()) {
        // The range is tested before the cast, which is undefined outside int; a fraction is
        // dropped, so 7.9 becomes 7.
        if (auto n = rt::looseNumber(*it); n && *n >= -2147483648.0 && *n <= 2147483647.0)
            id = static_cast<int>(*n);
    }
    if (auto it = obj.find("body"); it != obj.end() && it->is_string()) body = it->get<std::string>();
    if (auto it = obj.find("time"); it != obj.end()) {
        if (auto n = rt::looseNumber(*it)) time = *n;
    }
    if (auto it = obj.find("type"); it != obj.end() && it->is_string()) type = it->get<std::string>();
    return *this;
}

std::string NotificationObj::toString() const {
    return "[通知]\tid:" + std::to_string(id) + "\ttime:" + numberText(time) + "\tbody:" + body +
           "\ttype:" + type;
}

}  // namespace login
