// The devserver's equipment: a strengthen takes its step's copper and
// applies the scripted outcomes in turn (a crit capped at the top level);
// refining deletes up to three spare pieces for their copper and stones;
// re-rolls take their way's cost and propose changes within the cap, kept
// by the keep; each refusal has its code of the client's table.
#include "devserver/EquipOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "proto/Codec.h"

namespace {

// Calls the game server directly, without HTTP: the request is encoded, handled and decoded as a
// client would do it. Refusals also come with status 200 and are told apart by retCode. The ids
// are sent as given, repeated ones included, and successive calls on one game build on each
// other's changes.
msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler,
                        const std::vector<std::int32_t>& ids) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    for (const std::int32_t id : ids) request.equip.push_back(msg::EquipC2S{.id = id, .xid = 0});
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Builds a piece in its normal state. modifyType 0 marks it as present, and equipPlayer() turns it
// to -1 for the deleted one. cardId stays unset unless the piece is worn, so a spare piece has no
// card at all and not card 0.
msg::EquipS2C piece(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId = 0) {
    msg::EquipS2C e;
    e.id = id;
    e.xid = xid;
    e.level = level;
    if (cardId > 0) e.cardId = proto::Int64::fromNumber(cardId);
    e.modifyType = 0;
    return e;
}

// Like send(), but the piece travels in the xilian part of the request. A way of 0 leaves the type
// out, which serves both the keep, which needs none, and the case of a re-roll that names no way.
msg::VossaS2CProto sendXilian(const devserver::GameServer& game, const std::string& handler, std::int32_t id,
                              std::int32_t way = 0) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    auto& part = request.xilian.emplace();
    part.equipId = id;
    if (way > 0) part.type = way;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Level 9 with 10000 copper and 2 stones; the weapon 1 (3 stars) at level 3
// on card 1001, spare pieces 7 (2007, 1 star) and 8 (2008, 3 stars) at level
// 1, a deleted piece 9 and a weapon 10 at the top level.
devserver::PlayerState equipPlayer() {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.user.userLevel = 9;
    player.user.userMoney = 10000;
    // The default items are dropped so that the stones are the only entry. Tests change them as
    // items[0] and the weapon as equips[0], so the order built here matters.
    player.items = {};
    msg::ItemS2C stones;
    stones.xid = 1004;
    stones.num = 2;
    player.items.push_back(stones);
    player.equips = {piece(1, 2001, 3, 1001), piece(7, 2007, 1), piece(8, 2008, 1), piece(9, 2007, 1),
                     piece(10, 2001, 20)};
    player.equips[3].modifyType = -1;
    return player;
}

TEST(EquipOpsTest, AStrengthenTakesItsCostAndAppliesTheScriptedOutcomesInTurn) {
    devserver::PlayerState player = equipPlayer();
    // Each outcome is a result type and the levels it adds: 11 fails and adds 0, 12 succeeds with
    // 1, 13 is a crit. They are used up in this order, one for each strengthen that is carried
    // out.
    player.equipRules.outcomes = {{11, 0}, {12, 1}, {13, 6}, {13, 30}};
    const devserver::GameServer game(player);
    // One row per strengthen: the result type, the level after it and the copper left. From 10000
    // the copper goes to 7750, 5500 and 2500, while the level goes from 3 to 3, then 4, then 4 + 6
    // = 10.
    struct Step {
        std::int32_t modifyType, level, money;
    };
    // int(1.5 x 1500) = 2250 at level 3, 2250 again after the failure, 3000 at level 4.
    for (const Step& s : std::vector<Step>{{11, 3, 7750}, {12, 4, 5500}, {13, 10, 2500}}) {
        const auto reply = send(game, "EquipIntensifyHandler", {1});
        ASSERT_EQ(reply.retCode, 1);
        ASSERT_TRUE(reply.equips && reply.equips->size() == 1);
        EXPECT_EQ((*reply.equips)[0].modifyType.value(), s.modifyType);
        EXPECT_EQ((*reply.equips)[0].level.value(), s.level);
        EXPECT_EQ(reply.user->userMoney.value(), s.money);
    }
    // Copper short at level 10 (7500), then a crit of 30 capped at 20 once it is rich.
    EXPECT_EQ(send(game, "EquipIntensifyHandler", {1}).retCode, devserver::kEquipMoneyLowCode);
    const_cast<devserver::GameServer&>(game).editPlayer([](devserver::PlayerState& p) {
        p.user.userMoney = 100000;
        p.user.userLevel = 30;
    });
    // The refusal before this did not use up an outcome, so the crit of 30 is still next: 10 + 30
    // is cut to 20. The player's level was raised along with the copper, since a row can also ask
    // for a minimum level.
    const auto crit = send(game, "EquipIntensifyHandler", {1});
    ASSERT_EQ(crit.retCode, 1);
    EXPECT_EQ((*crit.equips)[0].level.value(), 20);
    EXPECT_EQ(send(game, "EquipIntensifyHandler", {1}).retCode, devserver::kEquipInvalidCode) << "the top";
    // With no outcome left a strengthen is a plain success.
    const auto plain = send(game, "EquipIntensifyHandler", {7});
    // All four outcomes are gone by now, so piece 7 goes from level 1 to 2 with the type of an
    // ordinary success.
    EXPECT_EQ((*plain.equips)[0].modifyType.value(), 12);
    EXPECT_EQ((*plain.equips)[0].level.value(), 2);
}

