// The devserver's world-boss handlers: the records, the challenge with its
// damage and refusals, the clearing, the boosts to the cap with the money
// cooldown, the ranking with and without rows and the claim.
#include "devserver/BossHandlers.h"

#include <gtest/gtest.h>

#include <string>

#include "devserver/GameServer.h"
#include "devserver/ServerClock.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

// A day's 12:10:00 local time: inside boss 1's window (12:00:00 to 12:30:00).
const std::uint64_t kNow = devserver::localDayInstant(1700000000000, 12 * 3600 + 600);

// Sends a request that carries only a boss part, for boss 1 unless told otherwise. A guwuType of 0
// means that the field is left out of the message altogether, which suits every handler here but
// the boost.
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

// Builds a server on an edited default player with a clock that stands still: the lambda holds its
// own copy of now. No cooldown can run out during a test, so one is lifted only by a request that
// clears it. The edit runs before the server is built from the player.
GameServer serverWith(const std::function<void(PlayerState&)>& edit = {}, std::uint64_t now = kNow) {
    PlayerState player = devserver::defaultPlayer();
    if (edit) edit(player);
    GameServer game(player);
    game.setClock([now] { return now; });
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
    // Fought by the line-up against the boss as it stands: 600,000 of its 1,000,000 hit points left.
    ASSERT_TRUE(fought.battlekapais);
    EXPECT_EQ(fought.battle->gongjiNum.value(), 2);
    EXPECT_EQ(fought.battlekapais->back().xid.value(), 60100);
    EXPECT_EQ(fought.battlekapais->back().curXueliang.value(), 600000);
    EXPECT_EQ(fought.battlekapais->back().baseXueliang.value(), 1000000);
    // The challenge takes 1,500 from the boss's record, which leaves 598,500, while the battle
    // cards above still show the 600,000 from before the blow.
    EXPECT_EQ(fought.bosstiaozhans->at(0).curBossXueliang.value(), 600000 - 1500);
    // The cooldown is stored as the instant it ends, in milliseconds: 30 seconds after the fixed
    // clock.
    EXPECT_EQ(fought.bosstiaozhans->at(0).tiaozhanLenque.value().value(), kNow + 30000);
    // Refused by the cooldown just set, since the clock has not moved.
    EXPECT_EQ(ask(game, "BattleBossHandler").retCode, -62);
    const auto cleared = ask(game, "ClearBattleCdHandler");
    EXPECT_EQ(cleared.retCode, 1);
    EXPECT_EQ(cleared.user->userCash.value(), 490);
    // Accepted at the same instant that was refused before, so it is the clearing that lifted the
    // cooldown.
    EXPECT_EQ(ask(game, "BattleBossHandler").retCode, 1);

    // No challenge has been made on this server, so the refusal comes from the boss's zero hit
    // points and not from a cooldown.
    GameServer dead = serverWith([](PlayerState& p) { p.bosstiaozhans.at(0).curBossXueliang = 0; });
    EXPECT_EQ(ask(dead, "BattleBossHandler").retCode, -58);
}

TEST(BossHandlersTest, AChallengeOutsideTheDailyWindowIsRefusedBeforeTheOtherChecks) {
    // The second argument counts seconds into the local day of the given instant: 12 x 3600 =
    // 43,200 is 12:00:00, and adding 1,800 gives 12:30:00.
    const std::uint64_t noon = devserver::localDayInstant(kNow, 12 * 3600);
    const std::uint64_t halfPast = devserver::localDayInstant(kNow, 12 * 3600 + 1800);
    struct Case {
        const char* what;
        std::uint64_t now;
        std::int32_t code;
    };
    // Both ends belong to the window: the first and the last instant are accepted, and one
    // millisecond beyond either is refused. The codes differ by side, -6 when it is too early and
    // -59 when it is too late.
    for (const Case& c :
         {Case{"a millisecond before the start", noon - 1, -6}, Case{"at the start", noon, 1},
          Case{"at the end", halfPast, 1}, Case{"a millisecond after the end", halfPast + 1, -59},
          Case{"in the evening", devserver::localDayInstant(kNow, 20 * 3600), -59}}) {
        GameServer game = serverWith({}, c.now);
        const auto reply = ask(game, "BattleBossHandler");
        EXPECT_EQ(reply.retCode, c.code) << c.what;
        // A refusal carries no battle, and an accepted challenge has to carry one.
        EXPECT_EQ(reply.battle.has_value(), c.code == 1) << c.what;
    }
    // The time refusal comes before the dead boss's and the cooldown's.
    GameServer dead = serverWith(
        [](PlayerState& p) {
            // Dead and cooling down until 12:11 at once, so both later refusals would apply if the
            // time were not checked first.
            p.bosstiaozhans.at(0).curBossXueliang = 0;
            p.bosstiaozhans.at(0).tiaozhanLenque = proto::UInt64::fromValue(kNow + 60000);
        },
        noon - 1);
    EXPECT_EQ(ask(dead, "BattleBossHandler").retCode, -6);
    // Boss 2's window is in the evening; a window that ends before it starts is never open.
    EXPECT_EQ(ask(serverWith(), "BattleBossHandler", 2).retCode, -6);
    GameServer reversed = serverWith(
        [](PlayerState& p) {
            // From 23:00 to 01:00, asked at 23:30. The time of day, 84,600 seconds, is past the
            // start but also past the end at 3,600, so the answer is the too-late code.
            p.bossWindows[1] = {23 * 3600, 3600};
        },
        devserver::localDayInstant(kNow, 23 * 3600 + 1800));
    EXPECT_EQ(ask(reversed, "BattleBossHandler").retCode, -59);
    // With no window held for the boss there is no time limit, and a challenge at 03:00 is
    // accepted.
    GameServer unbounded =
        serverWith([](PlayerState& p) { p.bossWindows.clear(); }, devserver::localDayInstant(kNow, 3 * 3600));
    EXPECT_EQ(ask(unbounded, "BattleBossHandler").retCode, 1);
}

