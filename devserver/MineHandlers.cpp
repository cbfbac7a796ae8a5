/*
 * Answers the mine requests from the player state: who holds which mine, what a hold has produced
 * and when the player may fight again. The handlers that act on a mine read the time from the
 * reply, settle holds that have no start yet, look up the mine's row and its hold, and make their
 * refusals before money or holders change. They end in putField, which lists the holds of that
 * mine's area together with the cooldown. The log goes its own way through putLog, which dates its
 * entries once. The mine rows come from a table read once; the rest lives in PlayerState.
 */
#include "devserver/MineHandlers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/BattleHandlers.h"
#include "devserver/BattleSides.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/LineupOps.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

// One row of the dev data's mine table.
struct MineRow {
    std::int32_t id = 0;
    // Money made in each whole settlement period.
    std::int32_t chanliang = 0;
    // The id of the main mine this one belongs to; 0 or less for none.
    std::int32_t zhu = 0;
    // The lowest VIP level that may occupy the mine or attach to it.
    std::int32_t vipLimit = 0;
    // The area the mine is listed under; putField matches on it.
    std::int32_t type = 0;
    bool hasAssistants = false;
};

// The table is read on the first call and kept for the life of the process, so pointers into it
// stay valid across requests, and a change to the file shows only after a restart. If two rows
// share an id, the later one wins.
const std::map<std::int32_t, MineRow>& mineRows() {
    static const std::map<std::int32_t, MineRow> rows = [] {
        std::map<std::int32_t, MineRow> out;
        for (const DevRow& row : readDevRows(defaultDevdataSource() / "jinkuang.xml")) {
            MineRow mine;
            mine.id = rowNumber(row, "id");
            mine.chanliang = rowNumber(row, "chanliang");
            mine.zhu = rowNumber(row, "zhu");
            mine.vipLimit = rowNumber(row, "vip_limit");
            mine.type = rowNumber(row, "type");
            const auto fushu = row.find("fushu");
            // One digit anywhere in the text counts as having assistants; a missing column, an
            // empty text or one of separators alone gives false.
            mine.hasAssistants =
                fushu != row.end() && fushu->second.find_first_of("0123456789") != std::string::npos;
            out[mine.id] = mine;
        }
        return out;
    }();
    return rows;
}

// Null for an id without a row. Callers have to check, since ids come from requests and from
// stored holds.
const MineRow* mineRow(std::int32_t id) {
    const auto found = mineRows().find(id);
    return found == mineRows().end() ? nullptr : &found->second;
}

// Both tests are needed: a row that names a main but has assistants of its own is not treated as
// an assistant.
bool isAssistant(const MineRow& row) {
    return row.zhu > 0 && !row.hasAssistants;
}

// Sets the result code and leaves the rest of the reply alone, so targetKuang can send a filled
// detail along with a refusal. Handlers use it as their return statement.
void refuse(msg::VossaS2CProto& reply, std::int32_t code) {
    reply.retCode = code;
}

// The reply's stamp, in milliseconds, is the clock for the whole request, so it must be set before
// a handler runs.
std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

// Holds of a starting state get their start from the first clock reading.
void settleHolds(PlayerState& player, std::uint64_t now) {
    // A start of 0 marks a hold as not yet settled, so the fallback is 1 and not 0. With now at
    // 9,000,000 and 10,800,000 ms held, the unsigned subtraction would wrap; the hold starts at 1
    // instead, and later calls leave it alone. This has to run before produced, which would
    // otherwise count from time 0.
    for (MineHold& hold : player.mineHolds)
        if (hold.occupiedAt == 0) hold.occupiedAt = now > hold.heldForMs ? now - hold.heldForMs : 1;
}

// Null means the mine is free. The pointer leads into mineHolds, so take or an erase invalidates
// it.
MineHold* holdOf(PlayerState& player, std::int32_t mine) {
    const auto found = std::find_if(player.mineHolds.begin(), player.mineHolds.end(),
                                    [mine](const MineHold& h) { return h.mine == mine; });
    return found == player.mineHolds.end() ? nullptr : &*found;
}

// The money a hold has made: the output per whole settlement period, in 64 bits held to 32.
std::int32_t produced(const PlayerState& player, const MineHold& hold, std::uint64_t now) {
    const MineRow* row = mineRow(hold.mine);
    // The last test also keeps the unsigned subtraction below from wrapping.
    if (!row || player.minePeriodSeconds <= 0 || now <= hold.occupiedAt) return 0;
    // Both divisions drop the remainder: 2 h 5 min is 7500 s, which at a period of 3600 s makes 2
    // periods, and the 5 minutes pay nothing yet.
    const std::int64_t periods =
        static_cast<std::int64_t>((now - hold.occupiedAt) / 1000) / player.minePeriodSeconds;
    return static_cast<std::int32_t>(std::min<std::int64_t>(periods * row->chanliang, INT32_MAX));
}

