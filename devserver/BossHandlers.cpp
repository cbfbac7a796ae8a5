/*
 * Answers the world-boss requests and builds the boss data a player starts with. The handlers that
 * change a record find it with recordOf, test their refusals, change it in place and then copy it
 * into the reply with answerRecord, so the copy must come last. A refusal sets reply.retCode and
 * returns before the record or the player's money is touched. The current time is taken from the
 * reply itself. damageBoard is the shared source for the rank a challenge stores and for the list
 * the ranking shows.
 */
#include "devserver/BossHandlers.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/BattleHandlers.h"
#include "devserver/BattleScripts.h"
#include "devserver/BattleSides.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/LineupOps.h"
#include "devserver/Refusals.h"
#include "devserver/ServerClock.h"

namespace devserver {

namespace {

// The server's refusals of boss requests.
constexpr std::int32_t kTimeNotReachedCode = refusal::kTimeNotAchieved;
constexpr std::int32_t kBossOutOfTimeCode = refusal::kBossOutOfTime;
constexpr std::int32_t kBossDeadCode = refusal::kBossDead;
constexpr std::int32_t kBossCooldownCode = refusal::kBossCooldown;
constexpr std::int32_t kCashShortCode = refusal::kUserCashLow;
constexpr std::int32_t kMoneyShortCode = refusal::kUserMoneyLow;
constexpr std::int32_t kMissingResourceCode = refusal::kNotResource;
constexpr std::int32_t kBoostFullCode = refusal::kBossBoostFailed;
// The dev data's prices and rules.
constexpr std::int32_t kDamage = 1500;
// In milliseconds, as both cooldowns are added to the reply's timestamp: 30 seconds after a
// challenge, 60 after a money boost.
constexpr std::uint64_t kFightCooldownMs = 30000;
constexpr std::uint64_t kMoneyBoostCooldownMs = 60000;
constexpr std::int32_t kMoneyPrice = 5000;
constexpr std::int32_t kCashPrice = 20;
constexpr std::int32_t kClearPrice = 10;
// Ten steps from 0 reach the cap (10 x 0.05 = 0.5). The sum is a rounded floating-point value,
// which is why boost tests the cap with a small margin.
constexpr double kBoostStep = 0.05;
constexpr double kBoostCap = 0.5;
// A rank reward of the dev data's table `yingxiongbang`.
struct RankReward {
    // rankRewards fills these by position in a braced list, so the order of the fields must match
    // the order of the columns read there.
    std::int32_t shengwang = 0;
    std::int32_t money = 0;
    std::int32_t item = 0;
    std::int32_t itemNum = 0;
    std::int32_t card = 0;
};

// The table's rows by id.
const std::map<std::int32_t, RankReward>& rankRewards() {
    // Read once, at the first claim that gets this far, and kept for the life of the process; a
    // later edit of the table needs a restart. If an id occurs twice, the later row replaces the
    // earlier one.
    static const auto rows = [] {
        std::map<std::int32_t, RankReward> out;
        for (const DevRow& row : readDevRows(defaultDevdataSource() / "yingxiongbang.xml"))
            out[rowNumber(row, "id")] = {rowNumber(row, "reward_shengwang"), rowNumber(row, "reward_money"),
                                         rowNumber(row, "reward_item"), rowNumber(row, "reward_item_num"),
                                         rowNumber(row, "reward_card")};
        return out;
    }();
    return rows;
}

// The handlers take the reply's timestamp as the present, so it must be set before they run.
// Cooldown ends sent to the client are thus on the same clock as the reply.
std::uint64_t nowOf(const msg::VossaS2CProto& reply) {
    return reply.timeStamp.value();
}

// Returns a pointer into the player's own vector, so changes through it persist; it holds until
// that vector grows or shrinks. A request without a boss part looks for id 0, which neither
// default record has, and null means no such record.
msg::BosstiaozhanS2C* recordOf(const msg::VossaC2SProto& request, PlayerState& player) {
    const std::int32_t xid = request.boss ? request.boss->xid.value() : 0;
    auto it = std::find_if(player.bosstiaozhans.begin(), player.bosstiaozhans.end(),
                           [&](const msg::BosstiaozhanS2C& b) { return b.xid.value() == xid; });
    return it == player.bosstiaozhans.end() ? nullptr : &*it;
}

// The player's deployed line-up as a ranking row's text: card kinds by slot.
std::string ownLineupText(const PlayerState& player) {
    // Pairs of slot and kind, so the sort below orders them by slot number. Members whose card the
    // player does not own are skipped, and an unreadable line-up counts as empty, which gives
    // "{}".
    std::vector<std::pair<std::int32_t, std::int32_t>> slotKinds;
    if (player.chuzhen.chuzhenData)
        for (const LineupMember& m :
             readLineup(*player.chuzhen.chuzhenData).value_or(std::vector<LineupMember>{}))
            if (const msg::CardS2C* card = ownedCard(player, m.cardId))
                slotKinds.emplace_back(m.slot, card->xid.value());
    std::sort(slotKinds.begin(), slotKinds.end());
    std::string text = "{";
    for (const auto& [slot, kind] : slotKinds) {
        // The text is longer than 1 once an entry follows the brace, so the first entry gets no
        // comma. Slots 1 and 2 with kinds 103 and 502 give {"1":103,"2":502}.
        if (text.size() > 1) text += ",";
        text += "\"" + std::to_string(slot) + "\":" + std::to_string(kind);
    }
    return text + "}";
}

// The damage board of a boss: the other players' rows and, once the player
// has dealt damage, the player's own, by damage (the player ahead of an
// equal one), places numbered from 1.
std::vector<msg::BosspaimingpersionS2C> damageBoard(const PlayerState& player,
                                                    const msg::BosstiaozhanS2C& record) {
    std::vector<msg::BosspaimingpersionS2C> board;
    // A stored row under the player's own id is dropped, so the player cannot appear twice; that
    // row is rebuilt from the record.
    for (const auto& row : player.bosspaimingpersions)
        if (row.uid.value() != player.userId) board.push_back(row);
    if (record.curUserAtkXueliang.value() > 0) {
        msg::BosspaimingpersionS2C own;
        own.uid = player.userId;
        own.userName = player.name;
        own.userLevel = player.user.userLevel.value();
        own.atkXueliang = record.curUserAtkXueliang.value();
        own.kapais = ownLineupText(player);
        // Put at the front because the stable sort keeps equal rows in their present order;
        // appended at the end, the player would fall behind a tie.
        board.insert(board.begin(), own);
    }
    std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) {
        return a.atkXueliang.value() > b.atkXueliang.value();
    });
    // The stored ranks are overwritten. With the default data the player's 120,000 lands between
    // 210,000 and 98,000, so the player gets place 2 and the rows stored as 2 and 3 become 3 and
    // 4.
    for (std::size_t i = 0; i < board.size(); ++i) board[i].userRank = static_cast<std::int32_t>(i + 1);
    return board;
}

