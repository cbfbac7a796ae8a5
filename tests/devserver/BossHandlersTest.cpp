// The devserver's world-boss handlers: the records, the challenge with its
// damage and refusals, the clearing, the boosts to the cap with the money
// cooldown, the ranking with and without rows and the claim.
#include "devserver/BossHandlers.h"

#include <gtest/gtest.h>

#include <string>

#include "devserver/GameServer.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

constexpr std::uint64_t kNow = 1700000000000;

msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, std::int32_t xid = 1,
                       std::int32_t guwuType = 0) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    msg::BossC2S boss;
    boss.xid = xid;
    if (guwuType) boss.guwuType = guwuType;
    request.boss = boss;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

GameServer serverWith(const std::function<void(PlayerState&)>& edit = {}) {
    PlayerState player = devserver::defaultPlayer();
    if (edit) edit(player);
    GameServer game(player);
    game.setClock([] { return kNow; });
    return game;
}

TEST(BossHandlersTest, RecordsAndAChallengeWithItsDamageCooldownAndRefusals) {
    GameServer game = serverWith();
    const auto all = ask(game, "PreBattleBossHandler");
    ASSERT_TRUE(all.bosstiaozhans);
    ASSERT_EQ(all.bosstiaozhans->size(), 2u);
    EXPECT_EQ(all.bosstiaozhans->at(0).teshuCards.value(), "[1,2,3,4,5,6]");
    const auto fought = ask(game, "BattleBossHandler");
    EXPECT_EQ(fought.retCode, 1);
    EXPECT_TRUE(fought.battle);
    EXPECT_EQ(fought.bosstiaozhans->at(0).curBossXueliang.value(), 600000 - 1500);
    EXPECT_EQ(fought.bosstiaozhans->at(0).tiaozhanLenque.value().value(), kNow + 30000);
    EXPECT_EQ(ask(game, "BattleBossHandler").retCode, -62);
    const auto cleared = ask(game, "ClearBattleCdHandler");
    EXPECT_EQ(cleared.retCode, 1);
    EXPECT_EQ(cleared.user->userCash.value(), 490);
    EXPECT_EQ(ask(game, "BattleBossHandler").retCode, 1);

    GameServer dead = serverWith([](PlayerState& p) { p.bosstiaozhans.at(0).curBossXueliang = 0; });
    EXPECT_EQ(ask(dead, "BattleBossHandler").retCode, -58);
}

TEST(BossHandlersTest, BoostsReachTheCapAndTheMoneyBoostCools) {
    GameServer game = serverWith([](PlayerState& p) { p.bosstiaozhans.at(0).hurtBuff = 0.45; });
    const auto money = ask(game, "GuwuBattleHandler", 1, 2);
    EXPECT_EQ(money.retCode, 1);
    EXPECT_DOUBLE_EQ(money.bosstiaozhans->at(0).hurtBuff.value(), 0.5);
    EXPECT_EQ(money.bosstiaozhans->at(0).guwuMoneyLengque.value().value(), kNow + 60000);
    EXPECT_LT(ask(game, "GuwuBattleHandler", 1, 1).retCode, 0) << "at the cap";
}

TEST(BossHandlersTest, TheRankingAndTheClaimFollowTheirScripts) {
    EXPECT_EQ(ask(serverWith(), "GetBossRankHandler").bosspaimingpersions->size(), 3u);
    const auto empty = ask(serverWith([](PlayerState& p) { p.bossRankEmpty = true; }), "GetBossRankHandler");
    EXPECT_EQ(empty.retCode, 1);
    EXPECT_FALSE(empty.bosspaimingpersions.has_value() && !empty.bosspaimingpersions->empty());
    EXPECT_EQ(ask(serverWith(), "LingquYingxionBangHandler").bosstiaozhans->at(0).hasLingquJiangli.value(),
              1);
    EXPECT_EQ(ask(serverWith([](PlayerState& p) { p.bossRewardMissing = true; }), "LingquYingxionBangHandler")
                  .retCode,
              -13);
}

}  // namespace