struct Holder {
    std::string name;
    std::int32_t level = 0;
    std::string kapais = "{}";
};

// A line-up text of card kinds by slot, slots ascending.
std::string kapaisOf(std::vector<std::pair<std::int32_t, std::int32_t>> slotKinds) {
    // Pairs sort by slot first, so {2,7} and {1,5} become {"1":5,"2":7}. No pairs at all give
    // "{}".
    std::sort(slotKinds.begin(), slotKinds.end());
    std::string text = "{";
    for (std::size_t i = 0; i < slotKinds.size(); ++i)
        text += (i ? ",\"" : "\"") + std::to_string(slotKinds[i].first) +
                "\":" + std::to_string(slotKinds[i].second);
    return text + "}";
}

// The player is described from the live state, other holders from the roster. An id found in
// neither gives an empty name, level 0 and an empty line-up.
Holder holder(const PlayerState& player, const World& world, std::int32_t userId) {
    std::vector<std::pair<std::int32_t, std::int32_t>> slotKinds;
    if (userId == player.userId) {
        // Members whose card the player does not own are left out, and a text that cannot be read
        // counts as an empty line-up.
        if (player.chuzhen.chuzhenData)
            for (const LineupMember& m :
                 readLineup(*player.chuzhen.chuzhenData).value_or(std::vector<LineupMember>{}))
                if (const msg::CardS2C* card = ownedCard(player, m.cardId))
                    slotKinds.emplace_back(m.slot, card->xid.value());
        return {player.name, player.user.userLevel.value(), kapaisOf(std::move(slotKinds))};
    }
    Holder h;
    if (const RosterPlayer* p = world.rosterPlayer(userId)) {
        h.name = p->name;
        h.level = p->level;
        // Roster line-ups are plain lists without slot numbers, so the slot is the index plus one.
        for (std::size_t i = 0; i < p->lineup.size(); ++i)
            slotKinds.emplace_back(static_cast<std::int32_t>(i + 1), p->lineup[i].xid);
        h.kapais = kapaisOf(std::move(slotKinds));
    }
    return h;
}

// The line-up a mine's holder defends it with.
BattleSide holderSide(const World& world, std::int32_t userId) {
    const RosterPlayer* p = world.rosterPlayer(userId);
    return p ? rosterSide(*p) : BattleSide{};
}

void putMineState(const PlayerState& player, msg::VossaS2CProto& reply) {
    msg::JinkuangS2C& state = reply.jinkuang.emplace();
    state.optLengqueTime = proto::UInt64::fromValue(player.mineCooldownUntil);
    state.lastLeitaiRank = player.leitai.lastRank.value();
}

// The holds of one area's field; the empty flag when none.
void putField(const PlayerState& player, const World& world, std::int32_t type, msg::VossaS2CProto& reply) {
    std::vector<msg::XitongkuangS2C> list;
    for (const MineHold& hold : player.mineHolds) {
        const MineRow* row = mineRow(hold.mine);
        // A hold whose mine has no row belongs to no area and is skipped.
        if (!row || row->type != type) continue;
        msg::XitongkuangS2C held;
        held.xid = hold.mine;
        held.name = holder(player, world, hold.userId).name;
        held.userId = hold.userId;
        list.push_back(std::move(held));
    }
    if (list.empty())
        reply.extrdata.emplace().xitongkuangNull = 1;
    else
        reply.xitongkuangs = std::move(list);
    // The cooldown goes out with the field, so a handler that starts one must do so before it
    // calls putField.
    putMineState(player, reply);
}

// Gives 0 when the request names no mine; that value then goes through the same table lookup as
// any other id.
std::int32_t mineOf(const msg::VossaC2SProto& request) {
    return request.serverKuang ? request.serverKuang->kuangXid.value() : 0;
}

// Reuses extras already in the reply, so fields set earlier are kept when a handler adds another
// one.
msg::ExtrdataS2C& extra(msg::VossaS2CProto& reply) {
    return reply.extrdata ? *reply.extrdata : reply.extrdata.emplace();
}

void payMoney(PlayerState& player, std::int32_t money, msg::VossaS2CProto& reply) {
    // Adds in 64 bits and stops at the 32-bit maximum: 2,147,483,000 plus 1000 gives
    // 2,147,483,647. The reply carries the new balance, not the amount paid.
    const std::int64_t total = static_cast<std::int64_t>(player.user.userMoney.value()) + money;
    player.user.userMoney = static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX));
    reply.user.emplace().userMoney = player.user.userMoney;
}

