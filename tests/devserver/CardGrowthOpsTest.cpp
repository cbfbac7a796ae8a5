// The devserver's growth handlers: a level-up by devouring and an evolution,
// with their refusals.
#include "devserver/CardGrowthOps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proto/Codec.h"

namespace {

using devserver::GameServer;

// The caller chooses the handler through req; the protocol id and key are added here to a copy of
// the message.
msg::VossaS2CProto ask(const GameServer& game, msg::VossaC2SProto request) {
    request.protoId = 10001;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// The fodder goes out as the text of a list of card ids, such as "[1004,1005]", and is sent
// unchecked, so the refusal cases can pass empty lists and repeated ids.
msg::VossaS2CProto levelUp(const GameServer& game, double main, const std::string& fodder) {
    msg::VossaC2SProto request;
    request.req = "CardLevelUpHandelr";
    msg::CardLevelUpC2S part;
    part.id = proto::Int64::fromNumber(main);
    part.indexes = fodder;
    request.cardLevelup = part;
    return ask(game, request);
}

// Names only the main card. The request has no place for materials, so the server picks them
// itself, as the deletion of 1003 in the test below shows.
msg::VossaS2CProto jinhua(const GameServer& game, double main) {
    msg::VossaC2SProto request;
    request.req = "CardJinhuaHandler";
    msg::CardC2S card;
    card.id = proto::Int64::fromNumber(main);
    request.cards.push_back(card);
    return ask(game, request);
}

// Returns a pointer into the reply, so the reply must be a named object that outlives its use.
// Null means either that the reply has no card list or that the id is not in it.
const msg::CardS2C* inReply(const msg::VossaS2CProto& reply, std::int64_t id) {
    if (!reply.cards) return nullptr;
    for (const auto& c : *reply.cards)
        if (c.id && c.id->value() == id) return &c;
    return nullptr;
}

TEST(CardGrowthOpsTest, ALevelUpDeletesTheFodderRaisesTheMainCardAndTakesTheCopper) {
    GameServer game(devserver::defaultPlayer());
    // 1001 is deployed and at its cap, 1003 an evolution card, 9999 no card.
    const struct {
        double main;
        const char* fodder;
        std::int32_t code;
    } refused[] = {
        {9999, "[1004]", devserver::kGrowNoCardCode}, {1002, "[1001]", devserver::kGrowFodderCode},
        {1002, "[1002]", devserver::kGrowFodderCode}, {1002, "[1003]", devserver::kGrowFodderCode},
        {1002, "[]", devserver::kGrowFodderCode},     {1002, "[1004,1004]", devserver::kGrowFodderCode},
        {1001, "[1004]", devserver::kGrowLevelCode}};
    // All refusals run on the server that the success below uses, so they must leave cards and
    // copper untouched or its numbers would not come out.
    for (const auto& c : refused)
        EXPECT_EQ(levelUp(game, c.main, c.fodder).retCode, c.code) << c.main << c.fodder;

    // 1004 (2 stars, level 5) gives int(800 x 0.8) + 100, 1005 (2 stars, level 3) int(240 x 0.8) + 100:
    // 1032 take card 1002 (3 stars) from level 8 through 960 to level 9 with 72.
    const auto reply = levelUp(game, 1002, "[1004,1005]");
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(inReply(reply, 1004) && inReply(reply, 1005) && inReply(reply, 1002));
    // A deleted card is still sent in the reply, marked with modifyType -1.
    EXPECT_EQ(inReply(reply, 1004)->modifyType.value(), -1);
    EXPECT_EQ(inReply(reply, 1002)->level.value(), 9);
    // 640 + 100 = 740 from card 1004 and 192 + 100 = 292 from 1005 make 1,032; less the 960 for
    // the level, 72 are left and kept.
    EXPECT_EQ(inReply(reply, 1002)->exp.value(), 72);
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->userMoney.value(), 50000 - 400);
    EXPECT_EQ(levelUp(game, 1002, "[1004]").retCode, devserver::kGrowFodderCode) << "devoured once";
}

TEST(CardGrowthOpsTest, AnEvolutionReplacesTheMainCardAndItsMaterialsWithTheEvolvedCard) {
    auto player = devserver::defaultPlayer();
    GameServer deployedMain(player);
    // Card 1001 is at its level cap but deployed, so only the deployment stands in its way.
    EXPECT_EQ(jinhua(deployedMain, 1001).retCode, devserver::kGrowDeployedCode);
    EXPECT_EQ(jinhua(deployedMain, 1002).retCode, devserver::kGrowLevelCode) << "below its cap";

    // Leaves only 1002 deployed, which frees 1001 to evolve.
    player.chuzhen.chuzhenData = R"({"1002":"2"})";
    GameServer game(player);
    const auto reply = jinhua(game, 1001);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(inReply(reply, 1001) && inReply(reply, 1003));
    EXPECT_EQ(inReply(reply, 1001)->modifyType.value(), -1);
    EXPECT_EQ(inReply(reply, 1003)->modifyType.value(), -1) << "the material";
    // The evolved card's id is given by the server and not known beforehand, so the card is found
    // by its modifyType of 1, the mark of an added record.
    const msg::CardS2C* born = nullptr;
    for (const auto& c : *reply.cards)
        if (c.modifyType.value() == 1) born = &c;
    ASSERT_TRUE(born);
    EXPECT_EQ(born->xid.value(), 102);
    EXPECT_EQ(born->level.value(), 10);
    EXPECT_EQ(reply.user->userMoney.value(), 50000 - 3000);
    // Card 1001's two pieces and its armed skill go to the evolved card.
    ASSERT_TRUE(reply.equips && reply.skills);
    std::vector<std::int32_t> pieces;
    for (const auto& e : *reply.equips) {
        pieces.push_back(e.id.value());
        // Pieces must follow the new id, since the card they were worn by is deleted in the same
        // reply.
        EXPECT_EQ(e.cardId->value(), born->id->value()) << e.id.value();
    }
    EXPECT_EQ(pieces, (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(reply.skills->size(), 1u);
    EXPECT_EQ(reply.skills->front().id.value(), 1);
    EXPECT_EQ(reply.skills->front().cardId->value(), born->id->value());
    EXPECT_EQ(reply.skills->front().posId.value(), 1);
    // The evolved kind's next form needs two materials and a pill: none left.
    EXPECT_EQ(jinhua(game, 1001).retCode, devserver::kGrowNoCardCode);

    // With this rule set the evolution still answers success, but the reply holds only deletions.
    // The player is still the one with 1001 undeployed, so the request itself is valid.
    player.cardRules.jinhuaAddsNoCard = true;
    GameServer scripted(player);
    const auto bare = jinhua(scripted, 1001);
    ASSERT_EQ(bare.retCode, 1);
    for (const auto& c : *bare.cards) EXPECT_EQ(c.modifyType.value(), -1);
}

}  // namespace
