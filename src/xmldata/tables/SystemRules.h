// What the readers of the system tables make of their rows: the login's
// server list, a random player name, the daily reminders, the contact
// number of a channel's server and the text of a server notice.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "global/ServerData.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/SystemTables.h"

namespace xmldata {

// The newest open zone id of the union login ("lastopen"): its text read as
// an integer; 0 when absent, empty or not a number.
int maxServerIdOf(const std::optional<std::string>& lastopen);

// The servers the login screens offer, newest first. The rows are walked in
// file order: a row above the newest open id is left out, and so is a row
// whose show flag for the running system is 0 or less (unless the server
// control is ignored); every other row is listed, full below the newest open
// id and new at it. The list is then reversed, so the last listed row leads.
std::vector<global::ServerData> buildServerList(const RowList<Node_serverlist>& rows, int maxServerId,
                                                bool onIos, bool ignoreServerControl);

// The lengths of the runs of first and last name parts: the rows from the
// first up to, not including, the first with an empty `name1` (`name3`).
struct NamePartCounts {
    int first = 0;
    int middle = 0;  // every row
    int last = 0;
};
NamePartCounts namePartCounts(const RowList<Node_name>& rows);

// One draw of a row number from 1 to count: the rounded-up product of a
// fraction in [0, 1) and the count, at least 1.
int drawRowNumber(double fraction, int count);

// A random name: a `name1`, a `name2` (left out when it is the text "null")
// and a `name3`, each from a row drawn by number, joined without separators.
// `random` gives fractions in [0, 1), three per name. A drawn number without
// a row adds nothing.
std::string randomName(const RowIndex<Node_name, int>& rows, const NamePartCounts& counts,
                       const std::function<double()>& random);

// A reminder's local time of day from its `time`: hours, minutes and seconds
// joined by ":", missing minutes or seconds 0 ("20" is 20:00:00).
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const TimeOfDay&) const = default;
};
TimeOfDay pushTimeOfDay(std::string_view time);

// The daily reminders as the notification service applies them: first the
// ids 0 to `withdrawUpTo` are withdrawn (the highest id of the rows, -1
// without rows), then, when reminders are on, each row is registered at its
// time on the local day of `nowMs`, repeating every day.
struct PushReminder {
    int id = 0;
    std::int64_t fireMs = 0;
    std::string text;
    bool operator==(const PushReminder&) const = default;
};
struct PushSchedule {
    static constexpr std::int64_t kRepeatSeconds = 24 * 60 * 60;
    int withdrawUpTo = -1;
    std::vector<PushReminder> reminders;
};
PushSchedule pushSchedule(const RowList<Node_push>& rows, std::int64_t nowMs);

// The contact group number of a channel's server: walking the rows in file
// order and counting those tagged with the platform name, the row at which
// the count reaches the server id, its `qq` without its first "qq". Without
// such a row: the platform name, "/", the server id and "/缺失qq".
std::string contactNumber(const RowList<Node_qq>& rows, const std::string& platformName, int serverId);

// The template id of the contact-group notice and of the update-welfare
// notice, and the `type` of the notices shown when the server sends none.
inline constexpr int kNoticeContactGroup = 5;
inline constexpr int kNoticeUpdateWelfare = 6;
inline constexpr int kNoticeFixedType = 2;

// An instant as a notice shows it: "YYYY.MM.DD HH:MM:SS" in local time.
std::string noticeTime(std::int64_t epochMs);

// What a server notice needs beside its template: card names by id (nothing
// for an id without a card), the player's contact number and whether the
// contact-group switch is on.
struct NoticeContext {
    std::function<std::optional<std::string>(int cardId)> cardName;
    std::string contactNumber;
    bool contactGroupOn = false;
    // How a filled value (an argument or the contact number) is written into
    // the template, such as escaped for markup; as it stands when empty.
    std::function<std::string(const std::string&)> escape;
};

// The text of a notice record: the template's `desc` with, for each argument
// n (from 1), the first "#V<n>#" replaced by the argument converted by the
// kind at its position in `param`: "card" the card's name, "time" the
// milliseconds as noticeTime, anything else (or no kind) as it stands. A
// "card" without a row keeps the argument. The contact-group notice then has
// every "{0}" filled with the contact number, and is empty while its switch
// is off. `args` is the record's JSON array; anything else is no argument.
std::string noticeText(const Node_xitonggonggao& notice, std::string_view args, const NoticeContext& context);

// The ids of the notices shown when the server sends none: every template of
// type 2 in file order, the update-welfare notice only while its switch is on.
std::vector<int> fixedNoticeIds(const RowList<Node_xitonggonggao>& rows, bool updateWelfareOn);

}  // namespace xmldata