// The player holds one mine at most: taking one gives up the other.
void take(PlayerState& player, std::int32_t mine, std::uint64_t now) {
    // One pass removes the player's other hold and the mine's previous holder, so a mine has one
    // holder at a time. Nothing is paid here for the hold given up, and pointers got from holdOf
    // are invalid afterwards.
    std::erase_if(player.mineHolds,
                  [&](const MineHold& h) { return h.userId == player.userId || h.mine == mine; });
    player.mineHolds.push_back({mine, player.userId, now, 0});
}

// The holder of an assistant's main mine, 0 for none (or for a mine that is no assistant).
std::int32_t mainHolder(PlayerState& player, const MineRow& row) {
    // The fights read 0 as no main in the way, while attach needs a positive id to join.
    if (!isAssistant(row)) return 0;
    const MineHold* main = holdOf(player, row.zhu);
    return main ? main->userId : 0;
}

void userKuang(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    settleHolds(player, nowOf(reply));
    putMineState(player, reply);
}

void serverKuang(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                 msg::VossaS2CProto& reply) {
    settleHolds(player, nowOf(reply));
    // A request without the mine part is answered for type 0.
    putField(player, world, request.serverKuang ? request.serverKuang->type.value() : 0, reply);
}

void targetKuang(const msg::VossaC2SProto& request, PlayerState& player, World& world,
                 msg::VossaS2CProto& reply) {
    const std::uint64_t now = nowOf(reply);
    settleHolds(player, now);
    const MineRow* row = mineRow(mineOf(request));
    if (!row) return refuse(reply, refusal::kInvalidOper);
    msg::XitongkuangpersonS2C& detail = reply.xitongkuangperson.emplace();
    // The main's holder is filled in before the test for a free mine, so the detail of a free
    // assistant names that holder too.
    const std::int32_t mainId = mainHolder(player, *row);
    detail.mainUserId = mainId;
    detail.mainUserName = mainId > 0 ? holder(player, world, mainId).name : "";
    detail.kuangId = row->id;
    const MineHold* hold = holdOf(player, row->id);
    // A free mine gets a code of its own and a zeroed detail, not a reply without one.
    if (!hold) {
        detail.occupiedTime = proto::UInt64::fromValue(0);
        detail.moneyTotalProduct = 0;
        detail.uid = 0;
        detail.userName = "";
        detail.userLevel = 0;
        detail.kapais = "{}";
        return refuse(reply, kMineFree);
    }
    const Holder who = holder(player, world, hold->userId);
    detail.occupiedTime = proto::UInt64::fromValue(hold->occupiedAt);
    detail.moneyTotalProduct = produced(player, *hold, now);
    detail.uid = hold->userId;
    detail.userName = who.name;
    detail.userLevel = who.level;
    detail.kapais = who.kapais;
    // An assistant held under another's main is fought only after its main.
    if (mainId > 0 && mainId != player.userId && hold->userId != player.userId)
        refuse(reply, kMineFightMainFirst);
}

// The end itself is already free: when now equals mineCooldownUntil the player may fight again.
bool cooling(const PlayerState& player, std::uint64_t now) {
    return player.mineCooldownUntil > now;
}

// Takes a free main or single mine at once, or fights the holder of a held one. The free case
// comes before the cooldown test and starts no cooldown, so waiting players can still take an
// empty mine.
void occupy(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const std::uint64_t now = nowOf(reply);
    settleHolds(player, now);
    const MineRow* row = mineRow(mineOf(request));
    if (!row) return refuse(reply, refusal::kInvalidOper);
    if (player.user.vipLevel.value() < row->vipLimit) return refuse(reply, refusal::kVipNotArchive);
    const MineHold* hold = holdOf(player, row->id);
    if (!hold) {
        // A free assistant is taken through attach, which checks the main's holder first.
        if (isAssistant(*row)) return refuse(reply, refusal::kInvalidOper);
        take(player, row->id, now);
        extra(reply).jingkuangFight = 0;
        return putField(player, world, row->type, reply);
    }
    if (hold->userId == player.userId || cooling(player, now)) return refuse(reply, refusal::kInvalidOper);
    const std::int32_t mainId = mainHolder(player, *row);
    // An assistant whose main is held by someone else cannot be fought for; with the main free
    // (mainId 0) or held by the player, it can.
    if (mainId > 0 && mainId != player.userId) return refuse(reply, refusal::kInvalidOper);
    // The expulsion is fought against the holder's line-up; a won one gives the mine to the player.
    const bool won = putFight(request, player, holderSide(world, hold->userId), 7, reply);
    // After this call hold may point at an erased element and must not be used.
    if (won) take(player, row->id, now);
    // Won or lost, the fight starts the cooldown.
    player.mineCooldownUntil = now + player.mineCooldownMs;
    extra(reply).jingkuangFight = 1;
    putField(player, world, row->type, reply);
}

