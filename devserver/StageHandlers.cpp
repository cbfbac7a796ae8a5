/*
 * Runs a stage fight with its costs, drops and rewards, resets a stage's fight count for cash, and
 * starts a sweep under a level and cooldown check. Stage data comes from `stageRule`, and a limit
 * of 0 there means the stage does not exist. Progress is read from the player's list of stage
 * records, whose order matters because the last live record marks how far the player has come.
 * Handlers check first, then change the player and copy the new values into the reply.
 */
#include "devserver/StageHandlers.h"

#include <algorithm>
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

// The price of a reset grows by this much cash with each one already made.
constexpr std::int32_t kResetStep = 10;   // the dev data's const "FubenCishu"
// From this VIP level on, a sweep has neither the level check nor the cooldown.
constexpr std::int32_t kSweepVip = 3;     // const "saodang_vip"
constexpr std::int32_t kSweepLevel = 30;  // const "saodang_lv"

// The stage after a cleared one; 0 after the table's last.
std::int32_t nextStage(std::int32_t stage) {
    // A chapter has ten stages: 1003 leads to 1004, but 1010 leads to (1 + 1) x 1000 + 1 = 2001.
    const std::int32_t next = stage % 1000 == 10 ? (stage / 1000 + 1) * 1000 + 1 : stage + 1;
    return stageRule(next).limit > 0 ? next : 0;
}

// The furthest stage the player has reached, as the client's progress list ends.
std::int32_t furthestStage(const PlayerState& player) {
    // This is the last live record in list order, not the highest stage number. An uncleared one
    // is itself the furthest; a cleared one opens the stage after it, or stays the furthest at the
    // table's end. With no record the answer is 1001.
    const msg::CopyS2C* last = nullptr;
    for (const auto& record : player.copys)
        if (record.modifyType.value() >= 0) last = &record;
    if (!last) return 1001;
    if (last->status.value() != 1) return last->xid.value();
    const std::int32_t next = nextStage(last->xid.value());
    return next ? next : last->xid.value();
}

// The item the collect event's exchange row collects (huodong_shouji_duihuan's
// `shouji_id`); 0 for a row the table lacks.
std::int32_t collectedItem(std::int32_t exchange) {
    // The table is read once, on the first call, and kept for the life of the process.
    static const auto items = [] {
        std::map<std::int32_t, std::int32_t> out;
        for (const DevRow& row : readDevRows(defaultDevdataSource() / "huodong_shouji_duihuan.xml"))
            out[rowNumber(row, "id")] = rowNumber(row, "shouji_id");
        return out;
    }();
    const auto it = items.find(exchange);
    return it != items.end() ? it->second : 0;
}

// Finds the stage's record or appends an uncleared one, which then becomes the last that
// `furthestStage` looks at. The reference holds only until `player.copys` grows again.
msg::CopyS2C& recordOf(PlayerState& player, std::int32_t stage) {
    auto it = std::find_if(player.copys.begin(), player.copys.end(),
                           [&](const msg::CopyS2C& c) { return c.xid.value() == stage; });
    if (it != player.copys.end()) return *it;
    msg::CopyS2C fresh;
    fresh.xid = stage;
    fresh.count = 0;
    fresh.status = 0;
    fresh.modifyType = 0;
    player.copys.push_back(fresh);
    return player.copys.back();
}

