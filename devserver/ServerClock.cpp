/*
 * Turns clock texts into seconds of the day, places such a second on a local calendar day, and
 * builds a shifted clock from the result. Calendar work goes through localtime_r and mktime, so
 * every answer depends on the process's time zone. Instants are in milliseconds, times of day in
 * seconds.
 */
#include "devserver/ServerClock.h"

#include <charconv>
#include <ctime>
#include <utility>

namespace devserver {

namespace {

// A field of one or two digits within [0, max].
bool field(std::string_view text, std::int32_t max, std::int32_t& out) {
    // At most two characters are accepted, so the number cannot overflow; the end check then
    // refuses leftovers such as "1x".
    if (text.empty() || text.size() > 2) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && out >= 0 && out <= max;
}

}  // namespace

std::optional<std::int32_t> parseTimeOfDay(std::string_view text) {
    std::int32_t parts[3] = {0, 0, 0};
    const std::int32_t limits[3] = {23, 59, 59};
    int count = 0;
    while (true) {
        const auto colon = text.find(':');
        // The count test comes first because it guards the array indexes against a fourth field.
        // Without a colon, substr takes all the remaining text; a trailing colon leaves an empty
        // field, which is refused.
        if (count == 3 || !field(text.substr(0, colon), limits[count], parts[count])) return std::nullopt;
        ++count;
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    if (count < 2) return std::nullopt;
    // "7:05" gives 7 * 3600 + 5 * 60 = 25500, with the seconds left at 0.
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::int32_t weekdayOf(std::uint64_t nowMs) {
    const std::time_t seconds = static_cast<std::time_t>(nowMs / 1000);
    std::tm day{};
    localtime_r(&seconds, &day);
    return day.tm_wday;
}

std::uint64_t localDayInstant(std::uint64_t nowMs, std::int32_t secondOfDay) {
    const std::time_t seconds = static_cast<std::time_t>(nowMs / 1000);
    std::tm day{};
    localtime_r(&seconds, &day);
    // Second 45000 becomes 12:30:00. The milliseconds of nowMs are dropped, so the result is a
    // whole second.
    day.tm_hour = secondOfDay / 3600;
    day.tm_min = secondOfDay / 60 % 60;
    day.tm_sec = secondOfDay % 60;
    // Makes mktime work out daylight saving for the new time of day instead of keeping the setting
    // that held at nowMs.
    day.tm_isdst = -1;
    return static_cast<std::uint64_t>(std::mktime(&day)) * 1000;
}

std::function<std::uint64_t()> clockStartingAt(std::int32_t secondOfDay,
                                               std::function<std::uint64_t()> system, std::uint64_t notBefore,
                                               std::int32_t weekday) {
    constexpr std::uint64_t kDayMs = 24ull * 3600 * 1000;
    // Read once before system is moved into the clock; both the starting day and the elapsed time
    // are measured from this reading.
    const std::uint64_t first = system();
    std::uint64_t start = localDayInstant(first, secondOfDay);
    if (start < notBefore) {
        // That time of day on the day of notBefore, or of the day after.
        start = localDayInstant(notBefore, secondOfDay);
        // If 12:30 is asked for and notBefore is 15:00, 12:30 of that day is still too early, so
        // the next day's is taken.
        if (start < notBefore) start = localDayInstant(notBefore + kDayMs, secondOfDay);
    }
    // Then the first of those days that falls on the weekday asked for.
    for (int day = 0; weekday >= 0 && day < 7 && weekdayOf(start) != weekday; ++day)
        start = localDayInstant(start + kDayMs, secondOfDay);
    // Only the time elapsed since creation is added: if system() read 1000 then and reads 1500
    // now, the clock gives start + 500.
    return [system = std::move(system), first, start] { return start + (system() - first); };
}

}  // namespace devserver