// Joins a free assistant mine under a friend's main, without a fight and without looking at the
// cooldown. The client hears of the first obstacle in this order: the mine, the VIP level, the
// main's holder, the friendship, and last whether the assistant is taken.
void attach(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    const std::uint64_t now = nowOf(reply);
    settleHolds(player, now);
    const MineRow* row = mineRow(mineOf(request));
    if (!row || !isAssistant(*row)) return refuse(reply, refusal::kInvalidOper);
    if (player.user.vipLevel.value() < row->vipLimit) return refuse(reply, refusal::kVipNotArchive);
    const std::int32_t mainId = mainHolder(player, *row);
    if (mainId <= 0) return refuse(reply, kMineMainNobody);
    if (mainId == player.userId) return refuse(reply, kMineSelfAttach);
    // An entry {player, main's holder} in friendRequests selects the first code; without one the
    // second is sent.
    if (!world.friends(player.userId, mainId))
        return refuse(reply, world.friendRequests.contains({player.userId, mainId}) ? kMineNotMainsFriend
                                                                                    : kMineMainNotFriend);
    if (holdOf(player, row->id)) return refuse(reply, kMineAssistantTaken);
    // Attaching counts as the player's one mine, so a mine held before is given up here.
    take(player, row->id, now);
    putField(player, world, row->type, reply);
}

// Fights the holder for a share of what the mine has made so far. The holder keeps the mine, and
// the hold's start is not moved, so its production goes on being counted from the same time.
void plunder(const msg::VossaC2SProto& request, PlayerState& player, World& world,
             msg::VossaS2CProto& reply) {
    const std::uint64_t now = nowOf(reply);
    settleHolds(player, now);
    const MineRow* row = mineRow(mineOf(request));
    if (!row) return refuse(reply, refusal::kInvalidOper);
    MineHold* hold = holdOf(player, row->id);
    if (!hold || hold->userId == player.userId || cooling(player, now))
        return refuse(reply, refusal::kInvalidOper);
    const std::int32_t mainId = mainHolder(player, *row);
    if (mainId > 0 && mainId != player.userId) return refuse(reply, kMinePlunderMainFirst);
    const bool won = putFight(request, player, holderSide(world, hold->userId), 8, reply);
    // With 2 whole periods of 1000 each and a share of 0.2, a win gains 400. The product is cut to
    // a whole number and clamped before the cast, because casting a double outside the 32-bit
    // range is undefined.
    const double share =
        std::trunc(static_cast<double>(produced(player, *hold, now)) * player.minePlunderShare);
    const std::int32_t gain = won ? static_cast<std::int32_t>(std::clamp(share, 0.0, 2147483647.0)) : 0;
    if (gain > 0) payMoney(player, gain, reply);
    // A lost fight gains 0 and still starts the cooldown.
    player.mineCooldownUntil = now + player.mineCooldownMs;
    msg::ExtrdataS2C& e = extra(reply);
    e.jingkuangFight = 1;
    e.xitongkuangMoney = gain;
    putField(player, world, row->type, reply);
}

// Harvest and retreat pay what the player's mine has made; a harvest starts it again.
void payout(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply,
            bool retreat) {
    const std::uint64_t now = nowOf(reply);
    settleHolds(player, now);
    const MineRow* row = mineRow(mineOf(request));
    MineHold* hold = row ? holdOf(player, row->id) : nullptr;
    // An unknown mine, a free one and one held by somebody else all get this same refusal.
    if (!hold || hold->userId != player.userId) return refuse(reply, kMineNotYours);
    // An amount of 0 is no refusal: before the first whole period has passed, a harvest or retreat
    // goes through and pays nothing.
    const std::int32_t money = produced(player, *hold, now);
    if (money > 0) payMoney(player, money, reply);
    // The erase leaves hold dangling. row stays valid, since it points into the mine table and not
    // into the holds.
    if (retreat)
        std::erase_if(player.mineHolds, [&](const MineHold& h) { return h.mine == row->id; });
    else
        hold->occupiedAt = now;
    extra(reply).xitongkuangMoney = money;
    putField(player, world, row->type, reply);
}

