/*
 * Works out times of day, day numbers and skip prices from milliseconds held as double. A time of
 * day is split into three parts and placed on the local day of the given time; the interval test
 * and the signed difference both rest on that step. Doubles cast to integers here are limited
 * first, because converting NaN or an out-of-range value is undefined.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "global/GlobalRef.h"
#include "global/HeldNumber.h"
#include "global/TableReader.h"
#include "global/Util.h"
#include "runtime/LocalTime.h"

namespace global {

namespace {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A whole part of "h:m:s"; anything else (empty, signs, letters, fractions) is 0.
int partOf(std::string_view part) {
    int value = 0;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, value);
    // The whole part must be consumed: "12a" gives 0, and so does a number too large for an int.
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

TimeOfDay parseTimeOfDay(std::string_view text) {
    int parts[3] = {0, 0, 0};
    for (int& part : parts) {
        const std::size_t colon = text.find(':');
        part = partOf(text.substr(0, colon));
        // "8:30" ends here with 8, 30 and 0, the missing seconds keeping their zero. Text after a
        // third colon is ignored.
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

std::int64_t onDayOf(double time, std::string_view timeOfDay) {
    const TimeOfDay t = parseTimeOfDay(timeOfDay);
    return rt::LocalTime::timeOfDayOn(heldTimeMs(time), t.hour, t.minute, t.second);
}

}  // namespace

// Both bounds fall on the day of `time`, so a span over midnight, such as 22:00 to 02:00, contains
// no time. NaN fails the second comparison and gives false.
bool Util::isBetweenTheTime(double time, std::string_view start, std::string_view end) {
    if (time < static_cast<double>(onDayOf(time, start))) return false;
    return time <= static_cast<double>(onDayOf(time, end));
}

// The result is in milliseconds: 08:29:00 against "8:30" gives -60000.
std::int32_t Util::contrastTime(double time, std::string_view timeOfDay) {
    return heldInt32(time - static_cast<double>(onDayOf(time, timeOfDay)));
}

std::string Util::timeToMRHM(double time) {
    // Held to the calendar's range (a time from the wire may be any number).
    constexpr double kLimit = 8.64e15;
    // NaN needs its own test, since clamp would pass it through.
    const double held = std::isnan(time) ? 0 : std::clamp(time, -kLimit, kLimit);
    const rt::LocalDateTime t = rt::LocalTime::breakdown(static_cast<std::int64_t>(held));
    const auto two = [](int value) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", value);
        return std::string(text);
    };
    return getLanguage("某月某日", two(t.month), two(t.day)) + " " + two(t.hour) + ":" + two(t.minute);
}

// 2 February 2024 gives 1012000 + 40 + 2 = 1012042.
double Util::getDatesByTimestate(double time) {
    const rt::LocalDateTime local = rt::LocalTime::breakdown(heldTimeMs(time));
    // A month spans at most 31 days (< 40) and a year at most 11 * 40 + 31
    // (< 500), so no two days share a number.
    return local.year * 500.0 + (local.month - 1) * 40.0 + local.day;
}

std::int32_t Util::tradeTimeToMoney(double milliseconds) {
    static const std::string key = "chanmian_time_unit";
    std::optional<double> unit;
    if (const TableReader* tables = TableReader::installed()) unit = tables->constValue(key);
    // Written as a negated comparison so that a NaN constant is refused too.
    if (!unit || !(*unit > 0)) throw std::runtime_error("constant " + key + " is missing or not above 0");
    // With a unit of 60, 61000 ms is 61 / 60 units and costs 2; exactly 60000 ms costs 1.
    const double units = std::ceil(milliseconds / 1000 / *unit);
    if (std::isnan(units)) return 0;
    // Held in 32 bits, as the price field is.
    return static_cast<std::int32_t>(std::clamp(units, -2147483648.0, 2147483647.0));
}

double Util::calcPayTime(double frames) {
    return frames / GlobalRef::FPS;
}

}  // namespace global
