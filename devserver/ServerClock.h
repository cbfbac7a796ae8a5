// The devserver's time of day: "HH:MM[:SS]" texts, the instants of a local
// calendar day, and a clock that starts at a chosen local time of today (so
// that a walk meets a daily window open), or at that time of a later day
// once an earlier clock has passed it, and then runs with the system clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace devserver {

// The second of the day of "HH:MM" or "HH:MM:SS" (hours 0-23, minutes and
// seconds 0-59, digits only); nullopt for anything else.
std::optional<std::int32_t> parseTimeOfDay(std::string_view text);

// The instant (ms) at the second of the day on the local calendar day of nowMs.
std::uint64_t localDayInstant(std::uint64_t nowMs, std::int32_t secondOfDay);
// The local day of the week of an instant (0 Sunday to 6 Saturday).
std::int32_t weekdayOf(std::uint64_t nowMs);

// A clock whose first reading is the local time secondOfDay of the day of
// system()'s first reading, or, where that is before `notBefore`, the first
// instant at that time of day not before it (the same day's or the next
// day's: a clock set anew never runs back behind the times already sent,
// and still meets its daily windows), and which then advances as system()
// does. With a weekday (0 Sunday to 6 Saturday), the first such day that
// falls on it.
std::function<std::uint64_t()> clockStartingAt(std::int32_t secondOfDay,
                                               std::function<std::uint64_t()> system,
                                               std::uint64_t notBefore = 0, std::int32_t weekday = -1);

}  // namespace devserver
