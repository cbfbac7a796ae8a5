// The devserver's adventure handlers: the init request answers with the
// player's adventure records; the ordinary challenge and the boss battle
// move them on.
#include "devserver/MaoxianOps.h"

#include <gtest/gtest.h>

#include <string>

#include "devserver/GameServer.h"
#include "devserver/LevelGuideStates.h"
#include "proto/Codec.h"

namespace {

// An xid of 0 sends no adventure part at all, as the init request needs none; any other value
// names the stage to challenge.
msg::VossaS2CProto ask(const devserver::GameServer& game, const std::string& handler, std::int32_t xid = 0) {
    msg::VossaC2SProto request;
    if (xid) request.maoxian.emplace().xid = xid;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

TEST(MaoxianOpsTest, InitAnswersTheAdventureRecords) {
    devserver::PlayerState player = devserver::defaultPlayer();
    // A player without records must still get a success code.
    player.maoxians.clear();
    {
        const msg::VossaS2CProto reply = ask(devserver::GameServer(player), "GetMaoxianInitHandler");
        EXPECT_EQ(reply.retCode, 1);
        // An empty list may come back from the wire as absent or as empty, and both count as no
        // records.
        EXPECT_TRUE(!reply.maoxians.has_value() || reply.maoxians->empty());
    }
    msg::MaoxianS2C middle;
    middle.tag = 2;
    middle.currentGuanka = 5;
    // The list is replaced, so the reply can hold this one record only. A second server is built
    // because the first was made from the player without records.
    player.maoxians = {middle};
    const msg::VossaS2CProto reply = ask(devserver::GameServer(player), "GetMaoxianInitHandler");
    ASSERT_TRUE(reply.maoxians.has_value());
    ASSERT_EQ(reply.maoxians->size(), 1u);
    EXPECT_EQ(reply.maoxians->front().tag.value(), 2);
    EXPECT_EQ(reply.maoxians->front().currentGuanka.value(), 5);
}

// The default player: middle stage 1 cleared (boss 103), middle stage 2 on
// stage 104 with one of three steps, 15 courage; stage 104 costs 4.
TEST(MaoxianOpsTest, ChallengeRefusesClosedStagesAndShortCourage) {
    // The closed stages are all tried with 15 courage, well over the cost of 4, so their refusal
    // can only come from the stage. The last two rows mark the courage's edge: 3 is refused and 4
    // is enough.
    struct Case {
        const char* name;
        std::int32_t xid;
        std::int32_t courage;
        std::int32_t code;
    };
    const Case cases[] = {
        {"unknown stage", 999, 15, devserver::kMaoxianClosedCode},
        {"completed stage", 101, 15, devserver::kMaoxianClosedCode},
        {"stage ahead", 105, 15, devserver::kMaoxianClosedCode},
        {"boss stage", 106, 15, devserver::kMaoxianClosedCode},
        {"middle stage without record", 107, 15, devserver::kMaoxianClosedCode},
        {"courage short", 104, 3, devserver::kMaoxianCourageCode},
        {"courage equal to the cost", 104, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the courage changes; the records stay the default player's, so stage 104 is the one
        // open to a challenge.
        devserver::PlayerState player = devserver::defaultPlayer();
        player.user.currentYongqi = c.courage;
        const msg::VossaS2CProto reply = ask(devserver::GameServer(player), "ChallengeMaoxianHandler", c.xid);
        EXPECT_EQ(reply.retCode, c.code);
        // A record comes back exactly when the challenge was accepted; a refusal must not report
        // any progress.
        EXPECT_EQ(reply.maoxians.has_value() && !reply.maoxians->empty(), c.code == 1);
    }
}

TEST(MaoxianOpsTest, ChallengeTakesCourageCountsStepsAndPaysTheScriptedOutcome) {
    devserver::PlayerState player = devserver::defaultPlayer();
    // Scripts the rewards instead of leaving them to chance. Each pair is a jiangliType and a
    // boxType, and each challenge takes the next pair in order.
    player.maoxianOutcomes = {{2, 0}, {4, 3}};
    const std::int32_t exp = player.user.userExp.value();
    const std::int32_t money = player.user.userMoney.value();
    devserver::GameServer game(player);
    msg::VossaS2CProto reply = ask(game, "ChallengeMaoxianHandler", 104);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_EQ(reply.maoxians->size(), 1u);
    EXPECT_EQ(reply.maoxians->front().tag.value(), 2);
    EXPECT_EQ(reply.maoxians->front().currentGuanka.value(), 104);
    // The stage had one of its three steps, so this is the second and 104 stays current.
    EXPECT_EQ(reply.maoxians->front().currentAccount.value(), 2);
    EXPECT_EQ(reply.maoxians->front().jiangliType.value(), 2);
    ASSERT_TRUE(reply.user.has_value());
    // 15 courage less the stage's 4.
    EXPECT_EQ(reply.user->currentYongqi.value(), 11);
    // Two amounts of experience, 20 and 100, are paid together, along with 200 copper. Both are
    // measured from the values read before the server was built.
    EXPECT_EQ(reply.user->userExp.value(), exp + 20 + 100);
    EXPECT_EQ(reply.user->userMoney.value(), money + 200);
    // The third step completes 104: 105 becomes current at 0 steps.
    reply = ask(game, "ChallengeMaoxianHandler", 104);
    EXPECT_EQ(reply.maoxians->front().currentGuanka.value(), 105);
    EXPECT_EQ(reply.maoxians->front().currentAccount.value(), 0);
    // The second scripted pair, {4, 3}, which unlike the first one names a chest.
    EXPECT_EQ(reply.maoxians->front().jiangliType.value(), 4);
    EXPECT_EQ(reply.maoxians->front().boxType.value(), 3);
    // 7 courage are left, enough for another try, so 104 is refused because it is no longer the
    // current stage.
    EXPECT_EQ(ask(game, "ChallengeMaoxianHandler", 104).retCode, devserver::kMaoxianClosedCode);
}

TEST(MaoxianOpsTest, BossWinSetsTheFlagAndOpensTheNextMiddleStage) {
    devserver::PlayerState player = devserver::defaultPlayer();
    // The last record is middle stage 2; it is put straight on its boss, 106, to skip the ordinary
    // stages.
    player.maoxians.back().currentGuanka = 106;
    devserver::GameServer game(player);
    msg::VossaS2CProto reply = ask(game, "ChallengeMaoxianHandlerBattle", 106);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.maoxians.has_value());
    // The beaten middle stage's record comes first, then the one the win has created for middle
    // stage 3, which starts on its first stage, 107. Without such a record, 107 would be refused
    // as closed.
    ASSERT_EQ(reply.maoxians->size(), 2u);
    EXPECT_EQ(reply.maoxians->at(0).tag.value(), 2);
    EXPECT_EQ(reply.maoxians->at(0).flag.value(), 1);
    EXPECT_EQ(reply.maoxians->at(1).tag.value(), 3);
    EXPECT_EQ(reply.maoxians->at(1).currentGuanka.value(), 107);
    // The win's reward: the base and the boss's chest of cash, which the player's cash takes.
    EXPECT_EQ(reply.maoxians->at(0).jiangliType.value(), 4);
    EXPECT_EQ(reply.maoxians->at(0).boxType.value(), 1);
    ASSERT_TRUE(reply.user.has_value());
    // The local player still holds the starting amounts, so the chest's 10 cash can be added to
    // its value.
    EXPECT_EQ(reply.user->userCash.value(), player.user.userCash.value() + 10);
    // The battle took the stage's 4 courage.
    EXPECT_EQ(reply.user->currentYongqi.value(), 15 - 4);
    // Beaten once, the boss stays open: a second win touches its record only.
    reply = ask(game, "ChallengeMaoxianHandlerBattle", 106);
    // Middle stage 3 is already open, so it is not reported a second time. The courage is taken
    // again, 8 in all after two battles.
    EXPECT_EQ(reply.maoxians->size(), 1u);
    EXPECT_EQ(reply.maoxians->at(0).flag.value(), 1);
    EXPECT_EQ(reply.user->currentYongqi.value(), 15 - 8);
}

// The courage pays for the fight and not for the victory, so won and lost rows end with the same
// 11.
TEST(MaoxianOpsTest, BossBattleCostsItsCourageWonOrLostAndIsRefusedWhenShort) {
    struct Case {
        const char* name;
        std::int32_t courage;
        bool won;
        std::int32_t code;
        // The courage the stored player must have afterwards; for the refused row it equals what
        // the player began with.
        std::int32_t left;
    };
    const Case cases[] = {
        {"won", 15, true, 1, 11},
        {"lost", 15, false, 1, 11},
        {"courage equal to the cost", 4, true, 1, 0},
        {"courage short: nothing fought", 3, true, devserver::kMaoxianCourageCode, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        devserver::PlayerState player = devserver::defaultPlayer();
        player.maoxians.back().currentGuanka = 106;
        player.user.currentYongqi = c.courage;
        // Decides the battle's result in advance, so both outcomes can be tested without depending
        // on the fight.
        player.battleWon = c.won;
        devserver::GameServer game(player);
        const msg::VossaS2CProto reply = ask(game, "ChallengeMaoxianHandlerBattle", 106);
        EXPECT_EQ(reply.retCode, c.code);
        // A lost battle is still an accepted request with its battle in the reply; only the
        // refusal comes without one.
        EXPECT_EQ(reply.battle.has_value(), c.code == 1);
        if (c.code == 1) {
            ASSERT_TRUE(reply.user.has_value());
            EXPECT_EQ(reply.user->currentYongqi.value(), c.left);
        }
        // Reads the stored player and not the reply, which covers the refused row too: nothing may
        // have been taken there.
        game.editPlayer([&](devserver::PlayerState& p) { EXPECT_EQ(p.user.currentYongqi.value(), c.left); });
    }
}

// The adventure guide's road: one trial opens the next stage of middle stage
// 5, the first wheel gives a chest of cash, the courage lasts to the boss,
// whose won battle clears the middle stage.
TEST(MaoxianOpsTest, TheAdventureGuidesStateTakesOneTrialAStageThenTheBoss) {
    devserver::PlayerState player = devserver::defaultPlayer();
    devserver::addGuideAdventureState(player);
    EXPECT_EQ(player.user.userLevel.value(), 4);
    EXPECT_GT(player.user.userExp.value(), 0) << "short of level 5 by less than a won stage fight";
    // As the won stage fight leaves the player, before the adventure.
    player.user.userLevel = 5;
    player.user.userExp = 20;
    devserver::GameServer game(player);
    msg::VossaS2CProto reply = ask(game, "GetMaoxianInitHandler");
    ASSERT_TRUE(reply.maoxians.has_value());
    ASSERT_EQ(reply.maoxians->size(), 5u);
    for (std::int32_t tag = 1; tag <= 4; ++tag) {
        // The records stand in the order of their tags, so tag 1 is at index 0.
        const msg::MaoxianS2C& cleared = reply.maoxians->at(static_cast<std::size_t>(tag - 1));
        EXPECT_EQ(cleared.tag.value(), tag);
        EXPECT_EQ(cleared.flag.value(), 1) << tag;
        // The boss of a cleared middle stage is 100 + 3 * tag here: 103, 106, 109 and 112. The
        // fifth does not follow this rule, as its boss is 117.
        EXPECT_EQ(cleared.currentGuanka.value(), 100 + 3 * tag) << "its boss";
    }
    // The fifth record is the open one and begins right after the fourth's boss.
    EXPECT_EQ(reply.maoxians->back().currentGuanka.value(), 113);
    struct Trial {
        std::int32_t xid;
        std::int32_t jiangliType;
        std::int32_t boxType;
    };
    // The four ordinary stages in the order they open, each with the reward scripted for it. Only
    // the first gives a chest; the others have boxType 0.
    const Trial trials[] = {{113, 4, 1}, {114, 2, 0}, {115, 3, 0}, {116, 1, 0}};
    // Kept as a running total from the state's own starting value, so every trial's cost is
    // checked and not just the sum.
    std::int32_t courage = player.user.currentYongqi.value();
    for (const Trial& t : trials) {
        SCOPED_TRACE(t.xid);
        reply = ask(game, "ChallengeMaoxianHandler", t.xid);
        ASSERT_EQ(reply.retCode, 1);
        // Refers into the current reply, so it holds only until the next round assigns a new one.
        const msg::MaoxianS2C& record = reply.maoxians->front();
        // One trial is enough to move on, unlike stage 104 with its three steps: 113 leads to 114,
        // and the last trial, 116, leads to the boss on 117.
        EXPECT_EQ(record.currentGuanka.value(), t.xid + 1);
        EXPECT_EQ(record.currentAccount.value(), 0);
        EXPECT_EQ(record.jiangliType.value(), t.jiangliType);
        EXPECT_EQ(record.boxType.value(), t.boxType);
        // Each trial costs 10, so four take 40 and the 10 left at the end show a start of 50.
        courage -= 10;
        EXPECT_EQ(reply.user->currentYongqi.value(), courage);
    }
    EXPECT_EQ(courage, 10) << "the boss's cost left";
    // The boss is reachable only after the four trials, and it is fought with the last 10 courage.
    reply = ask(game, "ChallengeMaoxianHandlerBattle", 117);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_EQ(reply.maoxians->size(), 1u) << "no middle stage after the fifth";
    EXPECT_EQ(reply.maoxians->front().tag.value(), 5);
    EXPECT_EQ(reply.maoxians->front().flag.value(), 1);
}

}  // namespace