TEST(BossHandlersTest, BoostsReachTheCapAndTheMoneyBoostCools) {
    GameServer game = serverWith([](PlayerState& p) { p.bosstiaozhans.at(0).hurtBuff = 0.45; });
    // Type 2 is the boost that sets the money cooldown checked below, and type 1 is the other
    // kind.
    const auto money = ask(game, "GuwuBattleHandler", 1, 2);
    EXPECT_EQ(money.retCode, 1);
    EXPECT_DOUBLE_EQ(money.bosstiaozhans->at(0).hurtBuff.value(), 0.5);
    EXPECT_EQ(money.bosstiaozhans->at(0).guwuMoneyLengque.value().value(), kNow + 60000);
    // Type 1 is used because the money boost is now cooling down; the refusal here is thus about
    // the cap.
    EXPECT_LT(ask(game, "GuwuBattleHandler", 1, 1).retCode, 0) << "at the cap";
}

// The board and the player's record tell one story: the player's row is on
// the board at the record's damage and place, the rows go by damage with
// places 1, 2, ..., and a challenge moves the place only as far as the
// damage reaches.
TEST(BossHandlersTest, TheRankingHoldsThePlayerAtTheRecordsDamageAndPlace) {
    // Compares the board with the player's record taken from another reply. Places must run 1, 2,
    // ... without gaps, and damage must never rise from one row to the next, though equal damage
    // is allowed. A failed ASSERT leaves only this lambda, and the test goes on.
    const auto check = [](const msg::VossaS2CProto& board, const msg::BosstiaozhanS2C& record) {
        ASSERT_TRUE(board.bosspaimingpersions);
        const auto& rows = *board.bosspaimingpersions;
        bool own = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].userRank.value(), static_cast<std::int32_t>(i + 1));
            if (i > 0) {
                EXPECT_GE(rows[i - 1].atkXueliang.value(), rows[i].atkXueliang.value());
            }
            if (rows[i].uid.value() != devserver::kEstablishedUserId) continue;
            own = true;
            EXPECT_EQ(rows[i].atkXueliang.value(), record.curUserAtkXueliang.value());
            EXPECT_EQ(rows[i].userRank.value(), record.curRank.value());
        }
        // Without this, a board that lacks the player's row would pass, as the comparisons with
        // the record would never run.
        EXPECT_TRUE(own);
    };
    GameServer game = serverWith();
    const auto before = ask(game, "PreBattleBossHandler").bosstiaozhans->at(0);
    check(ask(game, "GetBossRankHandler"), before);
    const auto fought = ask(game, "BattleBossHandler").bosstiaozhans->at(0);
    // The 121,500 is 120,000 from before plus the 1,500 of this challenge.
    EXPECT_EQ(fought.curRank.value(), 2) << "121,500 stays behind the leader's 210,000";
    check(ask(game, "GetBossRankHandler"), fought);

    // 209,000 + 1,500 = 210,500, just over the leader's 210,000, so a single challenge takes the
    // first place.
    GameServer ahead = serverWith([](PlayerState& p) { p.bosstiaozhans.at(0).curUserAtkXueliang = 209000; });
    const auto leading = ask(ahead, "BattleBossHandler").bosstiaozhans->at(0);
    EXPECT_EQ(leading.curRank.value(), 1);
    check(ask(ahead, "GetBossRankHandler"), leading);
}

TEST(BossHandlersTest, TheRankingAndTheClaimFollowTheirScripts) {
    EXPECT_EQ(ask(serverWith(), "GetBossRankHandler").bosspaimingpersions->size(), 4u);
    const auto empty = ask(serverWith([](PlayerState& p) { p.bossRankEmpty = true; }), "GetBossRankHandler");
    EXPECT_EQ(empty.retCode, 1);
    // An absent list and an empty one both count as a board without rows.
    EXPECT_FALSE(empty.bosspaimingpersions.has_value() && !empty.bosspaimingpersions->empty());
    EXPECT_EQ(ask(serverWith(), "LingquYingxionBangHandler").bosstiaozhans->at(0).hasLingquJiangli.value(),
              1);
    EXPECT_EQ(ask(serverWith([](PlayerState& p) { p.bossRewardMissing = true; }), "LingquYingxionBangHandler")
                  .retCode,
              -13);
}

}  // namespace