// The order matters: refusals come first, then the battle, the stage record, the grants that read
// its drop fields, and last the reply's copies of the record and the user, so that these show the
// final values.
void stageFight(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t stage = request.copy ? request.copy->xid : 0;
    const StageRule rule = stageRule(stage);
    // A request without a stage arrives here as 0 and is refused with the rest.
    if (stage < 1001 || stage > furthestStage(player) || rule.limit == 0) {
        reply.retCode = kStageBeyondCode;
        return;
    }
    msg::UserS2C& user = player.user;
    if (user.currentTili.value() < rule.cost) {
        reply.retCode = kStageTiliCode;
        return;
    }
    // The record is created before the count check, so a first fight starts from count 0.
    msg::CopyS2C& record = recordOf(player, stage);
    if (record.count.value() >= rule.limit) {
        reply.retCode = kStageCountCode;
        return;
    }
    // The line-up against the stage's monsters, the walk's next asked-for outcome first.
    std::optional<bool> asked;
    // An outcome is used up only by a fight that passed every check. With none queued, `asked`
    // stays empty and no result is imposed.
    if (!player.stageWins.empty()) {
        asked = player.stageWins.front();
        player.stageWins.pop_front();
    }
    const bool won = putFight(request, player, stageSide(stage), 1, reply, asked);
    // The stamina and the count are charged whether the fight was won or lost.
    user.currentTili = user.currentTili.value() - rule.cost;
    record.count = record.count.value() + 1;
    // A loss leaves the status alone, so a stage cleared earlier stays cleared.
    if (won) record.status = 1;
    std::int32_t dropCard = player.stageDrops.dropCard.value();
    // A scripted outcome applies to one win and is then erased; a loss leaves it waiting for the
    // next try. Its `dropCard` replaces the general one even when it is 0.
    if (const auto scripted = player.stageOutcomes.find(stage);
        won && scripted != player.stageOutcomes.end()) {
        if (scripted->second.levelOnWin > 0) player.levelOnWin = scripted->second.levelOnWin;
        if (scripted->second.chestOnWin > 0) player.chestOnWin = scripted->second.chestOnWin;
        dropCard = scripted->second.dropCard;
        player.stageOutcomes.erase(scripted);
    }
    // A fight sets all four drop fields: those it leaves out would keep an earlier fight's.
    record.dropCard = won ? dropCard : 0;
    record.dropItem = won ? player.stageDrops.dropItem.value() : 0;
    record.dropCash = won ? player.stageDrops.dropCash.value() : 0;
    record.dropCollectItems = won ? player.stageDrops.dropCollectItems.value_or("[]") : std::string("[]");
    // A defeat pays only a share of the copper and experience, and the cast drops the fraction: at
    // a share of 0.5, 25 would pay 12.
    const double share = won ? 1 : defeatShare();
    grantMoney(player, static_cast<std::int32_t>(rule.money * share), reply);
    // What the drop flags announce, as the client reads them from the stage's row.
    if (record.dropCash.value() == 1) grantCash(player, rule.dropCash, reply);
    if (record.dropItem.value() == 1) grantItem(player, rule.dropItem, 1, reply);
    // The flag alone is not enough here: a stage whose row names no card grants none.
    if (record.dropCard.value() == 1 && rule.dropCard > 0) grantCard(player, rule.dropCard, reply);
    // The list holds exchange rows, not items. A row the table lacks gives item 0 and is skipped.
    for (const std::int32_t exchange : idsOfList(record.dropCollectItems.value_or("[]")))
        if (const std::int32_t item = collectedItem(exchange)) grantItem(player, item, 1, reply);
    grantExp(player, static_cast<std::int32_t>(rule.exp * share), reply);
    // The raise follows the experience grant and is cleared at once, so it serves a single win.
    if (won && player.levelOnWin > 0) {
        raiseLevel(player, player.levelOnWin, reply);
        player.levelOnWin = 0;
    }
    // Only a loss on the guide's own stage sets this hint. The stage stays set, so another loss
    // there sends it again.
    if (!won && player.guideUpgradeStage > 0 && stage == player.guideUpgradeStage) {
        // Created only when absent, so that anything already put into this part of the reply is
        // kept.
        if (!reply.extrdata) reply.extrdata.emplace();
        reply.extrdata->guideUpgrade = 1;
    }
    // The fought stage first: the client takes the first record as the stage just fought.
    reply.copys = std::vector<msg::CopyS2C>{record};
    // Each chest is written twice: with `modifyType` 1 in the reply, and with 0 in the player's
    // own list. The ids are cleared afterwards so that the next win does not give them again.
    if (won && player.chestOnWin > 0) {
        msg::CopyboxS2C chest;
        chest.id = player.chestOnWin;
        chest.modifyType = 1;
        reply.copyboxs = std::vector<msg::CopyboxS2C>{chest};
        chest.modifyType = 0;
        player.copyboxs.push_back(chest);
        player.chestOnWin = 0;
        // The second chest comes only together with a first; set alone, it waits.
        if (player.secondChestOnWin > 0) {
            msg::CopyboxS2C second;
            second.id = player.secondChestOnWin;
            second.modifyType = 1;
            reply.copyboxs->push_back(second);
            second.modifyType = 0;
            player.copyboxs.push_back(second);
            player.secondChestOnWin = 0;
        }
    }
    // Filled after all grants, so experience, copper and level include everything this fight gave.
    msg::UserS2C& changed = replyUser(reply);
    changed.currentTili = user.currentTili;
    changed.userExp = user.userExp;
    changed.userMoney = user.userMoney;
    changed.userLevel = user.userLevel;
}

