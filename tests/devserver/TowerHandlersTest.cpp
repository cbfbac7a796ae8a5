// The devserver's tower: a climb, a sweep to its target or a scripted loss,
// the cancel, the claim, the reset and the ranking, with the refusals the
// client's own checks mirror.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/TowerHandlers.h"
#include "devserver/World.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;

std::string body(const std::string& handler, std::optional<int> xid = std::nullopt,
                 std::optional<int> target = std::nullopt) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    if (xid || target) {
        msg::MonvtaC2S part;
        if (xid) part.xid = *xid;
        if (target) part.targetId = *target;
        request.monvta = part;
    }
    const proto::Bytes bytes = proto::encode(request);
    return std::string(bytes.begin(), bytes.end());
}

class TowerHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.setTimeStart(1600000000000);
        game.setClock([] { return std::uint64_t{1700000000123}; });
    }
    msg::VossaS2CProto ask(const std::string& handler, std::optional<int> xid = std::nullopt,
                           std::optional<int> target = std::nullopt) {
        const devserver::BinaryReply answer = game.handle(body(handler, xid, target));
        EXPECT_EQ(answer.status, 200);
        return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
    }
    GameServer game;
};

TEST_F(TowerHandlersTest, AClimbASweepAClaimAndAResetFollowTheRecord) {
    msg::VossaS2CProto r = ask("GetMonvtaInitHandler");
    ASSERT_TRUE(r.monv);
    EXPECT_EQ(r.monv->curGuankaXid, 1);
    EXPECT_EQ(r.monv->guankaState, 0);
    EXPECT_EQ(ask("ResetMonvtaHandler").retCode, devserver::kTowerResetCode);  // on the first floor
    // Floors 1 to 3 won.
    for (int floor = 1; floor <= 3; ++floor) EXPECT_EQ(ask("ChannlengeMonvtaHandler", floor).retCode, 1);

    struct Step {
        const char* handler;
        std::optional<int> xid, target;
        int code;
    };
    const Step refusals[] = {
        {"ChannlengeMonvtaHandler", 7, std::nullopt, devserver::kTowerFloorCode},
        {"PreSaodangMonvtaHandler", std::nullopt, 4, devserver::kTowerTargetCode},
        {"PreSaodangMonvtaHandler", std::nullopt, 9, devserver::kTowerTargetCode},
        {"CancelSaodangHandler", std::nullopt, std::nullopt, devserver::kTowerNoSweepCode},
        {"RewardSaodangHandler", std::nullopt, std::nullopt, devserver::kTowerNoRewardCode},
    };
    for (const Step& s : refusals) {
        SCOPED_TRACE(s.handler);
        EXPECT_EQ(ask(s.handler, s.xid, s.target).retCode, s.code);
    }
    // A floor of the sweep timer with no sweep running (one sent after a
    // cancel) is answered with the record that shows none, so that the timer stops.
    r = ask("SaodangingMonvtaHandler", 4);
    EXPECT_EQ(r.retCode, 1);
    ASSERT_TRUE(r.monv);
    EXPECT_EQ(r.monv->hasSaodang, 0);
    EXPECT_EQ(r.monv->curGuankaXid, 3);

    // Floor 4 won: the best floor stays 8; a lost floor stays the one to fight.
    game.editPlayer([](devserver::PlayerState& p) { p.battleWon = false; });
    r = ask("ChannlengeMonvtaHandler", 4);
    EXPECT_EQ(r.monv->curGuankaXid, 4);
    EXPECT_EQ(r.monv->guankaState, 0);
    game.editPlayer([](devserver::PlayerState& p) { p.battleWon = true; });
    r = ask("ChannlengeMonvtaHandler", 4);
    EXPECT_EQ(r.retCode, 1);
    EXPECT_TRUE(r.battle);
    EXPECT_EQ(r.monv->curGuankaXid, 4);
    EXPECT_EQ(r.monv->maxGuanka, 8);

    // A sweep from 5 to 6: two floors, then rewards wait.
    r = ask("PreSaodangMonvtaHandler", std::nullopt, 6);
    EXPECT_EQ(r.monv->hasSaodang, 1);
    EXPECT_EQ(ask("ChannlengeMonvtaHandler", 5).retCode, devserver::kTowerBusyCode);
    r = ask("SaodangingMonvtaHandler", 5);
    EXPECT_EQ(r.monv->hasSaodang, 1);
    EXPECT_EQ(r.monv->saodangEnd, 5);
    r = ask("SaodangingMonvtaHandler", 6);
    EXPECT_EQ(r.monv->hasSaodang, 0);
    EXPECT_EQ(r.monv->hasLinquReward, 1);
    EXPECT_EQ(r.monv->saodangEnd, 6);
    EXPECT_EQ(ask("ResetMonvtaHandler").retCode, devserver::kTowerBusyCode);
    EXPECT_EQ(ask("RewardSaodangHandler").monv->hasLinquReward, 0);

    // A sweep that loses on floor 8 stops short of its target.
    game.editPlayer([](devserver::PlayerState& p) { p.monvSweepLossFloor = 8; });
    ask("PreSaodangMonvtaHandler", std::nullopt, 8);
    ask("SaodangingMonvtaHandler", 7);
    r = ask("SaodangingMonvtaHandler", 8);
    EXPECT_EQ(r.monv->hasSaodang, 0);
    EXPECT_EQ(r.monv->saodangEnd, 7);
    EXPECT_EQ(r.monv->saodangTarget, 8);
    ask("RewardSaodangHandler");

    // Reset twice, then none left.
    r = ask("ResetMonvtaHandler");
    EXPECT_EQ(r.monv->curGuankaXid, 1);
    EXPECT_EQ(r.monv->guankaState, 0);
    EXPECT_EQ(r.monv->resetCount, 1);
    EXPECT_EQ(ask("ResetMonvtaHandler").retCode, devserver::kTowerResetCode);  // on the first floor
    ask("ChannlengeMonvtaHandler", 1);
    EXPECT_EQ(ask("ResetMonvtaHandler").monv->resetCount, 0);
    ask("ChannlengeMonvtaHandler", 1);
    EXPECT_EQ(ask("ResetMonvtaHandler").retCode, devserver::kTowerResetCode);  // none left
}