// Shows the borders and the order of the checks. The weapon's step costs 2250: with 2249 and too
// low a level the copper code is returned, so copper is looked at first, and exactly 2250 is
// enough.
TEST(EquipOpsTest, AStrengthenRefusesWithTheClientsCodes) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> ids;
        std::int32_t money, level, code;
    };
    for (const Case& c : std::vector<Case>{
             {"copper short (and level low): the copper", {1}, 2249, 1, devserver::kEquipMoneyLowCode},
             {"copper equal to the cost passes", {1}, 2250, 9, 1},
             {"level below the row's", {1}, 10000, 2, devserver::kEquipLevelLowCode},
             {"the top level", {10}, 1000000, 30, devserver::kEquipInvalidCode},
             {"a deleted piece", {9}, 10000, 9, devserver::kEquipInvalidCode},
             {"a missing piece", {99}, 10000, 9, devserver::kEquipInvalidCode},
             {"no piece", {}, 10000, 9, devserver::kEquipInvalidCode}}) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new player, so a strengthen that passes cannot affect the cases
        // after it.
        devserver::PlayerState player = equipPlayer();
        player.user.userMoney = c.money;
        player.user.userLevel = c.level;
        const devserver::GameServer game(player);
        EXPECT_EQ(send(game, "EquipIntensifyHandler", c.ids).retCode, c.code);
    }
}

TEST(EquipOpsTest, RefiningDeletesThePiecesForTheirCopperAndStones) {
    const devserver::GameServer game(equipPlayer());
    const auto reply = send(game, "EquipLianhuaHandler", {7, 8});
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.equips && reply.equips->size() == 2);
    // Refined pieces are not just missing from the reply: each is sent back marked -1, which tells
    // the client what to remove.
    for (const auto& record : *reply.equips) EXPECT_EQ(record.modifyType.value(), -1);
    // Piece 7 with 1 star brings 100 and piece 8 with 3 stars brings 150, so 10000 becomes 10250.
    EXPECT_EQ(reply.user->userMoney.value(), 10250) << "100 x 1 + floor(100 x 1.5)";
    ASSERT_TRUE(reply.items && reply.items->size() == 1);
    EXPECT_EQ((*reply.items)[0].xid.value(), 1004);
    // The 6 stones are the yield of both pieces together, added to the 2 the player had.
    EXPECT_EQ((*reply.items)[0].num.value(), 2 + 6);
    EXPECT_EQ(send(game, "EquipLianhuaHandler", {7}).retCode, devserver::kEquipInvalidCode) << "melted";
}

TEST(EquipOpsTest, RefiningRefusesWornRepeatedMissingAndTooManyPieces) {
    devserver::PlayerState player = equipPlayer();
    player.equips.push_back(piece(11, 2007, 1));
    player.equips.push_back(piece(12, 2007, 1));
    const devserver::GameServer game(player);
    // In order: a worn piece, one named twice, a good one with a missing one, a deleted one, none,
    // and four where three is the limit. Several lists contain usable pieces, so a request must be
    // checked as a whole before any piece is melted; the last call needs 7, 8 and 11 to be intact.
    for (const auto& ids :
         std::vector<std::vector<std::int32_t>>{{1}, {7, 7}, {7, 99}, {9}, {}, {7, 8, 11, 12}}) {
        SCOPED_TRACE(ids.size());
        EXPECT_EQ(send(game, "EquipLianhuaHandler", ids).retCode, devserver::kEquipInvalidCode);
    }
    // Nothing of a refused request changed.
    EXPECT_EQ(send(game, "EquipLianhuaHandler", {7, 8, 11}).retCode, 1);
}

