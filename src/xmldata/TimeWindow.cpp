/*
 * Reads a window text into hours and minutes and compares a clock reading with them. parse splits
 * at the first "~" and hands both halves to parseTimeOfDay; one bad half voids the whole window.
 * stateOf parses on every call and, through the server-time overload, ends in the hour-and-minute
 * comparison.
 */
#include "xmldata/TimeWindow.h"

#include <cmath>

#include "runtime/LocalTime.h"
#include "xmldata/FieldValue.h"

namespace xmldata {

namespace {

// "hh:mm" as two integers (cut toward zero, blanks allowed).
bool parseTimeOfDay(std::string_view text, int& hour, int& minute) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    const double h = toNumber(text.substr(0, colon));
    const double m = toNumber(text.substr(colon + 1));
    // An empty side is refused explicitly, so ":30" fails whatever number toNumber gives for an
    // empty text.
    if (std::isnan(h) || std::isnan(m) || text.substr(0, colon).empty() || text.substr(colon + 1).empty())
        return false;
    hour = toInt32(h);
    minute = toInt32(m);
    return true;
}

}  // namespace

std::optional<TimeWindow> TimeWindow::parse(std::string_view desc) {
    const std::size_t tilde = desc.find('~');
    if (tilde == std::string_view::npos) return std::nullopt;
    TimeWindow window;
    if (!parseTimeOfDay(desc.substr(0, tilde), window.startHour, window.startMinute) ||
        !parseTimeOfDay(desc.substr(tilde + 1), window.endHour, window.endMinute))
        return std::nullopt;
    return window;
}

TimeWindowState TimeWindow::stateAt(int hour, int minute) const {
    // The end is tested first: for "22:00~02:00", 23:00 is Ended because 23 > 2, and 01:00 is
    // NotBegun because 1 < 22.
    if (hour > endHour || (hour == endHour && minute > endMinute)) return TimeWindowState::Ended;
    if (hour > startHour || (hour == startHour && minute >= startMinute)) return TimeWindowState::Open;
    return TimeWindowState::NotBegun;
}

TimeWindowState TimeWindow::stateAt(std::int64_t serverMs) const {
    const rt::LocalDateTime local = rt::LocalTime::breakdown(serverMs);
    return stateAt(local.hour, local.minute);
}

TimeWindowState TimeWindow::stateOf(std::string_view desc, std::int64_t serverMs) {
    auto window = parse(desc);
    return window ? window->stateAt(serverMs) : TimeWindowState::NotBegun;
}

}  // namespace xmldata