TEST_F(TowerHandlersTest, TheRankingHasTheRostersPlayersOrNoneByScript) {
    msg::VossaS2CProto r = ask("GetMonvtaRankHandler");
    ASSERT_TRUE(r.monvpersions);
    ASSERT_EQ(r.monvpersions->size(), 3u);
    // Each row is a roster player by name and level, with the roster's
    // line-up, the best floor first.
    const devserver::World world = devserver::readWorld();
    for (std::size_t i = 0; i < r.monvpersions->size(); ++i) {
        const auto& row = r.monvpersions->at(i);
        const devserver::RosterPlayer* player = world.rosterPlayer(row.uid.value());
        ASSERT_TRUE(player) << row.uid.value();
        EXPECT_EQ(row.userName.value(), player->name);
        EXPECT_EQ(row.userLevel.value(), player->level);
        std::string lineup = "{";
        for (std::size_t slot = 0; slot < player->lineup.size(); ++slot)
            lineup += (slot ? ",\"" : "\"") + std::to_string(slot + 1) +
                      "\":" + std::to_string(player->lineup[slot].xid);
        EXPECT_EQ(row.kapais.value(), lineup + "}");
        EXPECT_EQ(row.userRank.value(), static_cast<std::int32_t>(i + 1));
        if (i > 0) {
            EXPECT_LE(row.monvGuanka.value(), r.monvpersions->at(i - 1).monvGuanka.value());
        }
    }
    game.editPlayer([](devserver::PlayerState& p) { p.monvRankEmpty = true; });
    r = ask("GetMonvtaRankHandler");
    EXPECT_EQ(r.retCode, 1);
    EXPECT_FALSE(r.monvpersions && !r.monvpersions->empty());
}

// What a floor pays reaches the user bar: a won floor answers the money with
// its copper added, a lost one none; the claim of a sweep pays the swept
// floors' copper together.
TEST_F(TowerHandlersTest, AWonFloorAndASweepsClaimAnswerThePlayersMoney) {
    const std::int32_t start = devserver::defaultPlayer().user.userMoney.value();
    msg::VossaS2CProto won = ask("ChannlengeMonvtaHandler", 1);
    ASSERT_EQ(won.retCode, 1);
    ASSERT_TRUE(won.user && won.user->userMoney.has());
    EXPECT_EQ(won.user->userMoney.value(), start + 200);

    game.editPlayer([](devserver::PlayerState& p) { p.battleWon = false; });
    const msg::VossaS2CProto lost = ask("ChannlengeMonvtaHandler", 2);
    ASSERT_EQ(lost.retCode, 1);
    EXPECT_FALSE(lost.user && lost.user->userMoney.has());
    game.editPlayer([](devserver::PlayerState& p) { p.battleWon = true; });

    // Floors 2 to 4 swept, then claimed: 400 + 600 + 800.
    ASSERT_EQ(ask("PreSaodangMonvtaHandler", std::nullopt, 4).retCode, 1);
    for (int floor = 2; floor <= 4; ++floor) ASSERT_EQ(ask("SaodangingMonvtaHandler", floor).retCode, 1);
    const msg::VossaS2CProto claimed = ask("RewardSaodangHandler");
    ASSERT_EQ(claimed.retCode, 1);
    ASSERT_TRUE(claimed.user);
    EXPECT_EQ(claimed.user->userMoney.value(), start + 200 + 1800);
    EXPECT_EQ(ask("GetUserInitHandler").user->userMoney.value(), start + 2000);
}

}  // namespace
