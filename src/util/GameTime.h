// A duration in milliseconds split into whole hours, minutes and seconds,
// with the fixed-width texts that the client's countdowns show.
#pragma once

#include <cstdint>
#include <string>

namespace util {

class GameTime {
public:
    explicit GameTime(double miliSeconds = 0) { setMiliSeconds(miliSeconds); }

    // Cuts to whole seconds toward zero, then splits; a negative duration
    // gives parts that are 0 or negative. A duration whose hours or days do
    // not fit 32 bits is held at the largest that do (sign kept); one that is
    // not finite counts as 0.
    GameTime& setMiliSeconds(double miliSeconds);
    double miliSecond() const { return _miliSecond; }

    // Whole days of the duration.
    std::int32_t day() const;

    // hh:mm when there are hours, else mm:ss.
    std::string toString2() const;
    // hh:mm:ss.
    std::string toString3() const;
    // The language text "时间天" with the days when there is one, else toString3().
    std::string toStringDayOrTime() const;
    // "时间天" with the days, "时间小时" with the hours of the last day and
    // "时间分" with the minutes, joined; toString3() below a day.
    std::string toStringDHMOrHMS() const;

    std::int32_t h = 0;  // whole hours, not wrapped at a day
    std::int32_t m = 0;  // minutes of the hour
    std::int32_t s = 0;  // seconds of the minute
    double seconds = 0;  // whole seconds
    double _miliSecond = 0;

    // At least two digits: a zero before 0..9, the sign before the digits.
    static std::string twoDigits(std::int64_t value);
};

}  // namespace util
