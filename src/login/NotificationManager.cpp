/*
 * Turns the push table into notifications through LocalNtHelper and takes them back by id.
 * Starting runs a stop first, so calling it again replaces the reminders. Both directions read the
 * table afresh and do nothing when it is empty.
 */
#include "login/NotificationManager.h"

#include <algorithm>
#include <memory>

#include "login/LocalNtHelper.h"
#include "login/NotificationObj.h"
#include "runtime/LocalTime.h"
#include "runtime/Runtime.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemRules.h"

namespace login {

namespace {
std::unique_ptr<NotificationManager>& slot() {
    static std::unique_ptr<NotificationManager> manager;
    return manager;
}
}  // namespace

NotificationManager& NotificationManager::instance() {
    if (!slot()) slot().reset(new NotificationManager());
    return *slot();
}

void NotificationManager::reset() {
    slot().reset();
}

NotificationManager::TimeOfDay NotificationManager::analysisTime(std::string_view text) {
    const xmldata::TimeOfDay at = xmldata::pushTimeOfDay(text);
    return {at.hour, at.minute, at.second};
}

void NotificationManager::startPush() {
    stopPush();
    const auto rows = *xmldata::XMLDataManager::Node_pushArray;
    if (rows.empty()) return;
    // One reading of the clock serves the whole loop, so all rows fall on the same day even when
    // midnight passes meanwhile.
    const std::int64_t now = rt::epochMillis();
    const int millisecond = rt::LocalTime::breakdown(now).millisecond;
    NotificationObj record;
    LocalNtHelper& helper = LocalNtHelper::instance();
    for (const auto& row : rows) {
        const TimeOfDay at = analysisTime(row->time);
        record.id = row->id;
        record.body = row->language;
        // The moment may already be past: at 15:00 a row for 12:00:00 gets a time three hours ago
        // and is handed on as it is.
        record.time = static_cast<double>(
            rt::LocalTime::timeOfDayOn(now, at.hours, at.minutes, at.seconds, millisecond));
        helper.registerCircNotification(record, OffsetTime);
    }
}

void NotificationManager::stopPush() {
    const auto rows = *xmldata::XMLDataManager::Node_pushArray;
    if (rows.empty()) return;
    int largest = rows.front()->id;
    for (const auto& row : rows) largest = std::max(largest, row->id);
    LocalNtHelper& helper = LocalNtHelper::instance();
    // With ids 3 and 20000 the sweep withdraws 0 to 10000 one by one, gaps included, and the
    // second loop then withdraws 20000 alone.
    const int sweep = std::min(largest, kMaxWithdrawSweep);
    for (int id = 0; id <= sweep; ++id) helper.unregisterNotification(id);
    for (const auto& row : rows)
        if (row->id > sweep) helper.unregisterNotification(row->id);
}

}  // namespace login
