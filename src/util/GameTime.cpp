#include "util/GameTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "global/Util.h"

namespace util {

namespace {

constexpr double kDayMs = 24.0 * 60 * 60 * 1000;
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
// The most whole seconds whose hours still fit the 32-bit hour part.
constexpr double kMaxSeconds = kInt32Max * 3600 + 3599;

}  // namespace

GameTime& GameTime::setMiliSeconds(double miliSeconds) {
    _miliSecond = miliSeconds;
    // A duration too long (or too negative) for the parts is held at the
    // largest one they show, so no conversion leaves its range.
    const double total = std::isfinite(miliSeconds)
                             ? std::clamp(std::trunc(miliSeconds / 1000), -kMaxSeconds, kMaxSeconds)
                             : 0;
    const auto whole = static_cast<std::int64_t>(total);
    h = static_cast<std::int32_t>(whole / 3600);
    m = static_cast<std::int32_t>((whole - static_cast<std::int64_t>(h) * 3600) / 60);
    s = static_cast<std::int32_t>(whole - static_cast<std::int64_t>(h) * 3600 -
                                  static_cast<std::int64_t>(m) * 60);
    seconds = total;
    return *this;
}

// From the held seconds, so that days and hours agree for a held duration too.
std::int32_t GameTime::day() const {
    return static_cast<std::int32_t>(std::trunc(seconds / (kDayMs / 1000)));
}

std::string GameTime::twoDigits(std::int64_t value) {
    const std::int64_t magnitude = value < 0 ? -value : value;
    std::string digits = std::to_string(magnitude);
    if (magnitude < 10) digits.insert(digits.begin(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string GameTime::toString2() const {
    return h > 0 ? twoDigits(h) + ":" + twoDigits(m) : twoDigits(m) + ":" + twoDigits(s);
}

std::string GameTime::toString3() const {
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

std::string GameTime::toStringDayOrTime() const {
    const std::int32_t days = day();
    return days > 0 ? global::Util::getLanguage("时间天", days) : toString3();
}

std::string GameTime::toStringDHMOrHMS() const {
    const std::int32_t days = day();
    if (days <= 0) return toString3();
    return global::Util::getLanguage("时间天", days) +
           global::Util::getLanguage("时间小时", twoDigits(static_cast<std::int64_t>(h) - days * 24)) +
           global::Util::getLanguage("时间分", twoDigits(m));
}

}  // namespace util
