// Builders of the story stages, the adventure campaign, the world bosses and
// the witch tower.
#include <cstdint>
#include <vector>

#include "messages/VossaC2SProto.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"

namespace net {

namespace {

// Covers requests for story stages, the adventure campaign, world bosses and the witch tower, with
// one sendMessage call per method. Stage, boss and floor ids are passed on unchecked in the part
// that belongs to their feature. The bosses and the tower each use one part for several actions,
// so the handler and the chosen field together give a request its meaning. Nothing is stored here,
// which means that a sweep or a fight in progress is not tracked by these methods.
msg::VossaC2SProto withBoss(msg::BossC2S boss) {
    return {.boss = std::move(boss)};
}

msg::VossaC2SProto withMonvta(msg::MonvtaC2S monvta) {
    return {.monvta = monvta};
}

// Shared by challengeMaoxian and challengeGuandi, whose requests differ only in the handler.
msg::VossaC2SProto withMaoxian(std::int32_t stageId) {
    return {.maoxian = msg::MaoxianC2S{.xid = stageId}};
}

}  // namespace

void C2SEmitter::copyFight(std::int32_t stageId) {
    sendMessage(REQ_ChallengeCopyHandler, {.copy = msg::CopyC2S{.xid = stageId}});
}

void C2SEmitter::saodang() {
    sendMessage(REQ_ShaodangHandler, {});
}

// Here the stage id goes into copyXid of the copyStory part, while copyFight puts it into xid of
// the copy part.
void C2SEmitter::setCopyStoryData(std::int32_t stageId) {
    sendMessage(REQ_CopyStoryHandler, {.copyStory = msg::CopyStoryC2S{.copyXid = stageId}});
}

void C2SEmitter::lingquCopyBox(std::int32_t chestId) {
    sendMessage(REQ_DrawCopyBoxHandler, {.copyBox = msg::CopyBoxC2S{.boxId = chestId}});
}

void C2SEmitter::clearTiaozhancishu(std::int32_t stageId) {
    sendMessage(REQ_ClearCopyCountHandler, {.clearCopyCount = msg::ClearCopyCount{.copyXid = stageId}});
}

void C2SEmitter::maoxianInit() {
    sendMessage(REQ_GetMaoxianInitHandler, {});
}

void C2SEmitter::challengeMaoxian(std::int32_t stageId) {
    sendMessage(REQ_ChallengeMaoxianHandler, withMaoxian(stageId));
}

void C2SEmitter::challengeGuandi(std::int32_t stageId) {
    sendMessage(REQ_ChallengeMaoxianHandlerBattle, withMaoxian(stageId));
}

// The only boss request for several ids at once: they go into xidList through numberArray, and the
// single xid stays at its default.
void C2SEmitter::getBossData(const std::vector<std::int32_t>& bossIds) {
    sendMessage(REQ_PreBattleBossHandler,
                withBoss(msg::BossC2S{.xidList = request_texts::numberArray(bossIds)}));
}

void C2SEmitter::tiaozhanBoss(std::int32_t bossId) {
    sendMessage(REQ_BattleBossHandler, withBoss(msg::BossC2S{.xid = bossId}));
}

// Sends false as the third argument, unlike the other boss requests, which leave it to the default
// of sendMessage.
void C2SEmitter::refreshBossData(std::int32_t bossId) {
    sendMessage(REQ_RefreshBattleBossHandler, withBoss(msg::BossC2S{.xid = bossId}), false);
}

// The flag is turned into a kind, not sent as 0 or 1: bossGuwu(4, true) sends xid 4 with guwuType
// 1, and false gives guwuType 2.
void C2SEmitter::bossGuwu(std::int32_t bossId, bool withCash) {
    // Kind 1 is paid in cash, kind 2 in coins.
    sendMessage(REQ_GuwuBattleHandler, withBoss(msg::BossC2S{.xid = bossId, .guwuType = withCash ? 1 : 2}));
}

void C2SEmitter::clearBossTiaozhanCd(std::int32_t bossId) {
    sendMessage(REQ_ClearBattleCdHandler, withBoss(msg::BossC2S{.xid = bossId}));
}

void C2SEmitter::getBossRankInfo(std::int32_t bossId) {
    sendMessage(REQ_GetBossRankHandler, withBoss(msg::BossC2S{.xid = bossId}));
}

void C2SEmitter::lingquBossRankReward(std::int32_t bossId) {
    sendMessage(REQ_BossRewardLingquHandler, withBoss(msg::BossC2S{.xid = bossId}));
}

void C2SEmitter::initMonvtaData() {
    sendMessage(REQ_InitMonvHandler, {});
}

void C2SEmitter::monvtaTiaozhan(std::int32_t floorId) {
    sendMessage(REQ_MonvBattleHandler, withMonvta(msg::MonvtaC2S{.xid = floorId}));
}

// Fills targetId with the floor to reach, whereas monvtaSaodang and monvtaTiaozhan fill xid. Using
// the wrong field would leave the other at its default.
void C2SEmitter::monvtaSaodangPreload(std::int32_t targetFloorId) {
    sendMessage(REQ_PreSaodangHandler, withMonvta(msg::MonvtaC2S{.targetId = targetFloorId}));
}

// Also passes false as the third argument, as refreshBossData does; monvtaSaodangPreload does not.
void C2SEmitter::monvtaSaodang(std::int32_t floorId) {
    sendMessage(REQ_MonvSaodangBattle, withMonvta(msg::MonvtaC2S{.xid = floorId}), false);
}

// Names no floor, so the sweep meant is not identified in the data; linquSaodangReward works the
// same way.
void C2SEmitter::cancelMonvtaSaodang() {
    sendMessage(REQ_CancelSaodangHandler, {});
}

void C2SEmitter::linquSaodangReward() {
    sendMessage(REQ_RewardSaodangHandler, {});
}

void C2SEmitter::getMonvtaRankInfo() {
    sendMessage(REQ_GetMonvRankHandler, {});
}

void C2SEmitter::resetMonv() {
    sendMessage(REQ_MonvResetHandler, {});
}

}  // namespace net
