// The stand-in's battles: the player's side is the deployed cards with the
// stats the card screens show, the other side the mode's fighters; the
// stronger side wins, and an outcome a walk asks for holds against strength.
#include "devserver/BattleFight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devserver/BattleSides.h"
#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "devserver/TutorialPlayer.h"
#include "devserver/World.h"
#include "proto/Codec.h"

namespace {

using devserver::BattleRecord;
using devserver::BattleSide;
using devserver::Fighter;
using devserver::GameServer;
using devserver::PlayerState;

// Sends one request the way a client would: encodes it, passes the bytes through
// GameServer::handle and decodes the body. The request is taken by value, so the fields filled in
// here never reach the caller's message. Although the server is a const reference, a request can
// change the player's state, so the order of asks within a test matters. The status check is an
// EXPECT, so decoding goes on even after a failed status.
msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, msg::VossaC2SProto request,
                       std::int32_t userId = devserver::kEstablishedUserId) {
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    request.userId = userId;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Leaves the handler name empty, since ask writes it into req just before encoding.
msg::VossaC2SProto stageFight(std::int32_t stage) {
    msg::VossaC2SProto request;
    request.copy = msg::CopyC2S{.xid = stage};
    return request;
}

// Gives the same xid 101 to every fighter it builds, so the battles below tell fighters apart by
// id alone. Fields not set here keep the defaults of Fighter.
Fighter fighter(double id, std::int32_t hp, std::int32_t atk, std::int32_t def, std::int32_t speed) {
    Fighter f;
    f.id = id;
    f.xid = 101;
    f.hp = hp;
    f.atk = atk;
    f.def = def;
    f.speed = speed;
    return f;
}

// An empty fighters list is allowed here; fightBattle is what refuses such a side.
BattleSide side(const char* name, std::int32_t userId, std::vector<Fighter> fighters) {
    return {name, userId, std::move(fighters)};
}

// Every round is won by the fighter left standing and lost by the one that
// fell, the rounds' fire lists as long as each other, and the fighters the
// rounds name are the sides' in order.
void expectFoughtOut(const BattleRecord& record) {
    for (const msg::RoundresultS2C& round : record.rounds) {
        SCOPED_TRACE("round " + std::to_string(round.id.value()));
        // The winner is named by card id, not by side, so the two fighters of a round need
        // different ids for this comparison to tell who won.
        const bool attackerWon = round.winId.value().toNumber() == round.card1Id.value().toNumber();
        EXPECT_TRUE(attackerWon || round.winId.value().toNumber() == round.card2Id.value().toNumber());
        const std::int32_t winnerHp =
            attackerWon ? round.card1CurXueliang.value() : round.card2CurXueling.value();
        const std::int32_t loserHp =
            attackerWon ? round.card2CurXueling.value() : round.card1CurXueliang.value();
        // A round that ends with both fighters still standing fails one of these two checks, which
        // is why the case cut off at the tick limit does not go through this function.
        EXPECT_GT(winnerHp, 0);
        EXPECT_LE(loserHp, 0);
        // The fire lists are text such as "[0,0,0]", so size() counts characters, not entries.
        EXPECT_EQ(round.card1Fire->size(), round.card2Fire->size());
    }
}

// Reads up to count xids starting at index from. It stops at the end of the list, so a reply with
// too few cards gives a shorter vector and a failed comparison instead of an exception. The caller
// must have checked that battlekapais is present.
std::vector<std::int32_t> xidsOf(const msg::VossaS2CProto& reply, std::size_t from, std::size_t count) {
    std::vector<std::int32_t> out;
    for (std::size_t i = from; i < from + count && i < reply.battlekapais->size(); ++i)
        out.push_back(reply.battlekapais->at(i).xid.value());
    return out;
}

TEST(BattleSidesTest, ACardCarriesTheStatsItsCardScreensShow) {
    // The percentages add up on one base and are not multiplied together. For card 1001 the attack
    // with its weapon is 350: 350 + 35 (bond) + 21 (mount) = 406, without the bond 371, without
    // the mount 385. Without the weapon the base falls to 290, and 290 x 1.16 = 336.4 is cut to
    // 336. Hit points go from 1380 to 1449 by the bond's 5%.
    struct Case {
        const char* name;
        double card;
        std::function<void(PlayerState&)> edit;
        devserver::CardStats stats;  // hp, atk, def, speed
    };
    // 貂蝉 (101) at level 20 wears the weapon 2001 at level 3 and the dress
    // 2002 at level 2; bond 1 (101 and 201 deployed) adds 10% attack and 5%
    // hit points; the mount 赤兔 at level 2 in stable slot 1 adds 6% attack to
    // the metal element. 小乔 (201) at level 8 wears the jade 2003.
    const Case cases[] = {
        {"the established player's first card", 1001, {}, {1449, 406, 265, 117}},
        {"the second card, of an element the mount passes by", 1002, {}, {714, 187, 136, 101}},
        {"without the bond's second card deployed",
         1001,
         [](PlayerState& p) { p.chuzhen.chuzhenData = R"({"1001":"1"})"; },
         {1380, 371, 265, 117}},
        {"with its weapon deleted",
         1001,
         [](PlayerState& p) { p.equips[0].modifyType = -1; },
         {1449, 336, 265, 117}},
        {"with the mount out of the stable",
         1001,
         [](PlayerState& p) { p.pets[0].posId = 0; },
         {1449, 385, 265, 117}},
        {"a card not owned", 4242, {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case, so that one case's edit does not leak into the next.
        PlayerState player = devserver::defaultPlayer();
        // Cases written with {} hold an empty std::function, and calling one would throw.
        if (c.edit) c.edit(player);
        const devserver::CardStats stats = devserver::cardStats(player, static_cast<std::int64_t>(c.card));
        EXPECT_EQ(stats.hp, c.stats.hp);
        EXPECT_EQ(stats.atk, c.stats.atk);
        EXPECT_EQ(stats.def, c.stats.def);
        EXPECT_EQ(stats.speed, c.stats.speed);
    }
}

TEST(BattleSidesTest, ASideIsTheDeployedCardsTheRostersLineUpOrTheModesMonsters) {
    // The user id is an argument of its own: 77 is what the side carries, whatever id the player
    // state holds.
    const BattleSide mine = devserver::playerSide(devserver::defaultPlayer(), 77);
    EXPECT_EQ(mine.userId, 77);
    ASSERT_EQ(mine.fighters.size(), 2u);
    EXPECT_EQ(mine.fighters[0].id, 1001);
    EXPECT_EQ(mine.fighters[0].level, 20);
    // The same 406 as in the card stats test, so bond and mount count in battle as they do on the
    // card screens.
    EXPECT_EQ(mine.fighters[0].atk, 406);
    EXPECT_EQ(mine.fighters[1].id, 1002);
    EXPECT_EQ(mine.fighters[1].xid, 201);
    EXPECT_EQ(mine.fighters[1].level, 8);

    // A new player's first card alone, at level 1, as its kind's row has it.
    const BattleSide fresh =
        devserver::playerSide(devserver::newPlayer(30001, "新人", 1001, 7001, 201), 30001);
    ASSERT_EQ(fresh.fighters.size(), 1u);
    EXPECT_EQ(fresh.fighters[0].xid, 201);
    EXPECT_EQ(fresh.fighters[0].level, 1);
    EXPECT_EQ(fresh.fighters[0].hp, 400);
    EXPECT_EQ(fresh.fighters[0].atk, 100);

    const devserver::World world = devserver::readWorld();
    // front() on an empty roster would be undefined, hence an ASSERT before it.
    ASSERT_FALSE(world.roster.empty());
    // A reference into world, which therefore has to outlive every use of rival.
    const devserver::RosterPlayer& rival = world.roster.front();
    const BattleSide theirs = devserver::rosterSide(rival);
    EXPECT_EQ(theirs.name, rival.name);
    EXPECT_EQ(theirs.userId, rival.userId);
    ASSERT_EQ(theirs.fighters.size(), rival.lineup.size());
    for (std::size_t i = 0; i < rival.lineup.size(); ++i) {
        EXPECT_EQ(theirs.fighters[i].xid, rival.lineup[i].xid);
        EXPECT_EQ(theirs.fighters[i].level, rival.lineup[i].level);
        // Rounds name their fighters by id, so an opponent sharing the id of the player's first
        // card would make a round's winner ambiguous.
        EXPECT_NE(theirs.fighters[i].id, mine.fighters[0].id);
    }

    // Stage 1010's three monsters, of the monster table.
    const BattleSide stage = devserver::stageSide(1010);
    ASSERT_EQ(stage.fighters.size(), 3u);
    for (const Fighter& f : stage.fighters) {
        EXPECT_EQ(f.xid, 60010);
        EXPECT_EQ(f.kapaiType, 2);
        EXPECT_EQ(f.hp, 1500);
    }
    // A stage without fighters answers with an empty side and does not throw; the refusal comes
    // later, when fightBattle is given that side.
    EXPECT_TRUE(devserver::stageSide(999).fighters.empty());
    EXPECT_EQ(devserver::bossSide(1).fighters.size(), 1u);
    EXPECT_EQ(devserver::robotSide(2).fighters.size(), 3u);
    EXPECT_EQ(devserver::towerSide(1).fighters.size(), 3u);
}

TEST(BattleFightTest, TheStrongerSideWinsEachDuelFoughtOut) {
    const BattleSide strong = side("强", 1, {fighter(11, 900, 200, 60, 50), fighter(12, 700, 150, 40, 40)});
    const BattleSide weak = side("弱", 2, {fighter(21, 500, 90, 40, 60), fighter(22, 400, 80, 30, 30)});
    // Both orders are fought so that the result is shown to follow strength and not the attacker's
    // place.
    for (const bool strongAttacks : {true, false}) {
        SCOPED_TRACE(strongAttacks ? "the stronger side attacks" : "the stronger side defends");
        const BattleSide& attacker = strongAttacks ? strong : weak;
        const BattleSide& defender = strongAttacks ? weak : strong;
        const BattleRecord record = devserver::fightBattle(attacker, defender, 3);
        // 1 is the user id of the strong side, so this holds whether it attacks or defends.
        EXPECT_EQ(record.battle.winUserid.value(), 1);
        EXPECT_EQ(record.battle.gongjiNum.value(), 2);
        EXPECT_EQ(record.battle.gongjiName, attacker.name);
        // The attacker's fighters come first and the defender's after them: with two a side,
        // indexes 0 and 1 attack, and 2 and 3 defend.
        ASSERT_EQ(record.kapais.size(), 4u);
        EXPECT_EQ(record.kapais[0].id.value().toNumber(), attacker.fighters[0].id);
        EXPECT_EQ(record.kapais[2].id.value().toNumber(), defender.fighters[0].id);
        EXPECT_EQ(record.kapais[0].curXueliang.value(), record.kapais[0].baseXueliang.value());
        expectFoughtOut(record);
        // Any character other than brackets, commas and zeros fails the check: "[0,0]" passes,
        // while "[0,10]" is caught at its 1.
        for (const auto& round : record.rounds)
            EXPECT_EQ(round.card1Fire->find_first_not_of("[0,]"), std::string::npos) << "plain blows only";
    }
    // Raised well above the other, the weaker side's cards turn the battle round.
    BattleSide raised = weak;
    // Works on a copy, so weak keeps its values. Attacks of 90 and 80 become 360 and 320, against
    // 200 and 150 on the strong side.
    for (Fighter& f : raised.fighters) f.atk *= 4;
    EXPECT_EQ(devserver::fightBattle(raised, strong, 3).battle.winUserid.value(), 2);
}

TEST(BattleFightTest, AnAskedForOutcomeHoldsAgainstStrength) {
    struct Case {
        const char* name;
        // The only value that differs between the cases; the weak fighter's 800 hit points,
        // defence and speed stay the same.
        std::int32_t weakAtk;
        bool foughtOut;  // whether the asked-for side wins before the tick limit
    };
    const Case cases[] = {
        {"a near thing", 170, true},
        {"far apart: the blows at it dodged", 60, true},
        {"hopeless: its last round at the limit", 1, false},
    };
    const BattleSide strong = side("强", 1, {fighter(11, 900, 200, 60, 50)});
    for (const Case& c : cases)
        for (const bool weakAttacks : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (weakAttacks ? ", attacking" : ", defending"));
            const BattleSide weak = side("弱", 2, {fighter(21, 800, c.weakAtk, 50, 50)});
            const BattleSide& attacker = weakAttacks ? weak : strong;
            const BattleSide& defender = weakAttacks ? strong : weak;
            // Without the fourth argument strength decides, and the strong side wins all three
            // cases from either place. This shows that the asked-for result below really goes
            // against strength.
            EXPECT_EQ(devserver::fightBattle(attacker, defender, 1).battle.winUserid.value(), 1);
            // The fourth argument says whether the attacker is to win. Passing weakAttacks makes
            // the weak side win in both orders: true when it attacks, and false, a lost attack,
            // when it defends.
            const BattleRecord record = devserver::fightBattle(attacker, defender, 1, weakAttacks);
            EXPECT_EQ(record.battle.winUserid.value(), 2);
            ASSERT_FALSE(record.rounds.empty());
            // The last round has to agree with the battle's winner, even when that round was ended
            // by the limit.
            EXPECT_EQ(record.rounds.back().winId.value().toNumber(), 21);
            if (c.foughtOut) expectFoughtOut(record);
            // One tick is one entry of a fire list, counted as commas plus one: "[0,0,0]" has two
            // commas and gives 3. The sum runs over all rounds because the limit holds for the
            // whole battle and not for a single round.
            std::size_t ticks = 0;
            for (const auto& round : record.rounds)
                ticks += static_cast<std::size_t>(
                             std::count(round.card1Fire->begin(), round.card1Fire->end(), ',')) +
                         1;
            EXPECT_LE(ticks, static_cast<std::size_t>(devserver::kMostBattleTicks));
        }
    // A side with nobody in it is refused with an exception and is not scored as a loss.
    EXPECT_THROW(devserver::fightBattle(strong, side("空", 3, {}), 1), std::invalid_argument);
}

TEST(BattleFightTest, EachModeFightsTheDeployedCardsAgainstItsOwnSide) {
    msg::VossaC2SProto arena;
    arena.leitai.emplace().userId = 20001;
    // User 20001 at rank 5 has to match the entry put into opponents below.
    arena.leitai->rank = 5;
    msg::VossaC2SProto floor;
    floor.monvta.emplace().xid = 1;
    msg::VossaC2SProto robot;
    robot.rob.emplace().userId = 2;
    robot.rob->userType = 2;
    struct Case {
        const char* handler;
        msg::VossaC2SProto request;
        // The xids expected on the other side, in order; the list's length is also the expected
        // fangyuNum.
        std::vector<std::int32_t> theirs;
        bool won;  // by strength
    };
    const Case cases[] = {
        {"ChallengeCopyHandler", stageFight(1010), {60010, 60010, 60010}, true},
        {"ChannlengeMonvtaHandler", floor, {60001, 60001, 60001}, true},
        {"ChallengeLeitaiHanlder", arena, {103, 202, 404, 502}, false},
        {"RobUserHandler", robot, {60002, 60012, 60022}, false},
    };
    // Each handler is fought twice, once by strength and once asked for the opposite result. The
    // stage is won by strength and lost when asked, while the robbery is lost by strength and won
    // when asked.
    for (const Case& c : cases)
        for (const std::optional<bool> asked : {std::optional<bool>{}, std::optional<bool>{!c.won}}) {
            SCOPED_TRACE(std::string(c.handler) + (asked ? " asked" : ""));
            // A new server for each fight, so that nothing an earlier fight changed in the player
            // is carried over.
            GameServer game;
            game.editPlayer([&](PlayerState& p) {
                p.opponents = {{20001, 5}};
                p.battleWon = asked;
            });
            const msg::VossaS2CProto reply = ask(game, c.handler, c.request);
            ASSERT_TRUE(reply.battle && reply.battlekapais);
            EXPECT_EQ(reply.battle->gongjiNum.value(), 2);
            EXPECT_EQ(xidsOf(reply, 0, 2), (std::vector<std::int32_t>{101, 201}));
            EXPECT_EQ(reply.battlekapais->at(0).baseGongji.value(), 406);
            EXPECT_EQ(reply.battle->fangyuNum.value(), static_cast<std::int32_t>(c.theirs.size()));
            // The player's two deployed cards fill indexes 0 and 1, so the opponents start at 2.
            EXPECT_EQ(xidsOf(reply, 2, c.theirs.size()), c.theirs);
            const bool won = reply.battle->winUserid.value() == devserver::kEstablishedUserId;
            // An empty asked falls back to the result by strength; a set one must win over it.
            EXPECT_EQ(won, asked.value_or(c.won));
        }
}

TEST(BattleFightTest, TheTutorialsFightsAreTheNewPlayersFirstCardWinningAsAsked) {
    GameServer game;
    PlayerState fresh = devserver::newPlayer(30001, "新人", 1001, 7001, 201);
    devserver::addTutorialRoad(fresh);
    // Set after the tutorial road is added, so this value holds whatever the road wrote there.
    fresh.user.currentTili = 100;
    game.addPlayer(fresh);
    // The user id must be passed here, since by default ask speaks for the established player and
    // not for 30001.
    const msg::VossaS2CProto reply = ask(game, "ChallengeCopyHandler", stageFight(1001), 30001);
    ASSERT_TRUE(reply.battle && reply.battlekapais);
    EXPECT_EQ(reply.battle->gongjiNum.value(), 1);
    EXPECT_EQ(reply.battlekapais->at(0).xid.value(), 201);
    EXPECT_EQ(reply.battlekapais->at(0).level.value(), 1);
    EXPECT_EQ(reply.battlekapais->at(0).baseXueliang.value(), 400);
    EXPECT_EQ(reply.battle->winUserid.value(), 30001);
}

}  // namespace
