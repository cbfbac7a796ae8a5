/*
 * Answers the event list, a timed tili claim and a once-a-day claim, and sets up the records
 * behind them. The two claims check their refusals first, then change the player's event record
 * and copy it into the reply. Time is read from the reply's own time stamp, so that must be set
 * before a handler runs. The list also refreshes the event games' fields, and addEventOps
 * registers the games' handlers beside these.
 */
#include "devserver/EventOps.h"

#include <algorithm>
#include <ctime>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/ServerClock.h"

namespace devserver {

namespace {

constexpr std::int32_t kMerchantEvent = 10;  // the collection event's switch id
constexpr double kDayMs = 24.0 * 3600 * 1000;

std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

msg::HuodongswitchS2C switchRecord(std::int32_t id, double start, double end) {
    msg::HuodongswitchS2C record;
    record.id = id;
    record.huodongFlag = 1;
    // Converting a negative double to an unsigned integer is undefined, so a time before the epoch
    // is held at 0.
    record.startTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(std::max(0.0, start)));
    record.endTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(std::max(0.0, end)));
    return record;
}

// The seconds of the day of the begin and the end minute of "HH:MM~HH:MM".
bool windowOf(const std::string& text, std::int32_t& begin, std::int32_t& end) {
    const auto tilde = text.find('~');
    if (tilde == std::string::npos) return false;
    const auto first = parseTimeOfDay(text.substr(0, tilde));
    const auto second = parseTimeOfDay(text.substr(tilde + 1));
    if (!first || !second) return false;
    begin = *first;
    end = *second;
    return true;
}

