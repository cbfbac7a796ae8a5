/*
 * Redeems a gift code: finds it among the player's scripted codes, answers its scripted refusal if
 * it has one, marks it redeemed, then grants the pack's reward text into player and reply.
 */
#include "devserver/GiftCodeOps.h"

#include "devserver/Grants.h"

namespace devserver {

namespace {

void redeem(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::string code = request.yunying ? request.yunying->cdkey.value_or("") : std::string();
    const auto it = player.giftCodes.codes.find(code);
    if (it == player.giftCodes.codes.end()) {
        reply.retCode = kCdKeyWrongCode;
        return;
    }
    if (it->second.refusal != 0) {
        reply.retCode = it->second.refusal;
        return;
    }
    // The insert is test and mark in one: false means the code was in the set already. It comes
    // after the scripted refusal, so a code refused there is not marked.
    if (!player.giftCodes.redeemed.insert(code).second) {
        reply.retCode = kCdKeyRedeemedCode;
        return;
    }
    msg::CdkeyS2C pack;
    pack.name = it->second.name;
    pack.rewards = it->second.rewards;
    reply.cdkey = pack;
    grantRewardText(it->second.rewards, player, reply);
}

}  // namespace

void addGiftCodeOps(GameServer& server) {
    server.setOp("CDKeyRewardHandler_V2", redeem);
}

void addGiftCodeState(PlayerState& player) {
    player.giftCodes.codes = {
        {"vossa2026", GiftCode{"新手礼包", R"({"money":500,"item":{"1001":2}})", 0}},
        {"usedcode", GiftCode{"", "", kCdKeyUsedCode}},
        {"oldcode", GiftCode{"", "", kCdKeyExpiredCode}},
    };
}

}  // namespace devserver
