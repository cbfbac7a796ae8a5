// The devserver's gift codes: a scripted code gives its pack once per player;
// unknown, used and expired codes are refused with their codes.
#include "devserver/GiftCodeOps.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/Codec.h"

namespace {

// Nothing about a code is remembered here, so a repeated code is refused purely on what the game
// has kept from earlier calls.
msg::VossaS2CProto redeem(const devserver::GameServer& game, const std::string& code) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = "CDKeyRewardHandler_V2";
    request.authkey = "key";
    msg::YunYingC2S part;
    part.cdkey = code;
    request.yunying = part;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

TEST(GiftCodeOpsTest, ACodeGivesItsPackOnceAndTheRefusalsTheirCodes) {
    const devserver::GameServer game(devserver::defaultPlayer());
    const msg::VossaS2CProto first = redeem(game, "vossa2026");
    EXPECT_EQ(first.retCode, 1);
    ASSERT_TRUE(first.cdkey.has_value());
    EXPECT_EQ(first.cdkey->name.value(), "新手礼包");
    // The rewards travel as JSON text inside a string field, compared character by character: 500
    // money and two of item 1001.
    EXPECT_EQ(first.cdkey->rewards.value(), R"({"money":500,"item":{"1001":2}})");
    // These run on the game that has just redeemed the first code, so the same code now counts as
    // redeemed. The upper-case spelling shows that codes match by exact case, and an empty code is
    // answered as a wrong one.
    const struct {
        const char* code;
        std::int32_t ret;
    } cases[] = {{"vossa2026", devserver::kCdKeyRedeemedCode},
                 {"VOSSA2026", devserver::kCdKeyWrongCode},
                 {"", devserver::kCdKeyWrongCode},
                 {"usedcode", devserver::kCdKeyUsedCode},
                 {"oldcode", devserver::kCdKeyExpiredCode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const msg::VossaS2CProto reply = redeem(game, c.code);
        EXPECT_EQ(reply.retCode, c.ret);
        EXPECT_FALSE(reply.cdkey.has_value());
    }
}

TEST(GiftCodeOpsTest, TheRecruitmentRequestAnswersTheRecord) {
    devserver::PlayerState player = devserver::defaultPlayer();
    // The record is filled in before the game is built from this player, so the server starts with
    // it.
    player.zhanyou.friendCode = std::string("code");
    player.zhanyou.hasRewards = 2;
    const devserver::GameServer game(player);
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = "GetDataHandler";
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    const auto reply = proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
    EXPECT_EQ(reply.retCode, 1);
    // The request carries no part of its own; the handler name alone brings the record back.
    ASSERT_TRUE(reply.zhanyou.has_value());
    EXPECT_EQ(reply.zhanyou->hasRewards.value(), 2);
}

}  // namespace