// The player's place on the boss's damage board; 0 before any damage.
std::int32_t placeOnBoard(const PlayerState& player, const msg::BosstiaozhanS2C& record) {
    for (const auto& row : damageBoard(player, record))
        if (row.uid.value() == player.userId) return row.userRank.value();
    return 0;
}

// Copies the record into a list of one, so changes made to the record after this call do not reach
// the client.
void answerRecord(const msg::BosstiaozhanS2C& record, msg::VossaS2CProto& reply) {
    reply.bosstiaozhans = std::vector<msg::BosstiaozhanS2C>{record};
}

// Sends both balances, whichever was spent. The user part of the reply is started afresh here, so
// anything put into it earlier would be lost.
void changedMoney(const PlayerState& player, msg::VossaS2CProto& reply) {
    msg::UserS2C& user = reply.user.emplace();
    user.userMoney = player.user.userMoney;
    user.userCash = player.user.userCash;
}

void allRecords(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.bosstiaozhans = player.bosstiaozhans;
}

// Without a matching record the reply is left as it came, with no refusal code.
void refreshOne(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    if (auto* record = recordOf(request, player)) answerRecord(*record, reply);
}

// The refusal of a challenge outside the boss's window today: before its
// start -6, after its end -59 (a window that ends before it starts is never
// open); 0 inside it or for a boss without a window.
std::int32_t outOfTime(const PlayerState& player, std::int32_t xid, std::uint64_t now) {
    // Window ends are seconds of the local day, turned into instants of the day that contains now.
    // Boss 1's default window runs from 43200 to 45000; exactly 45000 still passes, as both
    // comparisons are strict.
    const auto window = player.bossWindows.find(xid);
    if (window == player.bossWindows.end()) return 0;
    if (now < localDayInstant(now, window->second.first)) return kTimeNotReachedCode;
    if (now > localDayInstant(now, window->second.second)) return kBossOutOfTimeCode;
    return 0;
}

