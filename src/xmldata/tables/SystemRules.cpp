/*
 * Turns rows of the system tables into ready values: the server list, random names, reminders,
 * contact numbers and notice texts. Callers supply whatever varies, such as the clock, the random
 * source, the platform and the name lookup, so no function here keeps state between calls. Random
 * names take two steps, since the counts from namePartCounts must be passed on to randomName.
 * Input that cannot be read mostly falls back to a default or to its raw text instead of stopping
 * the work.
 */
#include "xmldata/tables/SystemRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "global/HeldNumber.h"
#include "runtime/JsonValue.h"
#include "runtime/LocalTime.h"
#include "xmldata/FieldValue.h"

namespace xmldata {

// Without a value the limit is 0, which makes buildServerList drop each row with a positive id.
int maxServerIdOf(const std::optional<std::string>& lastopen) {
    return lastopen ? intField(*lastopen) : 0;
}

std::vector<global::ServerData> buildServerList(const RowList<Node_serverlist>& rows, int maxServerId,
                                                bool onIos, bool ignoreServerControl) {
    std::vector<global::ServerData> list;
    for (const auto& row : rows) {
        if (row->id > maxServerId) continue;
        // ignoreServerControl lifts only the platform's show flag; the id limit above still holds.
        if (!ignoreServerControl && (onIos ? row->show_flag_ios : row->show_flag_android) <= 0) continue;
        // With a limit of 5, servers 1 to 4 become Status_Baoman and server 5 Status_Xinkai. If
        // row 5 is hidden, no entry gets Status_Xinkai.
        list.push_back(
            {row->id, row->name,
             row->id < maxServerId ? global::ServerData::Status_Baoman : global::ServerData::Status_Xinkai,
             row->serverUrl});
    }
    // Puts the last row of the file first. This is no sort by id, so the order shown depends on
    // the file.
    std::reverse(list.begin(), list.end());
    return list;
}

NamePartCounts namePartCounts(const RowList<Node_name>& rows) {
    NamePartCounts counts;
    counts.middle = static_cast<int>(rows.size());
    // Counts filled cells from the top and stops at the first empty one, so names below a gap are
    // never drawn. It reads counts.middle, which must be set before it runs.
    auto run = [&](std::string Node_name::*part) {
        int n = 0;
        while (n < counts.middle && !((*rows[static_cast<std::size_t>(n)]).*part).empty()) ++n;
        return n;
    };
    counts.first = run(&Node_name::name1);
    counts.last = run(&Node_name::name3);
    return counts;
}

int drawRowNumber(double fraction, int count) {
    // With 8 rows, 0.25 gives row 2 and 0.26 gives row 3. A fraction of 0 would give row 0, so the
    // result is raised to 1, as it is for a count of 0.
    return std::max(1, static_cast<int>(std::ceil(fraction * count)));
}

std::string randomName(const RowIndex<Node_name, int>& rows, const NamePartCounts& counts,
                       const std::function<double()>& random) {
    // The drawn number is looked up as a row id although the counts come from positions, so ids
    // should run from 1 without gaps. An id not found gives an empty part.
    auto part = [&](int count, std::string Node_name::*field) -> std::string {
        int number = drawRowNumber(random(), count);
        auto it = rows.find(number);
        return it == rows.end() ? std::string() : (*it->second).*field;
    };
    std::string name = part(counts.first, &Node_name::name1);
    std::string middle = part(counts.middle, &Node_name::name2);
    // A middle cell holding the text "null" stands for a name without a middle part.
    if (middle != "null") name += middle;
    return name + part(counts.last, &Node_name::name3);
}

TimeOfDay pushTimeOfDay(std::string_view time) {
    int parts[3] = {0, 0, 0};
    for (int& part : parts) {
        std::size_t colon = time.find(':');
        part = intField(time.substr(0, colon));
        // Leaves the remaining parts at 0, so "8:30" gives 8, 30, 0. The loop must end before the
        // removal below: npos + 1 wraps to 0, nothing would be removed and the last part would be
        // read again.
        if (colon == std::string_view::npos) break;
        time.remove_prefix(colon + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

PushSchedule pushSchedule(const RowList<Node_push>& rows, std::int64_t nowMs) {
    PushSchedule schedule;
    for (const auto& row : rows) {
        // Every id the table holds is withdrawn, whatever the rows' order, so
        // no reminder of an earlier start stays registered twice.
        schedule.withdrawUpTo = std::max(schedule.withdrawUpTo, row->id);
        TimeOfDay at = pushTimeOfDay(row->time);
        // Each row gives a reminder on the day taken from nowMs; whether that time has already
        // passed is not checked here.
        schedule.reminders.push_back(
            {row->id, rt::LocalTime::timeOfDayOn(nowMs, at.hour, at.minute, at.second), row->language});
    }
    return schedule;
}

std::string contactNumber(const RowList<Node_qq>& rows, const std::string& platformName, int serverId) {
    int count = 0;
    for (const auto& row : rows) {
        // The count rises only on rows of this platform, so serverId 2 means its second row in
        // file order, not a row id. A serverId of 0 or less matches none and ends in the fallback
        // text.
        if (row->tag != platformName || ++count != serverId) continue;
        std::string number = row->qq;
        std::size_t qq = number.find("qq");
        if (qq != std::string::npos) number.erase(qq, 2);
        return number;
    }
    return platformName + "/" + std::to_string(serverId) + "/缺失qq";
}

std::string noticeTime(std::int64_t epochMs) {
    rt::LocalDateTime t = rt::LocalTime::breakdown(epochMs);
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

namespace {

// A string is taken as it is, because dumping it as JSON would put quotes around it.
std::string asText(const rt::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return rt::dumpJson(value);
}

// One argument in the form its kind gives it.
std::string convertArgument(const rt::Json& value, const std::string& kind, const NoticeContext& context) {
    // An argument that is not a number, a missing lookup or an unknown card falls through to the
    // plain text below.
    if (kind == "card") {
        std::optional<double> id = rt::looseNumber(value);
        if (id && context.cardName)
            if (std::optional<std::string> name = context.cardName(toInt32(*id))) return *name;
    } else if (kind == "time") {
        if (std::optional<double> ms = rt::looseNumber(value)) return noticeTime(global::heldTimeMs(*ms));
    }
    return asText(value);
}

void replaceFirst(std::string& text, const std::string& marker, const std::string& value) {
    std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
}

void replaceAll(std::string& text, const std::string& marker, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the marker cannot
    // loop forever.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

}  // namespace

std::string noticeText(const Node_xitonggonggao& notice, std::string_view args,
                       const NoticeContext& context) {
    std::string text = notice.desc;
    rt::JsonParseResult values = rt::parseJson(args);
    rt::JsonParseResult kinds = rt::parseJson(notice.param);
    // If the arguments are not a JSON array, the markers stay in the text.
    if (values && values.value->is_array()) {
        const rt::Json& list = *values.value;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string kind;
            // Kinds pair with arguments by position. A missing or non-string kind stays empty, and
            // the argument is then shown as plain text.
            if (kinds && kinds.value->is_array() && i < kinds.value->size() && (*kinds.value)[i].is_string())
                kind = (*kinds.value)[i].get<std::string>();
            std::string value = convertArgument(list[i], kind, context);
            // Escaping comes after conversion so that card names and dates are covered too; the
            // notice's own text is not escaped.
            if (context.escape) value = context.escape(value);
            // Markers count from 1, so list[0] fills "#V1#", and only its first occurrence.
            replaceFirst(text, "#V" + std::to_string(i + 1) + "#", value);
        }
    }
    if (notice.id == kNoticeContactGroup) {
        replaceAll(text, "{0}",
                   context.escape ? context.escape(context.contactNumber) : context.contactNumber);
        // With the contact group off this notice becomes empty, whatever was filled in before.
        if (!context.contactGroupOn) text.clear();
    }
    return text;
}

// Keeps the file order; the flag affects only the row with id kNoticeUpdateWelfare.
std::vector<int> fixedNoticeIds(const RowList<Node_xitonggonggao>& rows, bool updateWelfareOn) {
    std::vector<int> ids;
    for (const auto& row : rows)
        if (row->type == kNoticeFixedType && (updateWelfareOn || row->id != kNoticeUpdateWelfare))
            ids.push_back(row->id);
    return ids;
}

}  // namespace xmldata
