// The devserver's recruitment: the account's first record, binding a code
// (refused when bound, for the own code and for an unknown one; else the
// recruiter and the gift), and claiming a waiting reward (only that
// comrade's entry, the row's rewards given; refused when not waiting).
#include "devserver/ZhanyouOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "proto/Codec.h"

namespace {

// The request is taken by value: callers fill in just their own part, and the handler and the
// account fields are set here over whatever they hold.
msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler,
                        msg::VossaC2SProto request = {}) {
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

msg::VossaS2CProto bind(const devserver::GameServer& game, const std::string& code) {
    msg::VossaC2SProto request;
    request.promoterInfo = msg::PromoterInfoC2S{.cdkey = code};
    return send(game, "InputPromoterKeyHandler", request);
}

// The three values together name one waiting entry: the kind of reward, the row in its table and
// the comrade who earned it. The same row can wait for several comrades.
msg::VossaS2CProto claim(const devserver::GameServer& game, std::int32_t type, std::int32_t row,
                         std::int32_t comrade) {
    msg::VossaC2SProto request;
    msg::PromoterRewardC2S part;
    part.rewardType = type;
    part.rewardXid = row;
    part.rewardPromoterUserid = comrade;
    request.promoterReward = part;
    return send(game, "GetPromoterRewardHandler", request);
}

devserver::GameServer server() {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.userId = devserver::kEstablishedUserId;
    // The bag starts empty, so the item counts in the tests are exactly what a gift or reward
    // gave.
    player.items.clear();
    devserver::World world;
    // The only other player in this world, and so the only one whose code can be bound: VS20001
    // finds this entry, VS99999 finds nobody.
    world.roster.push_back({20001, "风清扬", 42, 6, {{103, 40}}, 11});
    devserver::GameServer game(std::move(player), std::move(world));
    game.setClock([] { return std::uint64_t{1798624800000}; });
    return game;
}

// An absent list and an item that is not in it both count as 0, so a check for a number also fails
// when the reply leaves the items out.
std::int32_t itemCount(const msg::VossaS2CProto& reply, std::int32_t xid) {
    if (!reply.items) return 0;
    for (const auto& item : *reply.items)
        if (item.xid.value() == xid) return item.num.value();
    return 0;
}

TEST(ZhanyouOpsTest, TheFirstRecordHasTheOwnCodeAndTheWaitingComrades) {
    const auto game = server();
    const msg::VossaS2CProto reply = send(game, "GetDataHandler");
    ASSERT_TRUE(reply.zhanyou);
    EXPECT_EQ(reply.zhanyou->friendUid.value(), 0);
    EXPECT_EQ(reply.zhanyou->friendCode.value_or(""),
              devserver::invitationCode(devserver::kEstablishedUserId));
    // The waiting rewards travel as JSON text, an array of pairs with the comrade first and the
    // row second.
    const auto levels = nlohmann::json::parse(reply.zhanyou->levelRewards.value());
    ASSERT_EQ(levels.size(), 2u);
    // Both entries wait on the same row for different comrades. The claim test below needs this,
    // as a row alone cannot tell them apart.
    EXPECT_EQ(levels[0][1], levels[1][1]);
    EXPECT_NE(levels[0][0], levels[1][0]);
    EXPECT_EQ(nlohmann::json::parse(reply.zhanyou->chongzhiRewards.value()).size(), 1u);
    EXPECT_GT(reply.zhanyou->hasRewards.value(), 0);
}

TEST(ZhanyouOpsTest, ACodeBindsOnceAndGivesTheGift) {
    const auto game = server();
    struct Case {
        std::string code;
        std::int32_t result;
    };
    // All three are refused on one server and must leave it unbound, or the bind that follows
    // would be refused. The lower-case code shows that case counts, since the same code in
    // capitals is accepted.
    for (const Case& c : {Case{"VS99999", devserver::refusal::kPromoterUnknownCode},
                          Case{devserver::invitationCode(devserver::kEstablishedUserId),
                               devserver::refusal::kPromoterOwnCode},
                          Case{"vs20001", devserver::refusal::kPromoterUnknownCode}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(bind(game, c.code).retCode, c.result);
    }
    const msg::VossaS2CProto bound = bind(game, "VS20001");
    EXPECT_EQ(bound.retCode, 1);
    ASSERT_TRUE(bound.zhanyou);
    EXPECT_EQ(bound.zhanyou->friendUid.value(), 20001);
    EXPECT_EQ(bound.zhanyou->friendName.value_or(""), "风清扬");
    EXPECT_EQ(itemCount(bound, 1105), 1);
    // The code that has just worked is refused now, so being bound is what decides, and the gift
    // cannot be had twice.
    EXPECT_EQ(bind(game, "VS20001").retCode, devserver::refusal::kPromoterBound);
}

TEST(ZhanyouOpsTest, AClaimGivesTheRowsRewardsAndDropsOnlyThatComradesEntry) {
    const auto game = server();
    // Read before the claim, because the reward is checked as a difference from the player's own
    // cash.
    const std::int32_t cash = send(game, "GetUserInitHandler").user->userCash.value();
    const auto before = send(game, "GetDataHandler");
    const auto levels = nlohmann::json::parse(before.zhanyou->levelRewards.value());
    // The second entry is claimed on purpose: code that dropped the first entry with a matching
    // row would leave the wrong one and fail below.
    const std::int32_t comrade = levels[1][0];
    const std::int32_t row = levels[1][1];
    // Row and comrade are right, but the entry waits under type 1, so types 2 and 3 are refused.
    // Neither refusal may use the entry up, since the claim below still needs it.
    EXPECT_EQ(claim(game, 2, row, comrade).retCode, devserver::refusal::kPromoterRewardNotWaiting);
    EXPECT_EQ(claim(game, 3, row, comrade).retCode, devserver::refusal::kPromoterRewardNotWaiting);

    const msg::VossaS2CProto reply = claim(game, 1, row, comrade);
    EXPECT_EQ(reply.retCode, 1);
    const auto left = nlohmann::json::parse(reply.zhanyou->levelRewards.value());
    // What is left must be exactly the other comrade's pair, still inside an outer array, hence
    // the explicit array call around a single element.
    EXPECT_EQ(left, nlohmann::json::array({levels[0]}));
    // Row 4: cash, money and three items.
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->userCash.value(), cash + 200);
    EXPECT_EQ(itemCount(reply, 1001), 3);
    EXPECT_EQ(itemCount(reply, 1002), 6);
    EXPECT_EQ(itemCount(reply, 1005), 1);
    // The same claim again is refused, because its entry went with the first one, so a reward is
    // paid once.
    EXPECT_EQ(claim(game, 1, row, comrade).retCode, devserver::refusal::kPromoterRewardNotWaiting);
}

}  // namespace
