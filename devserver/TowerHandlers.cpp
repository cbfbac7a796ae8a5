#include "devserver/TowerHandlers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "devserver/BattleHandlers.h"
#include "devserver/BattleScripts.h"
#include "devserver/BattleSides.h"
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"

namespace devserver {

namespace {

std::int32_t currentFloor(const msg::MonvS2C& t) {
    return t.guankaState.value() >= 1 ? t.curGuankaXid.value() + 1 : t.curGuankaXid.value();
}

bool busy(const msg::MonvS2C& t) {
    return t.hasSaodang.value() > 0 || t.hasLinquReward.value() > 0;
}

void putRecord(const PlayerState& player, msg::VossaS2CProto& reply) {
    reply.monv = player.monv;
}

// The player's money after a reward, in the reply's user record, so the
// user bar shows what the window said was won.
void payMoney(PlayerState& player, std::int64_t money, msg::VossaS2CProto& reply) {
    grantMoney(player, money, reply);
}

// A floor's row of the dev data's tower table: its copper and its two drops.
struct FloorRow {
    std::int32_t money = 0;
    std::int32_t items[2][2] = {};
};

const FloorRow* floorRow(std::int32_t floor) {
    static const auto rows = [] {
        std::map<std::int32_t, FloorRow> out;
        for (const DevRow& row : readDevRows(defaultDevdataSource() / "monvta.xml")) {
            FloorRow& f = out[rowNumber(row, "id")];
            f.money = rowNumber(row, "reward_money");
            for (int i = 0; i < 2; ++i) {
                const std::string drop = "drop_item" + std::to_string(i + 1);
                f.items[i][0] = rowNumber(row, drop);
                f.items[i][1] = rowNumber(row, drop + "_num");
            }
        }
        return out;
    }();
    const auto it = rows.find(floor);
    return floor <= kTowerTopFloor && it != rows.end() ? &it->second : nullptr;
}

// The items the floor drops.
void payFloorItems(PlayerState& player, std::int32_t floor, msg::VossaS2CProto& reply) {
    if (const FloorRow* row = floorRow(floor))
        for (const auto& [item, num] : row->items) grantItem(player, item, num, reply);
}

// Ends the sweep: rewards wait when it passed at least one floor.
void endSweep(msg::MonvS2C& t) {
    t.hasSaodang = 0;
    t.hasLinquReward = t.saodangEnd.value() >= t.saodangStart.value() ? 1 : 0;
}

void init(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    putRecord(player, reply);
}

// A floor's battle: the scripted record; a win marks the floor won and
// raises the best floor.
void challenge(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::MonvS2C& t = player.monv;
    const std::int32_t floor = request.monvta ? request.monvta->xid.value() : 0;
    if (busy(t)) {
        reply.retCode = kTowerBusyCode;
        return;
    }
    if (floor != currentFloor(t) || floor > kTowerTopFloor) {
        reply.retCode = kTowerFloorCode;
        return;
    }
    const bool won = putFight(request, player, towerSide(floor), 6, reply);
    t.curGuankaXid = floor;
    t.guankaState = won ? 1 : 0;
    if (won) {
        t.maxGuanka = std::max(t.maxGuanka.value(), floor);
        payMoney(player, towerFloorMoney(floor), reply);
        payFloorItems(player, floor, reply);
    }
    putRecord(player, reply);
}

void prepare(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::MonvS2C& t = player.monv;
    const std::int32_t target = request.monvta ? request.monvta->targetId.value() : 0;
    const std::int32_t floor = currentFloor(t);
    if (busy(t)) {
        reply.retCode = kTowerBusyCode;
        return;
    }
    if (target <= floor || target > t.maxGuanka.value()) {
        reply.retCode = kTowerTargetCode;
        return;
    }
    t.hasSaodang = 1;
    t.saodangStart = floor;
    t.saodangEnd = floor - 1;
    t.saodangTarget = target;
    putRecord(player, reply);
}

// One floor of the sweep: the current floor is won, unless it is the
// scripted loss, which ends the sweep short of its target.
void sweepFloor(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::MonvS2C& t = player.monv;
    // A floor the sweep timer sends after a cancel finds no sweep: the record
    // that says so is the answer, on which the client stops its timer.
    if (t.hasSaodang.value() <= 0) return putRecord(player, reply);
    const std::int32_t floor = currentFloor(t);
    if (floor == player.monvSweepLossFloor || floor > kTowerTopFloor) {
        endSweep(t);
    } else {
        t.curGuankaXid = floor;
        t.guankaState = 1;
        t.saodangEnd = floor;
        if (floor >= t.saodangTarget.value()) endSweep(t);
    }
    putRecord(player, reply);
}

void cancel(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.monv.hasSaodang.value() <= 0) {
        reply.retCode = kTowerNoSweepCode;
        return;
    }
    endSweep(player.monv);
    putRecord(player, reply);
}

void claim(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.monv.hasLinquReward.value() <= 0) {
        reply.retCode = kTowerNoRewardCode;
        return;
    }
    msg::MonvS2C& t = player.monv;
    t.hasLinquReward = 0;
    std::int64_t money = 0;
    for (std::int32_t floor = t.saodangStart.value(); floor <= t.saodangEnd.value(); ++floor) {
        money += towerFloorMoney(floor);
        payFloorItems(player, floor, reply);
    }
    payMoney(player, money, reply);
    putRecord(player, reply);
}