TEST(EquipOpsTest, AReRollTakesItsWaysCostAndProposesChangesWithinTheCap) {
    devserver::PlayerState player = equipPlayer();
    player.user.userCash = 100;
    player.items[0].num = 20;
    // Three bonuses of 5 use 15 of the cap of 42, which leaves room for 27 more, and none of them
    // can fall by more than 5. Proposals leave these values alone until they are kept, so the
    // limits hold for each pass of the loop.
    player.equips[0].hpXilian = 5;
    player.equips[0].defXilian = 5;
    player.equips[0].speedXilian = 5;
    const devserver::GameServer game(player);
    // The way asked for and what the player has left afterwards. The rows build on each other:
    // stones go 20, 14, 11, 8 as the ways take 6, 3 and 3, the second way takes 4500 copper, and
    // the third 30 cash.
    struct Way {
        std::int32_t way, stones, money, cash;
    };
    // Weapon 1 (3 stars, atk main) at level 3: cap 30 + 2 x 6 = 42; 3 stones a re-roll,
    // twice that by stones alone, 4500 copper at level 9, 30 cash.
    EXPECT_EQ(devserver::equipXilianCap(devserver::devEquipRules(), 2001, 3), 42);
    for (const Way& w : std::vector<Way>{{1, 14, 10000, 100}, {2, 11, 5500, 100}, {3, 8, 5500, 70}}) {
        SCOPED_TRACE(w.way);
        const auto reply = sendXilian(game, "EquipXilianHandler", 1, w.way);
        ASSERT_EQ(reply.retCode, 1);
        ASSERT_TRUE(reply.equips && reply.equips->size() == 1);
        const auto& record = (*reply.equips)[0];
        EXPECT_EQ(record.xilianState.value(), 1);
        EXPECT_EQ(record.atkXilianUp.value(), 0) << "the main stat is not re-rolled";
        const std::vector<std::int32_t> changes = {record.hpXilianUp.value(), record.defXilianUp.value(),
                                                   record.speedXilianUp.value()};
        // Exactly one of the three stats is lowered by a re-roll; the main stat stays at 0 and is
        // not counted here.
        EXPECT_EQ(std::count_if(changes.begin(), changes.end(), [](std::int32_t c) { return c < 0; }), 1);
        for (const std::int32_t change : changes) EXPECT_GE(change, -5) << "no bonus below 0";
        EXPECT_LE(changes[0] + changes[1] + changes[2], 42 - 15) << "within the cap";
        EXPECT_EQ((*reply.items)[0].num.value(), w.stones);
        EXPECT_EQ(reply.user->userMoney.value(), w.money);
        EXPECT_EQ(reply.user->userCash.value(), w.cash);
    }
    // Keeping adds the last proposal to the bonuses and clears it; a second keep has nothing to keep.
    const auto before = sendXilian(game, "EquipXilianHandler", 1, 1);
    const auto& proposed = (*before.equips)[0];
    const auto kept = sendXilian(game, "EquipSureXilianHandler", 1);
    ASSERT_EQ(kept.retCode, 1);
    const auto& record = (*kept.equips)[0];
    EXPECT_EQ(record.hpXilian.value(), 5 + proposed.hpXilianUp.value());
    EXPECT_EQ(record.defXilian.value(), 5 + proposed.defXilianUp.value());
    EXPECT_EQ(record.speedXilian.value(), 5 + proposed.speedXilianUp.value());
    EXPECT_EQ(record.hpXilianUp.value(), 0);
    EXPECT_EQ(record.xilianState.value(), 0);
    // The first keep cleared the proposal and its state, so a repeated request is refused and
    // cannot add the same bonuses twice.
    EXPECT_EQ(sendXilian(game, "EquipSureXilianHandler", 1).retCode, devserver::kEquipInvalidCode);
}

TEST(EquipOpsTest, AReRollRefusesWithTheClientsCodes) {
    struct Case {
        const char* what;
        std::int32_t id, way, stones, money, cash, bonus;
        std::int32_t code;
    };
    // The amounts sit right at the borders: 5 stones where way 1 needs 6, 4499 copper of 4500, 29
    // cash of 30. The last case has exactly 3 stones and 30 cash, needs no copper, and with a
    // bonus of 41 is one point below the cap.
    for (const Case& c : std::vector<Case>{
             {"stones short", 1, 1, 5, 10000, 100, 0, devserver::kEquipStonesLowCode},
             {"copper short", 1, 2, 20, 4499, 100, 0, devserver::kEquipMoneyLowCode},
             {"cash short", 1, 3, 20, 10000, 29, 0, devserver::kEquipCashLowCode},
             {"the cap reached, before the stones", 1, 1, 0, 0, 0, 42, devserver::kEquipInvalidCode},
             {"a way not 1 to 3", 1, 4, 20, 10000, 100, 0, devserver::kEquipInvalidCode},
             {"no way", 1, 0, 20, 10000, 100, 0, devserver::kEquipInvalidCode},
             {"a deleted piece", 9, 1, 20, 10000, 100, 0, devserver::kEquipInvalidCode},
             {"a missing piece", 99, 1, 20, 10000, 100, 0, devserver::kEquipInvalidCode},
             {"just enough of all", 1, 3, 3, 0, 30, 41, 1}}) {
        SCOPED_TRACE(c.what);
        devserver::PlayerState player = equipPlayer();
        player.items[0].num = c.stones;
        player.user.userMoney = c.money;
        player.user.userCash = c.cash;
        // The whole bonus is put on one stat, as the cap applies to the sum of them. At 42 the
        // re-roll is refused as invalid even with no stones, so the cap is checked before the
        // costs.
        player.equips[0].hpXilian = c.bonus;
        const devserver::GameServer game(player);
        EXPECT_EQ(sendXilian(game, "EquipXilianHandler", c.id, c.way).retCode, c.code);
    }
    EXPECT_EQ(sendXilian(devserver::GameServer(equipPlayer()), "EquipSureXilianHandler", 99).retCode,
              devserver::kEquipInvalidCode);
}

}  // namespace
