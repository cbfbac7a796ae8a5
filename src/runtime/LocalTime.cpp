/*
 * Converts between epoch milliseconds and local date fields through the C library, and switches
 * the process's TZ. The library counts whole seconds, so breakdown() and compose() split the
 * milliseconds off and put them back. A zone change affects every later conversion.
 */
#include "runtime/LocalTime.h"

#include <cstdlib>
#include <ctime>
#include <optional>

namespace rt {

namespace {

// Floor division, so that instants before 1970 split into the right second.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates toward zero: -1500 / 1000 is -1, corrected here to -2, which leaves
    // breakdown() a millisecond of 500 rather than -500.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

struct StartZone {
    bool captured = false;
    std::optional<std::string> tz;
};

StartZone& startZone() {
    static StartZone zone;
    return zone;
}

// Must run before TZ is first overwritten. Later calls do nothing, so a zone set by setTimeZone()
// is never taken for the starting one.
void captureStartZone() {
    StartZone& z = startZone();
    if (z.captured) return;
    z.captured = true;
    // With TZ unset, tz stays empty and restoreTimeZone() removes the variable instead of setting
    // it.
    if (const char* tz = std::getenv("TZ")) z.tz = tz;
}

}  // namespace

LocalDateTime LocalTime::breakdown(std::int64_t epochMs) {
    std::int64_t seconds = floorDiv(epochMs, 1000);
    auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime local;
    local.year = tm.tm_year + 1900;
    local.month = tm.tm_mon + 1;
    local.day = tm.tm_mday;
    local.hour = tm.tm_hour;
    local.minute = tm.tm_min;
    local.second = tm.tm_sec;
    local.millisecond = static_cast<int>(epochMs - seconds * 1000);
    local.weekday = tm.tm_wday;
    return local;
}

std::int64_t LocalTime::compose(const LocalDateTime& local) {
    // Carry the milliseconds into seconds first; mktime normalises the rest.
    std::int64_t extraSeconds = floorDiv(local.millisecond, 1000);
    int ms = static_cast<int>(local.millisecond - extraSeconds * 1000);
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    // Second 0 with millisecond -1 becomes second -1 and millisecond 999, which mktime carries
    // into the minute before.
    tm.tm_sec = static_cast<int>(local.second + extraSeconds);
    // A negative value makes mktime work out itself whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    return static_cast<std::int64_t>(t) * 1000 + ms;
}

std::int64_t LocalTime::timeOfDayOn(std::int64_t epochMs, int hour, int minute, int second, int millisecond) {
    LocalDateTime local = breakdown(epochMs);
    local.hour = hour;
    local.minute = minute;
    local.second = second;
    local.millisecond = millisecond;
    return compose(local);
}

bool LocalTime::sameLocalDay(std::int64_t aMs, std::int64_t bMs) {
    LocalDateTime a = breakdown(aMs);
    LocalDateTime b = breakdown(bMs);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

void LocalTime::setTimeZone(const std::string& tzName) {
    captureStartZone();
    setenv("TZ", tzName.c_str(), 1);
    // localtime_r need not reread TZ by itself, so the change is made effective here.
    tzset();
}

void LocalTime::restoreTimeZone() {
    captureStartZone();
    const StartZone& z = startZone();
    if (z.tz)
        setenv("TZ", z.tz->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace rt