void reset(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::MonvS2C& t = player.monv;
    if (busy(t)) {
        reply.retCode = kTowerBusyCode;
        return;
    }
    if (t.resetCount.value() <= 0 || currentFloor(t) <= 1) {
        reply.retCode = kTowerResetCode;
        return;
    }
    t.resetCount = t.resetCount.value() - 1;
    t.curGuankaXid = 1;
    t.guankaState = 0;
    putRecord(player, reply);
}

// The ranking rows, or none while the player state scripts an empty ranking.
void ranking(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.monvRankEmpty) return;
    reply.monvpersions = player.monvpersions;
}

msg::MonvpersionS2C person(std::int32_t uid, const std::string& name, std::int32_t level, std::int32_t rank,
                           const std::string& kapais, std::int32_t floor) {
    msg::MonvpersionS2C p;
    p.uid = uid;
    p.userName = name;
    p.userLevel = level;
    p.userRank = rank;
    p.kapais = kapais;
    p.monvGuanka = floor;
    return p;
}

}  // namespace

std::int32_t towerFloorMoney(std::int32_t floor) {
    const FloorRow* row = floorRow(floor);
    return row ? row->money : 0;
}

msg::MonvS2C defaultTowerRecord() {
    msg::MonvS2C t;
    t.curGuankaXid = 1;
    t.resetCount = 2;
    t.hasSaodang = 0;
    t.saodangEnd = 0;
    t.saodangStart = 0;
    t.saodangTarget = 0;
    t.hasLinquReward = 0;
    t.guankaState = 0;
    t.maxGuanka = 8;
    t.useRank = 0;
    return t;
}

std::vector<msg::MonvpersionS2C> defaultTowerRanking() {
    // The roster's players at their levels with their own line-ups.
    return {person(20013, "东方不败", 45, 1, R"({"1":103,"2":502,"3":404,"4":202})", 20),
            person(20001, "风清扬", 42, 2, R"({"1":103,"2":202,"3":404,"4":502})", 17),
            person(20003, "任盈盈", 33, 3, R"({"1":502,"2":403,"3":201})", 12)};
}

void addTowerHandlers(GameServer& server) {
    server.setOp("GetMonvtaInitHandler", init);
    server.setOp("ChannlengeMonvtaHandler", challenge);
    server.setOp("PreSaodangMonvtaHandler", prepare);
    server.setOp("SaodangingMonvtaHandler", sweepFloor);
    server.setOp("CancelSaodangHandler", cancel);
    server.setOp("RewardSaodangHandler", claim);
    server.setOp("ResetMonvtaHandler", reset);
    server.setOp("GetMonvtaRankHandler", ranking);
}

}  // namespace devserver
