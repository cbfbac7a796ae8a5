// Local calendar view of epoch milliseconds: breakdown into date and time of
// day in the device's time zone, composition back, and calendar-day tests.
//
// The zone is the process's (TZ); setTimeZone fixes it by name, so tests that
// read local dates pin the zone they expect. Milliseconds are kept exactly:
// breakdown and compose of the same zone round-trip.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 (January) .. 12
    int day = 1;    // day of the month, 1 .. 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;  // 0 (Sunday) .. 6; only filled by breakdown
};

class LocalTime {
public:
    LocalTime() = delete;

    // The local date and time of an instant.
    static LocalDateTime breakdown(std::int64_t epochMs);

    // The instant of a local date and time; fields out of range carry over
    // (month 13 is January of the next year, second -1 the last second of the
    // minute before). weekday is ignored. In a daylight-saving gap or overlap
    // the C library's choice holds.
    static std::int64_t compose(const LocalDateTime& local);

    // The instant of hour:minute:second.millisecond on the local calendar day
    // of epochMs.
    static std::int64_t timeOfDayOn(std::int64_t epochMs, int hour, int minute, int second,
                                    int millisecond = 0);

    // True when both instants fall on the same local calendar day.
    static bool sameLocalDay(std::int64_t aMs, std::int64_t bMs);

    // Fixes the zone by TZ name ("Asia/Shanghai", "UTC", "CET-1CEST,M3.5.0,M10.5.0/3").
    static void setTimeZone(const std::string& tzName);
    // Goes back to the zone the process started with.
    static void restoreTimeZone();
};

}  // namespace rt
