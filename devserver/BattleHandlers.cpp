#include "devserver/BattleHandlers.h"

#include <algorithm>

#include "devserver/BattleFight.h"
#include "devserver/BattleScripts.h"
#include "devserver/BattleSides.h"
#include "devserver/GameServer.h"
#include "devserver/MaoxianOps.h"

namespace devserver {

namespace {

// The fought stage's record, first in the reply's list: cleared on a win.
void stageFight(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t stage = request.copy ? request.copy->xid : 0;
    const bool won = putFight(request, player, stageSide(stage), 1, reply);
    auto it = std::find_if(player.copys.begin(), player.copys.end(),
                           [&](const msg::CopyS2C& c) { return c.xid.value() == stage; });
    if (it == player.copys.end()) {
        msg::CopyS2C fresh;
        fresh.xid = stage;
        fresh.count = 0;
        fresh.status = 0;
        fresh.modifyType = 0;
        player.copys.push_back(fresh);
        it = player.copys.end() - 1;
    }
    it->count = it->count.value() + 1;
    if (won) it->status = 1;
    reply.copys = std::vector<msg::CopyS2C>{*it};
}

void boss(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    putFight(request, player, bossSide(request.boss ? request.boss->xid.value() : 0), 5, reply);
}

// The adventure's progress: the boss stage's middle stage by the small-stage
// rows (a win sets its flag 1 and opens the next one); a stage outside them
// reports the player state's middle stage with the fought stage current.
void adventure(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t stage = request.maoxian ? request.maoxian->xid : 0;
    if (maoxianCourageShort(stage, player)) {
        reply.retCode = kMaoxianCourageCode;
        return;
    }
    const bool won = putFight(request, player, adventureSide(stage), 4, reply);
    if (applyMaoxianBattle(stage, won, player, reply)) return;
    msg::MaoxianS2C middle;
    middle.tag = player.maoxianTag;
    middle.flag = 0;
    middle.currentGuanka = stage;
    middle.jiangliType = 1;
    middle.boxType = 0;
    middle.itemXid = 0;
    reply.maoxians = std::vector<msg::MaoxianS2C>{middle};
}

// Marks the stage's stories as seen: the highest such stage is kept.
void storySeen(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t stage = request.copyStory ? request.copyStory->copyXid : 0;
    player.extrdata.copy = std::max(player.extrdata.copy.value(), stage);
    reply.extrdata.emplace().copy = player.extrdata.copy;
}

}  // namespace

bool putFight(const msg::VossaC2SProto& request, const PlayerState& player, const BattleSide& opponent,
              std::int32_t battleType, msg::VossaS2CProto& reply, std::optional<bool> forced) {
    if (!player.battleScript.empty()) {
        const BattleRecord& record = battleScript(player.battleScript);
        putBattle(record, reply, request.userId);
        return record.battle.winUserid.value() == kBattlePlayerUserId;
    }
    if (!forced) forced = player.battleWon;
    const BattleSide mine = playerSide(player, kBattlePlayerUserId);
    if (mine.fighters.empty() || opponent.fighters.empty()) {
        // Nothing to fight with: the mode's scripted record, won unless a loss is asked for.
        BattleRecord record =
            battleScript(battleType == 1 || battleType == 4 || battleType == 5 ? "stage_won" : "arena_lost");
        const bool won = forced.value_or(true);
        record.battle.winUserid = won ? kBattlePlayerUserId : record.battle.fangyuUserid.value() + 1;
        putBattle(record, reply, request.userId);
        return won;
    }
    BattleSide other = opponent;
    // The player's own user id never stands for the other side.
    if (other.userId == kBattlePlayerUserId || (request.userId > 0 && other.userId == request.userId))
        other.userId = 0;
    const BattleRecord record = fightBattle(mine, other, battleType, forced);
    putBattle(record, reply, request.userId);
    return record.battle.winUserid.value() == kBattlePlayerUserId;
}

void addBattleHandlers(GameServer& server) {
    server.setOp("ChallengeCopyHandler", stageFight);
    server.setOp("ChallengeMaoxianHandlerBattle", adventure);
    server.setOp("BattleBossHandler", boss);
    server.setOp("CopyStoryHandler", storySeen);
}

}  // namespace devserver