// The challenge: refused outside the boss's window, for a dead boss or a
// running cooldown, in that order; else the battle, the damage, the count,
// the rank and a new cooldown.
void challenge(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    auto* record = recordOf(request, player);
    if (!record) return;
    const std::uint64_t now = nowOf(reply);
    if (const std::int32_t code = outOfTime(player, record->xid.value(), now)) {
        reply.retCode = code;
        return;
    }
    if (record->curBossXueliang.value() <= 0) {
        reply.retCode = kBossDeadCode;
        return;
    }
    // A cooldown that ends exactly now is already over, and 0 means none is running.
    if (record->tiaozhanLenque.value().value() > now) {
        reply.retCode = kBossCooldownCode;
        return;
    }
    // The line-up against the boss as it stands, wounded by the attacks before.
    BattleSide boss = bossSide(record->xid.value());
    // The boss's remaining hit points are limited to the fighter's full ones and to at least 1.
    // The inner max keeps the upper bound from dropping below the lower, which std::clamp
    // requires. This must happen before the damage below is taken off, so the battle shows the
    // boss as the attack finds it.
    for (Fighter& f : boss.fighters)
        f.startHp = std::clamp(record->curBossXueliang.value(), 1, std::max(1, f.hp));
    putFight(request, player, boss, 5, reply);
    // The damage is fixed and does not depend on how the battle went. It is cut to what the boss
    // has left, so the hit points stop at 0: 600,000 becomes 598,500, while a boss with 900 left
    // loses 900 and the player is credited with 900.
    const std::int32_t damage = std::min(kDamage, record->curBossXueliang.value());
    record->curBossXueliang = record->curBossXueliang.value() - damage;
    record->curUserAtkXueliang = record->curUserAtkXueliang.value() + damage;
    record->curAtkCount = record->curAtkCount.value() + 1;
    // Must follow the damage update, as the board reads the player's total from this record;
    // earlier, a first attack would store place 0.
    record->curRank = placeOnBoard(player, *record);
    record->tiaozhanLenque = proto::UInt64::fromValue(now + kFightCooldownMs);
    answerRecord(*record, reply);
}

void clearCooldown(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    auto* record = recordOf(request, player);
    if (!record) return;
    if (player.user.userCash.value() < kClearPrice) {
        reply.retCode = kCashShortCode;
        return;
    }
    player.user.userCash = player.user.userCash.value() - kClearPrice;
    // Zero can never be later than the current time, so the next challenge passes its cooldown
    // test. The cooldown of the money boost is separate and stays.
    record->tiaozhanLenque = proto::UInt64::fromValue(0);
    answerRecord(*record, reply);
    changedMoney(player, reply);
}

// A boost up to the cap; the money boost has its cooldown, the cash boost none.
void boost(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    auto* record = recordOf(request, player);
    if (!record) return;
    // Type 2 pays with money; any other value pays with cash.
    const bool withMoney = request.boss->guwuType.value() == 2;
    const std::uint64_t now = nowOf(reply);
    // Adding 0.05 ten times can end a hair below 0.5. Without the margin an eleventh boost would
    // be charged for almost no gain.
    if (record->hurtBuff.value() >= kBoostCap - 0.001) {
        reply.retCode = kBoostFullCode;
        return;
    }
    if (withMoney) {
        if (record->guwuMoneyLengque.value().value() > now) {
            reply.retCode = refusal::kCoolingDown;
            return;
        }
        if (player.user.userMoney.value() < kMoneyPrice) {
            reply.retCode = kMoneyShortCode;
            return;
        }
        // Charged after both the cooldown and the balance have been tested, so a refused boost
        // costs nothing and starts no cooldown.
        player.user.userMoney = player.user.userMoney.value() - kMoneyPrice;
        record->guwuMoneyLengque = proto::UInt64::fromValue(now + kMoneyBoostCooldownMs);
    } else {
        if (player.user.userCash.value() < kCashPrice) {
            reply.retCode = kCashShortCode;
            return;
        }
        player.user.userCash = player.user.userCash.value() - kCashPrice;
    }
    // The last step is cut at the cap: 0.48 would become 0.5, not 0.53.
    record->hurtBuff = std::min(kBoostCap, record->hurtBuff.value() + kBoostStep);
    answerRecord(*record, reply);
    changedMoney(player, reply);
}

// With bossRankEmpty set, the list is left out of the reply. An unknown boss gets the stored rows
// with their stored ranks and without the player's computed row.
void ranking(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.bossRankEmpty) return;
    if (const auto* record = recordOf(request, player))
        reply.bosspaimingpersions = damageBoard(player, *record);
    else
        reply.bosspaimingpersions = player.bosspaimingpersions;
}