void clearCount(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t stage = request.clearCopyCount ? request.clearCopyCount->copyXid : 0;
    msg::UserS2C& user = player.user;
    // The counter belongs to the user, not the stage: the first reset costs 10, the second 20 and
    // the third 30, even on different stages.
    const std::int32_t price = (user.clearTiaozhanCount.value() + 1) * kResetStep;
    if (stageRule(stage).limit == 0 || stage > furthestStage(player)) {
        reply.retCode = kStageBeyondCode;
        return;
    }
    if (user.userCash.value() < price) {
        reply.retCode = kResetCashCode;
        return;
    }
    user.userCash = user.userCash.value() - price;
    user.clearTiaozhanCount = user.clearTiaozhanCount.value() + 1;
    // Only the count returns to 0; the stage keeps its cleared status and stays open.
    msg::CopyS2C& record = recordOf(player, stage);
    record.count = 0;
    reply.copys = std::vector<msg::CopyS2C>{record};
    msg::UserS2C& changed = reply.user.emplace();
    changed.userCash = user.userCash;
    changed.clearTiaozhanCount = user.clearTiaozhanCount;
}

// Below the sweep's VIP level: the level it needs, and a cooldown that
// starts with each sweep.
void sweepStart(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    // An empty success is the whole answer for these players, and no cooldown is stored.
    if (player.user.vipLevel.value() >= kSweepVip) return;
    // The time comes from the reply, so its `timeStamp` must be set before this handler runs.
    const double now = reply.timeStamp.toNumber();
    // A player who has never swept has no end time; 0 lets the first sweep through.
    const double cooldownEnd =
        player.extrdata.saodangFreshTime ? player.extrdata.saodangFreshTime->toNumber() : 0;
    if (player.user.userLevel.value() < kSweepLevel) {
        reply.retCode = kSweepLevelCode;
        return;
    }
    // A sweep exactly at the end time is allowed.
    if (cooldownEnd > now) {
        reply.retCode = kSweepCoolingCode;
        return;
    }
    // Stores the moment the cooldown ends, not its length: at time 1,000,000 with a cooldown of
    // 60,000 it is 1,060,000.
    player.extrdata.saodangFreshTime =
        proto::UInt64::fromValue(static_cast<std::uint64_t>(now + player.saodangCooldownMs));
    reply.extrdata.emplace().saodangFreshTime = player.extrdata.saodangFreshTime;
}

}  // namespace

// Reads the stage table on the first call and looks stages up in it afterwards. An unknown stage
// gets a default rule rather than an error, so callers must test `limit` before using the other
// fields.
StageRule stageRule(std::int32_t stage) {
    static const auto rules = [] {
        std::map<std::int32_t, StageRule> out;
        // The values are matched to the fields of `StageRule` by position, so this order must
        // follow the order of its members.
        for (const DevRow& row : readDevRows(defaultDevdataSource() / "copy.xml"))
            out[rowNumber(row, "id")] = {rowNumber(row, "cost_tili"),    rowNumber(row, "limit_num"),
                                         rowNumber(row, "reward_money"), rowNumber(row, "reward_exp"),
                                         rowNumber(row, "drop_cash"),    rowNumber(row, "drop_item"),
                                         rowNumber(row, "drop_card")};
        return out;
    }();
    const auto it = rules.find(stage);
    return it != rules.end() ? it->second : StageRule{};
}

void addStageHandlers(GameServer& server) {
    server.setOp("ChallengeCopyHandler", stageFight);
    server.setOp("ClearCopyCountHandler", clearCount);
    server.setOp("ShaodangHandler", sweepStart);
}

}  // namespace devserver