void gain(const msg::VossaC2SProto& request, PlayerState& player, World& world, msg::VossaS2CProto& reply) {
    payout(request, player, world, reply, false);
}

void retreat(const msg::VossaC2SProto& request, PlayerState& player, World& world,
             msg::VossaS2CProto& reply) {
    payout(request, player, world, reply, true);
}

void putLog(PlayerState& player, msg::VossaS2CProto& reply) {
    // Clearing the flag afterwards matters, because a second pass would take the finished times
    // for ages and subtract them again. An age beyond the clock's reading gives time 0.
    if (player.mineLogsUndated) {
        const std::uint64_t now = nowOf(reply);
        for (msg::JinkuanglogS2C& entry : player.mineLogs) {
            const std::uint64_t ago = entry.time.value().value();
            entry.time = proto::UInt64::fromValue(now > ago ? now - ago : 0);
        }
        player.mineLogsUndated = false;
    }
    if (player.mineLogs.empty())
        extra(reply).jingkuangLogNull = 1;
    else
        reply.jinkuanglogs = player.mineLogs;
}

void userLog(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    putLog(player, reply);
}

// Each entry pays its money once; a second collection pays 0.
void gatherLog(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.userKuang ? request.userKuang->infoId.value() : 0;
    const auto entry = std::find_if(player.mineLogs.begin(), player.mineLogs.end(),
                                    [id](const msg::JinkuanglogS2C& e) { return e.id.value() == id; });
    if (entry == player.mineLogs.end()) return refuse(reply, refusal::kInvalidOper);
    // A negative amount counts as 0. The entry is emptied before putLog copies the list, so the
    // reply already shows it as collected.
    const std::int32_t money = std::max(0, entry->money.value());
    entry->money = 0;
    if (money > 0) payMoney(player, money, reply);
    extra(reply).xitongkuangMoney = money;
    putLog(player, reply);
}

// The time is an age in milliseconds as long as mineLogsUndated is set, and a point on the clock
// after that.
msg::JinkuanglogS2C logEntry(std::int32_t id, std::uint64_t time, std::string name, std::int32_t type,
                             std::int32_t money, std::int32_t lost) {
    msg::JinkuanglogS2C e;
    e.id = id;
    e.time = proto::UInt64::fromValue(time);
    e.userName = std::move(name);
    e.type = type;
    e.money = money;
    e.lostMoney = lost;
    return e;
}

}  // namespace

void addMinesChapterState(PlayerState& player) {
    // The level is raised to 30 but never lowered; the values below are overwritten whatever they
    // were.
    player.user.userLevel = std::max(player.user.userLevel.value(), 30);
    player.user.vipLevel = 2;
    player.leitai.lastRank = 120;
    player.mineCooldownUntil = 0;
    // The starts are 0, so settleHolds dates these holds at the first request that needs them. At
    // a period of 3600 s the player's mine 9, held for 2 h 5 min, has two whole periods ready to
    // pay.
    player.mineHolds = {{1, 20001, 0, 3 * 3600 * 1000},
                        {9, player.userId, 0, (2 * 60 + 5) * 60 * 1000},
                        {6, 20002, 0, 4 * 3600 * 1000},
                        {11, 20003, 0, 5 * 3600 * 1000}};
    // Two days before the log is first asked for, an hour apart.
    constexpr std::uint64_t kHourMs = 3600000;
    player.mineLogs = {logEntry(3, 46 * kHourMs, "", 3, 0, 0),
                       logEntry(7, 47 * kHourMs, "田伯光", 1, 320, 80),
                       logEntry(5, 48 * kHourMs, "林平之", 2, 150, 0)};
    player.mineLogsUndated = true;
}

// The handlers set with setWorldOp also take the World, which they need to name holders, check
// friendships or build the other side of a fight. The rest work on the player's state alone.
void addMineHandlers(GameServer& server) {
    server.setOp("GetUserKuangHandler", userKuang);
    server.setWorldOp("GetServerKuangInfoHandler", serverKuang);
    server.setWorldOp("GetTargetKuangInfoHandler", targetKuang);
    server.setWorldOp("OccupyKuangHandler", occupy);
    server.setWorldOp("FushuKuangHandler", attach);
    server.setWorldOp("LveduoKuangHandler", plunder);
    server.setWorldOp("GainKuangHandler", gain);
    server.setWorldOp("RetreatKuangHandler", retreat);
    server.setOp("GetUserInfoKuangHandler", userLog);
    server.setOp("GatherUserInfoKuangHandler", gatherLog);
}

}  // namespace devserver
