// The devserver's rewards: a login-day or level-up bundle claimed when open
// and within the player's count, its id dropped and its rewards given; the
// one-key claims take every such bundle and are refused without one; a daily
// chest claimed once the day's score reaches it, once; each refusal has its
// code of the client's table; the init reply carries the daily record.
#include "devserver/RewardOps.h"

#include <gtest/gtest.h>

#include <string>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "proto/Codec.h"

namespace {

msg::VossaS2CProto send(devserver::GameServer& game, const std::string& handler,
                        const std::function<void(msg::VossaC2SProto&)>& fill = {}) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    if (fill) fill(request);
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

msg::VossaS2CProto claimDay(devserver::GameServer& game, std::int32_t id) {
    return send(game, "DengluLibaoHandler", [id](msg::VossaC2SProto& r) { r.libao.emplace().dengluId = id; });
}

msg::VossaS2CProto claimChest(devserver::GameServer& game, std::int32_t id) {
    return send(game, "DailyTaskRewardHandler",
                [id](msg::VossaC2SProto& r) { r.dailyTaskReward.emplace().rewardXid = id; });
}

// Seven login days with days 3, 7 and 8 open; level 9 with levels 5 and 10 open.
devserver::PlayerState rewardPlayer() {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.user.loginDays = 7;
    player.user.userLevel = 9;
    player.user.userMoney = 0;
    player.user.userCash = 0;
    player.rewards.loginRewards = "[3,7,8]";
    player.rewards.levelupRewards = "[5,10]";
    return player;
}

TEST(RewardOpsTest, ADayClaimGivesItsBundleAndDropsItsIdOrIsRefusedWithItsCode) {
    devserver::GameServer game(rewardPlayer());
    // Day 7: 7000 copper, 70 cash, 7 of item 1001 and card 301 (dev data).
    const auto claimed = claimDay(game, 7);
    EXPECT_EQ(claimed.retCode, 1);
    ASSERT_TRUE(claimed.rewards);
    EXPECT_EQ(claimed.rewards->loginRewards.value(), "[3,8]");
    EXPECT_EQ(claimed.user->userMoney.value(), 7000);
    EXPECT_EQ(claimed.user->userCash.value(), 70);
    ASSERT_TRUE(claimed.cards);
    EXPECT_EQ(claimed.cards->front().xid.value(), 301);
    struct Case {
        std::int32_t id;
        std::int32_t code;
    };
    // Claimed again; claimed before (within the days, off the list); ahead; no such day.
    for (const Case c : {Case{7, -16}, Case{2, -16}, Case{8, -12}, Case{20, -12}})
        EXPECT_EQ(claimDay(game, c.id).retCode, c.code) << c.id;
    const auto level =
        send(game, "ShengjiLibaoHandler", [](msg::VossaC2SProto& r) { r.libao.emplace().shengjiId = 10; });
    EXPECT_EQ(level.retCode, -12) << "level 10 lies ahead of level 9";
}

TEST(RewardOpsTest, OneKeyTakesEveryClaimableBundleAndIsRefusedWithoutOne) {
    devserver::GameServer game(rewardPlayer());
    const auto all = send(game, "OnekeyDengluLibaoHandler");
    EXPECT_EQ(all.retCode, 1);
    EXPECT_EQ(all.rewards->loginRewards.value(), "[8]");
    EXPECT_EQ(all.user->userMoney.value(), 3000 + 7000);
    EXPECT_EQ(send(game, "OnekeyDengluLibaoHandler").retCode, -12);
    const auto levels = send(game, "OnekeyShengjiLibaoHandler");
    EXPECT_EQ(levels.retCode, 1);
    EXPECT_EQ(levels.rewards->levelupRewards.value(), "[10]");
}

TEST(RewardOpsTest, AChestNeedsTheDaysScoreAndIsClaimedOnce) {
    devserver::PlayerState player = rewardPlayer();
    // Quests 1, 2, 4 and 9 done: 30 points; quest 3 open.
    player.dailyquest.renwuDetail = R"({"1":3,"2":5,"4":1,"9":1,"3":0})";
    EXPECT_EQ(devserver::dailyScoreOf(player.dailyquest), 30);
    devserver::GameServer game(player);
    EXPECT_EQ(send(game, "GetUserInitHandler").dailyquest->renwuDetail.value(),
              player.dailyquest.renwuDetail.value());
    EXPECT_EQ(claimChest(game, 2).retCode, -12) << "50 points needed";
    const auto claimed = claimChest(game, 1);
    EXPECT_EQ(claimed.retCode, 1);
    ASSERT_TRUE(claimed.dailyquest);
    EXPECT_EQ(claimed.dailyquest->baoxiangLingqu.value(), "[1]");
    EXPECT_EQ(claimed.user->userMoney.value(), 5000);
    EXPECT_EQ(claimChest(game, 1).retCode, -16);
    EXPECT_EQ(claimChest(game, 9).retCode, -12);
}

}  // namespace
