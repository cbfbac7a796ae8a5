// Builders of the arena, plunder, gold mines and ranking boards.
#include <cstdint>
#include <string>

#include "messages/VossaC2SProto.h"
#include "net/C2SEmitter.h"

namespace net {

namespace {

// Turns arena, plunder, mine and ranking actions into requests: each method pairs a handler name
// with an envelope and passes both to sendMessage once. Requests without parameters pass an empty
// envelope, so the handler name alone says what is wanted. The mine requests build their part
// through onMine or withServerKuang, and the two player actions on the ranking boards share
// withTarget. No state is kept between calls, and no method returns a result to its caller.
msg::VossaC2SProto withServerKuang(msg::ServerKuangC2S serverKuang) {
    return {.serverKuang = serverKuang};
}

// The six operations on one mine name the mine and its area alike.
msg::VossaC2SProto onMine(std::int32_t mineId, std::int32_t areaType) {
    return withServerKuang(msg::ServerKuangC2S{.type = areaType, .kuangXid = mineId});
}

// Both users of this helper send the same part, so only the handler name tells the two actions
// apart.
msg::VossaC2SProto withTarget(std::int32_t targetUserId) {
    return {.cb = msg::ChongbaiOrBishiC2S{.userId = targetUserId}};
}

}  // namespace

void C2SEmitter::getLeitaiInfo() {
    sendMessage(REQ_GetLeitaiHandler, {});
}

// All three arguments have the same type, so a swapped pair would still compile; the order is user
// id, rank, cash flag.
void C2SEmitter::TiaozhanLeitai(std::int32_t opponentUserId, std::int32_t opponentRank,
                                std::int32_t useCash) {
    sendMessage(
        REQ_ChallengeLeitaiHanlder,
        {.leitai = msg::LeitaiC2S{.userId = opponentUserId, .rank = opponentRank, .useCash = useCash}});
}

void C2SEmitter::LingquBaoxiang() {
    sendMessage(REQ_GetBoxLeitaiHandler, {});
}

void C2SEmitter::updateBox() {
    sendMessage(REQ_RefreshBoxLeitaiHandler, {});
}

void C2SEmitter::requestLueduo() {
    sendMessage(REQ_GetRobTargetHandler, {});
}

// Aims at a player, unlike lveduoKuang, which aims at a mine. The fragment wanted travels as
// itemId and the kind of target as userType.
void C2SEmitter::lueduoPerson(std::int32_t targetUserId, std::int32_t fragmentItemId,
                              std::int32_t targetKind) {
    sendMessage(
        REQ_RobUserHandler,
        {.rob = msg::RobC2S{.userId = targetUserId, .itemId = fragmentItemId, .userType = targetKind}});
}

void C2SEmitter::getUserKuangInfo() {
    sendMessage(REQ_GetUserKuangHandler, {});
}

// Sets only the area and leaves kuangXid at its default, which is why it bypasses onMine.
void C2SEmitter::requestServerKuang(std::int32_t areaType) {
    sendMessage(REQ_GetServerKuangInfoHandler, withServerKuang(msg::ServerKuangC2S{.type = areaType}));
}

// The mine comes first here, though the message declares the area first: getKuangDetail(7, 2)
// sends type 2 and kuangXid 7.
void C2SEmitter::getKuangDetail(std::int32_t mineId, std::int32_t areaType) {
    sendMessage(REQ_GetTargetKuangInfoHandler, onMine(mineId, areaType));
}

void C2SEmitter::occupyKuang(std::int32_t mineId, std::int32_t areaType) {
    sendMessage(REQ_OccupyKuangHandler, onMine(mineId, areaType));
}

void C2SEmitter::fushuKuang(std::int32_t mineId, std::int32_t areaType) {
    sendMessage(REQ_FushuKuangHandler, onMine(mineId, areaType));
}

void C2SEmitter::lveduoKuang(std::int32_t mineId, std::int32_t areaType) {
    sendMessage(REQ_LveduoKuangHandler, onMine(mineId, areaType));
}

void C2SEmitter::shouhuoKuang(std::int32_t mineId, std::int32_t areaType) {
    sendMessage(REQ_GainKuangHandler, onMine(mineId, areaType));
}

void C2SEmitter::chetuiKuang(std::int32_t mineId, std::int32_t areaType) {
    sendMessage(REQ_RetreatKuangHandler, onMine(mineId, areaType));
}

void C2SEmitter::getJinkuangLog() {
    // The log request carries the part with no field set.
    sendMessage(REQ_GetUserInfoKuangHandler, {.userKuang = msg::UserKuangC2S{}});
}

void C2SEmitter::lingquJinkuangLog(std::int32_t logEntryId) {
    sendMessage(REQ_GatherUserInfoKuangHandler, {.userKuang = msg::UserKuangC2S{.infoId = logEntryId}});
}

void C2SEmitter::sendLevelRank() {
    sendMessage(REQ_GetLevelHonorListHandler, {});
}

void C2SEmitter::sendLeitaiRank() {
    sendMessage(REQ_GetLeitaiHonorListHandler, {});
}

void C2SEmitter::sendLianshengRank() {
    sendMessage(REQ_GetLianshengHonorListHandler, {});
}

// This board is requested through the pay honor handler, so search for that name when tracing it.
void C2SEmitter::sendTuhaoRank() {
    sendMessage(REQ_GetPayHonorListHandler, {});
}

// The handler comes from the caller, and its text must stay alive for the whole call because a
// string_view owns nothing.
void C2SEmitter::RankList_chongbai(std::int32_t targetUserId, std::string_view handler) {
    sendMessage(handler, withTarget(targetUserId));
}

void C2SEmitter::Ranklist_bishi(std::int32_t targetUserId, std::string_view handler) {
    sendMessage(handler, withTarget(targetUserId));
}

// Carries no on or off value, so the request itself does not state which setting is wanted.
void C2SEmitter::PaimingOpt() {
    sendMessage(REQ_HideChongzhiHonorHandler, {});
}

}  // namespace net
