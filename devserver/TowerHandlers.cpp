#include "devserver/TowerHandlers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "devserver/BattleHandlers.h"
#include "devserver/BattleSides.h"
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

// The items a floor drops, as the dev data's tower table has them: every
// fifth floor n x 5 gives n experience pills (1001), every tenth one an
// evolution pill (1005) too.
void payFloorItems(PlayerState& player, std::int32_t floor, msg::VossaS2CProto& reply) {
    if (floor < 1 || floor > kTowerTopFloor || floor % 5 != 0) return;
    grantItem(player, 1001, floor / 5, reply);
    if (floor % 10 == 0) grantItem(player, 1005, 1, reply);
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
    return floor >= 1 && floor <= kTowerTopFloor ? 200 * floor : 0;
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
    return {person(9001, "<font color='#ff0000'>塔主</font>", 30, 1,
                   R"({"2":101,"4":"102","9":103,"11":201,"12":202,"15":301})", 20),
            person(9002, "魔女猎手", 25, 2, "{not json", 15), person(9003, "小兵", 12, 3, R"({"1":401})", 6)};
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