// The reward is chosen by the record's rankJiangliId, not by its current rank; the default boss 1
// waits on row 2. If the table lacks the row, nothing is granted but the record is still marked
// and answered.
void claim(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    auto* record = recordOf(request, player);
    if (!record) return;
    if (player.bossRewardMissing) {
        reply.retCode = kMissingResourceCode;
        return;
    }
    record->hasLingquJiangli = 1;
    if (const auto row = rankRewards().find(record->rankJiangliId.value()); row != rankRewards().end()) {
        const RankReward& reward = row->second;
        grantMoney(player, reward.money, reply);
        grantRankShengwang(player, reward.shengwang, reply);
        grantItem(player, reward.item, reward.itemNum, reply);
        // A card id of 0 means the row gives no card.
        if (reward.card > 0) grantCard(player, reward.card, reply);
    }
    answerRecord(*record, reply);
}

// A boss not yet fought: no attacks, damage, rank or boost, and both cooldowns at 0, so neither
// holds up a first request.
msg::BosstiaozhanS2C bossRecord(std::int32_t xid, std::int32_t monster, std::int32_t hp,
                                const char* heroines) {
    msg::BosstiaozhanS2C b;
    b.xid = xid;
    b.monsterId = monster;
    b.curBossXueliang = hp;
    b.teshuCards = heroines;
    b.curAtkCount = 0;
    b.curRank = 0;
    b.curUserAtkXueliang = 0;
    b.hurtBuff = 0;
    b.tiaozhanLenque = proto::UInt64::fromValue(0);
    b.guwuMoneyLengque = proto::UInt64::fromValue(0);
    b.hasLingquJiangli = 0;
    b.lastUserRank = 0;
    b.rankJiangliId = 0;
    return b;
}

// The rank given here shows when the stored list is sent as it is; damageBoard numbers its copies
// anew.
msg::BosspaimingpersionS2C rankRow(std::int32_t uid, const char* name, std::int32_t level, std::int32_t rank,
                                   std::int32_t damage, const char* cards) {
    msg::BosspaimingpersionS2C p;
    p.uid = uid;
    p.userName = name;
    p.userLevel = level;
    p.userRank = rank;
    p.atkXueliang = damage;
    p.kapais = cards;
    return p;
}

}  // namespace

// The first record is in mid-fight, the second untouched. The first one's curRank must agree with
// its damage and defaultBossRanking: 120,000 lies below 210,000 and above 98,000, hence 2. Change
// one of these and the stored rank differs from the board until the next challenge recomputes it.
std::vector<msg::BosstiaozhanS2C> defaultBossRecords() {
    auto first = bossRecord(1, 60100, 600000, "[1,2,3,4,5,6]");
    // The last fight's board: the roster's 东方不败 first, the player second
    // (the row-2 reward waiting), 风清扬 third.
    first.lastRank3 = std::string(R"(["东方不败",")") + kEstablishedName + R"(","风清扬"])";
    first.lastKill = "东方不败";
    first.lastUserRank = 2;
    first.rankJiangliId = 2;
    first.curUserAtkXueliang = 120000;
    first.curRank = 2;
    first.curAtkCount = 3;
    return {first, bossRecord(2, 60101, 1500000, "[1,2,7]")};
}

std::vector<msg::BosspaimingpersionS2C> defaultBossRanking() {
    // The roster's players with their own line-ups; the player's row joins
    // them at its damage (second with the record's 120,000).
    return {rankRow(20013, "东方不败", 45, 1, 210000, R"({"1":103,"2":502,"3":404,"4":202})"),
            rankRow(20001, "风清扬", 42, 2, 98000, R"({"1":103,"2":202,"3":404,"4":502})"),
            rankRow(20014, "左冷禅", 38, 3, 90000, R"({"1":102,"2":403,"3":701})")};
}

// Start and end by boss id, each window half an hour (1800 seconds) long. Boss 1 opens at 12 x
// 3600 = 43200, noon. Ids 3 and 4 have windows although defaultBossRecords makes no records for
// them.
std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> defaultBossWindows() {
    constexpr std::int32_t hour = 3600;
    return {{1, {12 * hour, 12 * hour + 1800}},
            {2, {20 * hour, 20 * hour + 1800}},
            {3, {21 * hour, 21 * hour + 1800}},
            {4, {22 * hour, 22 * hour + 1800}}};
}

// The strings are the keys the handlers are registered under, so a changed spelling registers a
// different operation.
void addBossHandlers(GameServer& server) {
    server.setOp("PreBattleBossHandler", allRecords);
    server.setOp("RefreshBattleBossHandler", refreshOne);
    server.setOp("BattleBossHandler", challenge);
    server.setOp("ClearBattleCdHandler", clearCooldown);
    server.setOp("GuwuBattleHandler", boost);
    server.setOp("GetBossRankHandler", ranking);
    server.setOp("LingquYingxionBangHandler", claim);
}

}  // namespace devserver
