// The devserver's forge and skill compose, from the dev data's recipe and
// skill tables: the forge makes a new level-1 piece for its three materials
// and its copper, the compose a new skill for one of each fragment; each
// refusal has its code of the client's table, materials before copper.
#include "devserver/EquipOps.h"
#include "devserver/GameServer.h"
#include "devserver/GearOps.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "proto/Codec.h"

namespace {

// Takes the request by value, so it can set the common fields while the caller's handler name and
// parts stay as they were filled.
msg::VossaS2CProto send(const devserver::GameServer& game, msg::VossaC2SProto request) {
    request.protoId = 10001;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// The recipe goes in xid with the id left empty, since the piece doesn't exist yet.
msg::VossaS2CProto forge(const devserver::GameServer& game, std::int32_t recipe) {
    msg::VossaC2SProto request;
    request.req = "EquipDaozaoHandler";
    request.equip.push_back(msg::EquipC2S{.id = {}, .xid = recipe});
    return send(game, request);
}

msg::VossaS2CProto compose(const devserver::GameServer& game, std::int32_t kind) {
    msg::VossaC2SProto request;
    request.req = "SkillComposeUpgradeHandler";
    msg::SkillC2S skill;
    skill.composeSkillXid = kind;
    request.skill = skill;
    return send(game, request);
}

// Drops the default player's items, so exactly the map's are held. An item left out of the map has
// no record whatsoever, which is a different case from a record with 0; the default equipment and
// skills stay.
devserver::PlayerState playerWith(std::int32_t money, const std::map<std::int32_t, std::int32_t>& items) {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.user.userMoney = money;
    player.items = {};
    for (const auto& [xid, num] : items) {
        msg::ItemS2C record;
        record.xid = xid;
        record.num = num;
        player.items.push_back(record);
    }
    return player;
}

// Reads the count from the server's state instead of a reply, so it also works after a refusal. No
// record and none left both give 0.
std::int32_t held(const devserver::GameServer& game, std::int32_t xid) {
    std::int32_t num = 0;
    const_cast<devserver::GameServer&>(game).editPlayer([&](devserver::PlayerState& p) {
        for (const auto& i : p.items)
            if (i.xid.value() == xid) num = i.num.value();
    });
    return num;
}

// Recipe 2001 (weapon) needs 玄铁 4001 x3, 精钢 4002 x2, 陨铁 4003 x1 and 5000 copper.
TEST(ForgeComposeOpsTest, TheForgeTakesTheMaterialsAndCopperForANewPiece) {
    // The copper and the first two materials are exactly the price, and 4003 is one over, so the
    // test covers equality as well as a remainder.
    const devserver::GameServer game(playerWith(5000, {{4001, 3}, {4002, 2}, {4003, 2}}));
    // The highest equipment id has to be read before the forge, because the new piece gets the
    // next one.
    std::int32_t top = 0;
    const_cast<devserver::GameServer&>(game).editPlayer([&](devserver::PlayerState& p) {
        for (const auto& e : p.equips) top = std::max(top, e.id.value());
    });
    const auto reply = forge(game, 2001);
    ASSERT_EQ(reply.retCode, 1);
    // The reply carries the new piece alone, not the player's whole equipment.
    ASSERT_TRUE(reply.equips && reply.equips->size() == 1);
    const auto& made = (*reply.equips)[0];
    EXPECT_EQ(made.id.value(), top + 1);
    EXPECT_EQ(made.xid.value(), 2001);
    EXPECT_EQ(made.level.value(), 1);
    EXPECT_EQ(made.modifyType.value(), 1);
    // Holds for a missing card id as well as for 0: no card wears the new piece.
    EXPECT_FALSE(made.cardId && made.cardId->value() != 0);
    ASSERT_TRUE(reply.items);
    std::map<std::int32_t, std::int32_t> left;
    for (const auto& i : *reply.items) left[i.xid.value()] = i.num.value();
    // Comparing the whole map also shows that no other item is sent. Used-up materials come as
    // records with 0: 3 - 3, 2 - 2 and 2 - 1.
    EXPECT_EQ(left, (std::map<std::int32_t, std::int32_t>{{4001, 0}, {4002, 0}, {4003, 1}}));
    EXPECT_EQ(reply.user->userMoney.value(), 0) << "equal copper passes";
    // Nothing is left for a second one.
    EXPECT_EQ(forge(game, 2001).retCode, devserver::kEquipMaterialShortCode);
}

TEST(ForgeComposeOpsTest, TheForgeRefusesAnUnknownRecipeThenMaterialsBeforeCopper) {
    struct Case {
        const char* what;
        std::int32_t recipe, money;
        std::map<std::int32_t, std::int32_t> items;
        std::int32_t code;
    };
    // The unknown recipe has plenty of everything, so nothing else can refuse it. "Short of both"
    // has 2 of 3 pieces of 4001 and 10 of 5000 copper, and the material code proves the order. The
    // last case is one copper short. The vector type is spelled out because a bare nested brace
    // list gives the loop no type to deduce.
    for (const Case& c : std::vector<Case>{
             {"no such recipe", 2999, 90000, {{4001, 9}, {4002, 9}, {4003, 9}}, devserver::kEquipInvalidCode},
             {"short of both",
              2001,
              10,
              {{4001, 2}, {4002, 2}, {4003, 1}},
              devserver::kEquipMaterialShortCode},
             {"a material never held",
              2001,
              9000,
              {{4001, 3}, {4002, 2}},
              devserver::kEquipMaterialShortCode},
             {"copper short",
              2001,
              4999,
              {{4001, 3}, {4002, 2}, {4003, 1}},
              devserver::kEquipMoneyLowCode}}) {
        SCOPED_TRACE(c.what);
        const devserver::GameServer game(playerWith(c.money, c.items));
        const auto reply = forge(game, c.recipe);
        EXPECT_EQ(reply.retCode, c.code);
        EXPECT_FALSE(reply.equips);
        // Each case has its own server, so the count must still be the one it began with.
        EXPECT_EQ(held(game, 4001), c.items.count(4001) ? c.items.at(4001) : 0) << "nothing taken";
    }
}

// Skill 1003 (铁壁) is made of 3001, 3002 and 3003; 1014 (天罡剑阵) needs 3004 as well.
TEST(ForgeComposeOpsTest, TheComposeReadsTheKindsFragmentsFromTheSkillTable) {
    // There is no copper, so the compose must pass without any. One of each fragment is taken:
    // 3001 goes from 2 to 1, the others to 0.
    const devserver::GameServer game(playerWith(0, {{3001, 2}, {3002, 1}, {3003, 1}}));
    const auto reply = compose(game, 1003);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.skills && reply.skills->size() == 1);
    EXPECT_EQ((*reply.skills)[0].xid.value(), 1003);
    EXPECT_EQ((*reply.skills)[0].level.value(), 1);
    EXPECT_EQ(held(game, 3001), 1);
    EXPECT_EQ(held(game, 3003), 0);
    EXPECT_EQ(compose(game, 1014).retCode, devserver::kGrowthFragmentsShortCode) << "3004 missing";
    // A kind that the table doesn't have gets its own code and isn't reported as short of
    // fragments.
    EXPECT_EQ(compose(game, 4242).retCode, devserver::kGrowthSkillMissingCode);
}

// The forge chapter's state: recipe 2001 forges, the accessory 2003 on show
// is short, the new kind 1014 composes and the others lack 3003.
TEST(ForgeComposeOpsTest, TheForgeChaptersStateForgesAndComposesWhatTheWalkDoes) {
    devserver::PlayerState player = devserver::defaultPlayer();
    devserver::addForgeChapterState(player);
    EXPECT_EQ(player.user.userLevel.value(), 30);
    const devserver::GameServer game(player);
    // In each pair the refused request comes first, so the shortage belongs to the chapter's state
    // and isn't caused by what the successful one used up.
    EXPECT_EQ(forge(game, 2003).retCode, devserver::kEquipMaterialShortCode);
    EXPECT_EQ(forge(game, 2001).retCode, 1);
    // The state must therefore start with two of 4003, as recipe 2001 takes one and the refused
    // 2003 took none.
    EXPECT_EQ(held(game, 4003), 1) << "one 陨铁 more";
    // Composing 1014 right after this shows that the refusal used up none of the fragments it
    // needs.
    EXPECT_EQ(compose(game, 1013).retCode, devserver::kGrowthFragmentsShortCode);
    EXPECT_EQ(compose(game, 1014).retCode, 1);
}

}  // namespace
