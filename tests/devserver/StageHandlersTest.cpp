// The devserver's story-map handlers: the stage fight's refusals and what a
// won or lost fight changes, the paid count reset, the sweep's level and
// cooldown, and the merchant's event list.
#include "devserver/StageHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "devserver/BattleScripts.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/WalkScripts.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

// Plays fights, resets and sweeps against a GameServer and reads the outcome from the reply. A
// test first shapes the player, through its fields, a walk script or editPlayer; ask then sets the
// handler name and account fields on its own copy of the request and sends it. Attempts, stamina,
// cash, cleared stages and scripted outcomes carry over from one ask to the next on the same
// server. That makes the order of the requests part of most tests here, while the table of
// refusals takes a new server for each row.
msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, msg::VossaC2SProto request = {}) {
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

msg::VossaC2SProto fightOf(std::int32_t stage) {
    msg::VossaC2SProto request;
    request.copy = msg::CopyC2S{.xid = stage};
    return request;
}

TEST(StageHandlersTest, AFightIsRefusedBeyondTheFurthestStageShortOfStaminaOrAttempts) {
    struct Case {
        const char* name;
        std::int32_t stage;
        std::int32_t tili;
        std::int32_t count;
        std::int32_t code;
    };
    // The default player has cleared 1001 to 1009: 1010 is the furthest.
    const Case cases[] = {
        {"beyond the furthest", 2001, 80, 0, devserver::kStageBeyondCode},
        {"short of stamina", 1005, 5, 0, devserver::kStageTiliCode},
        {"attempts used up", 1005, 80, 10, devserver::kStageCountCode},
        {"the furthest stage", 1010, 80, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player = devserver::defaultPlayer();
        player.user.currentTili = c.tili;
        // Index 4 is stage 1005, as the records run on from 1001. The used-up count therefore
        // touches that stage and not 1010.
        player.copys[4].count = c.count;
        // The server lives just for this call, so no row sees what another one spent.
        const msg::VossaS2CProto reply = ask(GameServer(player), "ChallengeCopyHandler", fightOf(c.stage));
        EXPECT_EQ(reply.retCode, c.code);
        // An accepted fight sends the stage's record; a refusal leaves the part out.
        EXPECT_EQ(reply.copys.has_value(), c.code == 1);
    }
}

TEST(StageHandlersTest, AWinClearsTheStageWithItsDropsChestAndLevelALossGivesHalfTheRewards) {
    PlayerState player = devserver::defaultPlayer();
    // Sets what the next win will bring: one item drop, a collected piece, chest 3 and a rise to
    // level 30. No card drop is set, and the record answers 0 for it.
    player.stageDrops.dropItem = 1;
    player.stageDrops.dropCollectItems = "[1]";
    player.chestOnWin = 3;
    player.levelOnWin = 30;
    // Kept from before the fights, as the base for both copper checks below.
    const std::int32_t money = player.user.userMoney.value();
    GameServer game(player);
    msg::VossaS2CProto won = ask(game, "ChallengeCopyHandler", fightOf(1010));
    ASSERT_TRUE(won.copys && won.copys->size() == 1);
    const msg::CopyS2C& record = won.copys->front();
    EXPECT_EQ(record.xid.value(), 1010);
    EXPECT_EQ(record.status.value(), 1);
    EXPECT_EQ(record.count.value(), 1);
    EXPECT_EQ(record.dropItem.value(), 1);
    EXPECT_EQ(record.dropCard.value(), 0);
    EXPECT_EQ(record.dropCollectItems, "[1]");
    ASSERT_TRUE(won.copyboxs && won.copyboxs->size() == 1);
    EXPECT_EQ(won.copyboxs->front().modifyType.value(), 1);
    ASSERT_TRUE(won.user);
    EXPECT_EQ(won.user->userLevel.value(), 30);
    // 80 stamina less the stage's 6, plus the gift for the level-up.
    EXPECT_EQ(won.user->currentTili.value(), 80 - 6 + devserver::levelUpTili()) << "the level-up's gift";
    EXPECT_EQ(won.user->userMoney.value(), money + 200);  // the tenth stage of map 1

    game.editPlayer([](PlayerState& p) { p.battleWon = false; });
    // The win on 1010 is what opened 2001; for a default player the same stage is refused as
    // beyond the furthest.
    const msg::VossaS2CProto lost = ask(game, "ChallengeCopyHandler", fightOf(2001));
    ASSERT_TRUE(lost.copys);
    EXPECT_EQ(lost.copys->front().status.value(), 0);
    EXPECT_EQ(lost.copys->front().dropItem.value(), 0);  // every drop field set
    // chestOnWin is not enough by itself: a lost fight brings no chest.
    EXPECT_FALSE(lost.copyboxs.has_value());
    EXPECT_EQ(lost.user->userMoney.value(), money + 200 + 105);  // half of 210
}

TEST(StageHandlersTest, TheStoryMapWalkWinsItsFirstFightWithEveryDropAndTwoChestsThenLosesOne) {
    GameServer game;
    // The script name is parsed into an optional, so it is dereferenced here; the next line shows
    // that a shortened name gives nothing.
    devserver::applyWalkScript(game, *devserver::parseWalkScript("story-map"));
    EXPECT_FALSE(devserver::parseWalkScript("story"));
    const msg::VossaS2CProto won = ask(game, "ChallengeCopyHandler", fightOf(1010));
    ASSERT_TRUE(won.copys && won.copyboxs);
    const msg::CopyS2C& record = won.copys->front();
    EXPECT_EQ(record.status.value(), 1);
    EXPECT_EQ(record.dropCard.value(), devserver::kWalkDropCard);
    EXPECT_EQ(record.dropCash.value(), devserver::kWalkDropCash);
    EXPECT_EQ(record.dropItem.value(), devserver::kWalkDropItem);
    EXPECT_EQ(record.dropCollectItems, devserver::kWalkDropCollected);
    // The size is asserted before the chests are read by index. Their order counts: the one for
    // sale comes first, the free one second.
    ASSERT_EQ(won.copyboxs->size(), 2u);
    EXPECT_EQ(won.copyboxs->at(0).id.value(), devserver::kWalkChestForSale);
    EXPECT_EQ(won.copyboxs->at(1).id.value(), devserver::kWalkFreeChest);
    EXPECT_EQ(won.user->userLevel.value(), devserver::kWalkLevel);

    // Then one loss; past the scripted outcomes the player's battleWon rules again.
    const msg::VossaS2CProto lost = ask(game, "ChallengeCopyHandler", fightOf(1010));
    // A lost fight uses up an attempt as well, so the count is 2.
    EXPECT_EQ(lost.copys->front().count.value(), 2);
    EXPECT_EQ(lost.copys->front().dropCard.value(), 0);
    EXPECT_FALSE(lost.copyboxs.has_value());
    const msg::VossaS2CProto again = ask(game, "ChallengeCopyHandler", fightOf(1010));
    // The third fight is won and has the drops again, but the chests came with the first win and
    // do not return.
    EXPECT_EQ(again.copys->front().dropCard.value(), devserver::kWalkDropCard);
    EXPECT_FALSE(again.copyboxs.has_value());
    // A refused fight takes no outcome.
    game.editPlayer([](PlayerState& p) { p.stageWins = {false}; });
    EXPECT_EQ(ask(game, "ChallengeCopyHandler", fightOf(1010)).retCode, devserver::kStageCountCode);
    game.editPlayer([](PlayerState& p) { EXPECT_EQ(p.stageWins.size(), 1u); });
}

TEST(StageHandlersTest, AWonFightIsWonByTheAskingPlayerWhateverTheirId) {
    // Every mode's battle: a new account's id is not the one the records name.
    msg::VossaC2SProto floor;
    floor.monvta.emplace().xid = 1;
    // The arena's challenge names an opponent the player was offered, at its rank.
    msg::VossaC2SProto challenge;
    challenge.leitai.emplace().userId = 20002;
    // Id and rank together match the entry {20002, 5} put in the player's opponents below.
    challenge.leitai->rank = 5;
    const std::pair<const char*, msg::VossaC2SProto> modes[] = {{"ChallengeCopyHandler", fightOf(1010)},
                                                                {"RobUserHandler", {}},
                                                                {"ChallengeLeitaiHanlder", challenge},
                                                                {"ChannlengeMonvtaHandler", floor}};
    for (const auto& [handler, fight] : modes)
        for (const std::int32_t id : {0, devserver::kBattlePlayerUserId, 10008}) {
            SCOPED_TRACE(std::string(handler) + " " + std::to_string(id));
            // A new server in each pass, so that no attempts, stamina or accounts are left from
            // the pass before.
            GameServer game;
            game.editPlayer([](PlayerState& p) {
                p.battleWon = true;
                p.opponents = {{20002, 5}};
            });
            // The server's first player already exists, and adding it again is avoided by asking
            // first.
            if (id > 0 && !game.hasPlayer(id)) {
                PlayerState account = devserver::defaultPlayer();
                account.userId = id;
                // The edit above reached the server's first player, not this account, so the
                // account needs its own opponents and its own won battle.
                account.opponents = {{20002, 5}};
                account.battleWon = true;
                game.addPlayer(account);
            }
            msg::VossaC2SProto request = fight;
            request.userId = id;
            const msg::VossaS2CProto reply = ask(game, handler, request);
            // The id expected in the reply: the asking account, or the default one when none was
            // sent.
            const std::int32_t self = id > 0 ? id : devserver::kBattlePlayerUserId;
            ASSERT_TRUE(reply.battle);
            EXPECT_EQ(reply.battle->winUserid.value(), self);
            EXPECT_EQ(reply.battle->gongjiUserid.value(), self);
            // Of the four modes, this check for a stage record is made for the stage fight.
            if (std::string(handler) == "ChallengeCopyHandler") {
                ASSERT_TRUE(reply.copys);
                EXPECT_EQ(reply.copys->front().status.value(), 1);
            }
        }
}

TEST(StageHandlersTest, TheStoryMapWalkCanSellFromAStackAndRefusesMoreThanItHolds) {
    GameServer game;
    devserver::applyWalkScript(game, devserver::WalkScript::StoryMap);
    ASSERT_TRUE(game.hasOp("ItemSellHandler"));
    msg::VossaC2SProto sale;
    sale.items = {msg::ItemC2S{.xid = 1001, .num = 2}};  // five held
    msg::VossaS2CProto reply = ask(game, "ItemSellHandler", sale);
    EXPECT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.items && !reply.items->empty());
    EXPECT_EQ(reply.items->front().num.value(), 3);
    // Four would have been allowed from the five at the start. With three left it is refused,
    // which also proves that the first sale was stored.
    sale.items = {msg::ItemC2S{.xid = 1001, .num = 4}};
    // Any negative code counts as a refusal here; which one it is stays open.
    EXPECT_LT(ask(game, "ItemSellHandler", sale).retCode, 0);
}

TEST(StageHandlersTest, TheResetCostsCashStepByStepAndTheSweepChecksLevelAndCooldown) {
    PlayerState player = devserver::defaultPlayer();
    // Index 2 is stage 1003, the one the reset below names.
    player.copys[2].count = 10;
    player.user.userCash = 25;
    player.user.clearTiaozhanCount = 1;  // the next reset costs 20
    GameServer game(player);
    msg::VossaC2SProto reset;
    reset.clearCopyCount = msg::ClearCopyCount{.copyXid = 1003};
    msg::VossaS2CProto reply = ask(game, "ClearCopyCountHandler", reset);
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.copys->front().count.value(), 0);
    // 25 less 20 leaves 5, which does not pay for another reset, so the next request is refused
    // for cash.
    EXPECT_EQ(reply.user->userCash.value(), 5);
    EXPECT_EQ(ask(game, "ClearCopyCountHandler", reset).retCode, devserver::kResetCashCode);

    // Level 9 at VIP 2: refused; at level 30 allowed once, then cooling down.
    EXPECT_EQ(ask(game, "ShaodangHandler").retCode, devserver::kSweepLevelCode);
    game.editPlayer([](PlayerState& p) { p.user.userLevel = 30; });
    reply = ask(game, "ShaodangHandler");
    EXPECT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.extrdata && reply.extrdata->saodangFreshTime);
    EXPECT_EQ(ask(game, "ShaodangHandler").retCode, devserver::kSweepCoolingCode);
    // VIP 3 lifts the wait: the sweep that was cooling down a moment ago goes through.
    game.editPlayer([](PlayerState& p) { p.user.vipLevel = 3; });
    EXPECT_EQ(ask(game, "ShaodangHandler").retCode, 1);
}

}  // namespace

namespace {

TEST(StageHandlersTest, OnlyALostFightOfTheUpgradeGuidesStageAnswersItsFlag) {
    PlayerState player = devserver::defaultPlayer();
    player.guideUpgradeStage = 1010;
    // The outcomes of the three fights in order, one taken by each: a win and a loss on 1010 with
    // a loss on another stage between them.
    player.stageWins = {true, false, false};
    GameServer game(player);
    // Reads a flag that was not sent as 0, whether the whole extrdata part is absent or just the
    // field.
    const auto flag = [](const msg::VossaS2CProto& reply) {
        return reply.extrdata && reply.extrdata->guideUpgrade.has() ? reply.extrdata->guideUpgrade.value()
                                                                    : 0;
    };
    EXPECT_EQ(flag(ask(game, "ChallengeCopyHandler", fightOf(1010))), 0);  // won
    EXPECT_EQ(flag(ask(game, "ChallengeCopyHandler", fightOf(1005))), 0);  // lost elsewhere
    // Both conditions meet here for the first time: the fight is lost, and it is on the guide's
    // stage.
    EXPECT_EQ(flag(ask(game, "ChallengeCopyHandler", fightOf(1010))), 1);
}

}  // namespace