// Uses the server's local time zone, as the window texts do: 13:05:09 gives 46800 + 300 + 9 =
// 47109.
std::int32_t secondOfDay(std::uint64_t nowMs) {
    const std::time_t seconds = static_cast<std::time_t>(nowMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool sameLocalDay(std::uint64_t a, std::uint64_t b) {
    return localDayInstant(a, 0) == localDayInstant(b, 0);
}

// The row's prizes besides the copper, into the bag, the skills, the stable
// and the equipment.
void payRow(PlayerState& player, const CanbaiRow& row, msg::VossaS2CProto& reply) {
    grantItem(player, row.item, 1, reply);
    // A 0 in skill, pet or equip means the row has no such prize; a row may give several kinds at
    // once.
    if (row.skill > 0) grantSkill(player, row.skill, reply);
    if (row.pet > 0) grantPet(player, row.pet, reply);
    if (row.equip > 0) grantEquip(player, row.equip, reply);
}

const CanbaiRow* canbaiRow(const EventState& events, std::int32_t id) {
    const auto it = std::find_if(events.canbaiRows.begin(), events.canbaiRows.end(),
                                 [id](const CanbaiRow& row) { return row.id == id; });
    return it == events.canbaiRows.end() ? nullptr : &*it;
}

void eventList(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    // The windows stand still: a list asked again later answers the same ends.
    if (player.events.listTimeMs == 0) player.events.listTimeMs = nowOf(reply);
    const double now = static_cast<double>(player.events.listTimeMs);
    std::vector<msg::HuodongswitchS2C> switches;
    for (const std::int32_t id : player.events.runningEvents)
        switches.push_back(switchRecord(id, now - kDayMs, now + kDayMs));
    // Open, the event runs from a day ago to a day ahead; closed, it starts a day ahead and ends
    // three days ahead. The record is sent either way.
    const double start = player.merchantOpen ? now - kDayMs : now + kDayMs;
    switches.push_back(switchRecord(kMerchantEvent, start, start + 2 * kDayMs));
    reply.huodongswitchs = std::move(switches);
    syncEventGames(player.events);
    reply.huodongdetail = player.events.huodongdetail;
}

void lingqu(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    EventState& events = player.events;
    const int window = openClaimWindow(events, nowOf(reply));
    if (window == 0) {
        reply.retCode = kLingquTimeCode;
        return;
    }
    msg::HuodongS2C& record = events.huodong;
    // Each window has its own count, so using up the noon claims leaves the afternoon ones.
    const std::int32_t used =
        window == 1 ? record.linquNoonCount.value() : record.linquAfternoonCount.value();
    if (used >= events.lingquLimit) {
        reply.retCode = kLingquMaxCode;
        return;
    }
    msg::UserS2C& user = player.user;
    // A full player is refused before the count rises, so no claim is wasted.
    if (user.currentTili.value() >= user.tiliLimit.value()) {
        reply.retCode = kLingquFullCode;
        return;
    }
    // The sum is made in 64 bits so it cannot overflow, then capped at the limit: 100 plus 50
    // under a limit of 120 gives 120, and the surplus is lost.
    const std::int64_t tili = std::min<std::int64_t>(
        static_cast<std::int64_t>(user.currentTili.value()) + events.lingquTili, user.tiliLimit.value());
    user.currentTili = static_cast<std::int32_t>(tili);
    if (window == 1)
        record.linquNoonCount = used + 1;
    else
        record.linquAfternoonCount = used + 1;
    reply.huodong = record;
    reply.user.emplace().currentTili = user.currentTili;
}

void canbai(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    EventState& events = player.events;
    msg::HuodongS2C& record = events.huodong;
    const std::uint64_t now = nowOf(reply);
    const std::uint64_t last = record.canbaiTime.value().value();
    // A time of 0 means no claim yet, so it never counts as today.
    if (last != 0 && sameLocalDay(last, now)) {
        reply.retCode = kCanbaiDoneCode;
        return;
    }
    // May be null for an unknown id. The day is then still counted and stamped, but nothing is
    // granted.
    const CanbaiRow* row = canbaiRow(events, record.canbaiXid.value());
    // A row whose days were reached gives way to the next (the first after the last).
    if (row && record.canbaiDay.value() >= row->day) {
        // Takes the first row with a higher id, which relies on the rows standing in ascending id
        // order.
        const auto next = std::find_if(events.canbaiRows.begin(), events.canbaiRows.end(),
                                       [row](const CanbaiRow& r) { return r.id > row->id; });
        row = next != events.canbaiRows.end() ? &*next : &events.canbaiRows.front();
        record.canbaiXid = row->id;
        record.canbaiDay = 0;
    }
    // Counts days claimed, not days in a row, so a missed day loses nothing. With a three-day row,
    // the third claim reaches 3 and the fourth starts the next row at 1.
    record.canbaiDay = record.canbaiDay.value() + 1;
    record.canbaiTime = proto::UInt64::fromValue(now);
    if (row) {
        // The copper comes with every claim; the row's other prizes come once, on the claim that
        // reaches its day.
        grantMoney(player, row->rewardMoney, reply);
        if (record.canbaiDay.value() >= row->day) payRow(player, *row, reply);
    }
    reply.huodong = record;
    replyUser(reply).userMoney = player.user.userMoney;
}

}  // namespace

// The list fields start as "[]" so they read as empty lists, and the zero counts point at the
// first bet and a free first wheel spin.
msg::HuodongdetailS2C EventState::defaultDetail() {
    msg::HuodongdetailS2C detail;
    detail.levelRewardList = "[]";
    detail.chongzhiRewardList = "[]";
    detail.labaTimes = 0;
    detail.zhuanpanCost = 0;
    detail.choukaData = "[]";
    detail.guagualeCount = 0;
    return detail;
}

msg::HuodongS2C EventState::defaultHuodong() {
    msg::HuodongS2C record;
    record.linquNoonCount = 0;
    record.linquAfternoonCount = 0;
    record.canbaiXid = 1;
    record.canbaiDay = 0;
    record.canbaiTime = proto::UInt64::fromValue(0);
    return record;
}

// Returns 1 for noon, 2 for afternoon and 0 for neither. Where both match, noon wins, and a window
// text that does not parse counts as closed.
int openClaimWindow(const EventState& events, std::uint64_t nowMs) {
    const std::int32_t now = secondOfDay(nowMs);
    int window = 0;
    for (const auto& [number, text] :
         {std::pair{1, &events.noonWindow}, std::pair{2, &events.afternoonWindow}}) {
        std::int32_t begin = 0;
        std::int32_t end = 0;
        // Whole minutes count at both ends: 12:00~14:00 is open from second 43200 up to but not
        // including 50460, so 14:00:59 still claims. Begin must not lie after end, as no time
        // would match.
        if (window == 0 && windowOf(*text, begin, end) && now >= begin - begin % 60 &&
            now < end - end % 60 + 60)
            window = number;
    }
    return window;
}

void addEventsChapterState(PlayerState& player) {
    // The hub's two pages always listed; a later chapter switches its own events on.
    player.events.runningEvents.clear();
    // Leaves room below the limit, so a claim is not refused as full; a limit under 60 gives 0.
    player.user.currentTili = std::max(0, player.user.tiliLimit.value() - 60);
    msg::HuodongS2C& record = player.events.huodong;
    record = EventState::defaultHuodong();
    record.canbaiXid = 1;
    // The reset above left the claim time at 0, so a claim is open at once and brings the count to
    // 3.
    record.canbaiDay = 2;
}

void addEventOps(GameServer& server) {
    server.setOp("GetHuodongListHandler", eventList);
    server.setOp("Lingquhandler", lingqu);
    server.setOp("CanBaihandler", canbai);
    addEventGameOps(server);
}

}  // namespace devserver
