// The daily reminders: one repeating local notification per row of the push
// table, at the row's time of day with the row's text, switched by the
// player's push setting.
#pragma once

#include <string_view>

namespace login {

class NotificationManager {
public:
    // The repeat period of the reminders: one day in seconds.
    static constexpr int OffsetTime = 24 * 60 * 60;
    // The ids below which every id is withdrawn one by one; a table whose ids
    // go beyond it has its larger ids withdrawn row by row, so that a
    // damaged table cannot stall the client with billions of calls.
    static constexpr int kMaxWithdrawSweep = 10000;

    struct TimeOfDay {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        bool operator==(const TimeOfDay&) const = default;
    };

    static NotificationManager& instance();
    static void reset();

    // Withdraws the reminders, then registers every row of the push table,
    // in file order, for its time of day today (the milliseconds those of
    // now), repeating every OffsetTime seconds. One record serves every row.
    void startPush();
    // Withdraws every id from 0 up to the largest id of the push table; an
    // empty table withdraws nothing.
    void stopPush();

    // "h:m:s" read part by part; a missing or non-numeric part counts 0.
    static TimeOfDay analysisTime(std::string_view text);

private:
    NotificationManager() = default;
};

}  // namespace login
