// A daily window of the constant table: two local times of day joined by
// "~", each an hour and a minute joined by ":" ("20:00~21:00"), and where
// the server clock stands against it in the device's time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace xmldata {

enum class TimeWindowState { NotBegun, Open, Ended };

struct TimeWindow {
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;

    // Nothing for a text without both times of day.
    static std::optional<TimeWindow> parse(std::string_view desc);

    // Ended once past the end minute (the end minute itself still counts),
    // else open from the start minute on, else not begun. A window that
    // crosses midnight therefore never opens.
    TimeWindowState stateAt(int hour, int minute) const;
    // The server time (ms since the epoch) read as hour and minute of the
    // device's local time zone.
    TimeWindowState stateAt(std::int64_t serverMs) const;

    // A desc that is not a window never opens.
    static TimeWindowState stateOf(std::string_view desc, std::int64_t serverMs);
};

}  // namespace xmldata
