// The devserver's element conversion: the scripted verdicts in turn (the
// same element, then the first other one), the cost taken each time, and
// each refusal with its client code.
#include "devserver/AttrChangeOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proto/Codec.h"

namespace {

// Sends the request through the encoded form and back, so the wire format is exercised too. A
// refusal still answers with status 200; only retCode tells it apart.
msg::VossaS2CProto convert(const devserver::GameServer& game, double cardId, const std::string& setCards) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = "CardChangeShuxingHandler";
    request.authkey = "key";
    msg::CardChangeC2S part;
    part.cardId = proto::Int64::fromNumber(cardId);
    // JSON text with one member for each of the two elements the main card does not have. The key
    // is the element, the value the minor card given for it, or 0 for none.
    part.setCards = setCards;
    request.cardChange = part;
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// The wishes chapter's player: 7001 (701, 5★, element 2), 7002 (601, 4★,
// element 1), 7003 (202, 4★, element 3); card 7004 (201, 3★) spare and 7005
// (601) deployed; cash for two conversions.
devserver::PlayerState conversionPlayer() {
    devserver::PlayerState player = devserver::defaultPlayer();
    devserver::addConversionChapterState(player);
    player.cards.push_back(devserver::cardRecord(7004, 201, 5, 1));
    // Comes from row 601 like 7002, which the first test accepts as a minor card. The refusal of
    // 7005 therefore turns on its place in the line-up set below.
    player.cards.push_back(devserver::cardRecord(7005, 601, 5, 3));
    player.chuzhen.chuzhenData = R"({"7005":"3"})";
    return player;
}

// Both calls go to one server, because the turn of the verdict and the cash carry over. The first
// keeps element 2 and still costs 50. The second yields element 1 although the card is offered
// under 3, so the script decides, not the offer. The cash is then down by 100.
TEST(AttrChangeOpsTest, VerdictsInTurnEachTakingTheCost) {
    devserver::PlayerState player = conversionPlayer();
    const std::int32_t cash = player.user.userCash.value();
    const devserver::GameServer game(player);
    const auto failed = convert(game, 7001, R"({"1":7002,"3":0})");
    ASSERT_EQ(failed.retCode, 1);
    ASSERT_TRUE(failed.cards && failed.cards->size() == 1);
    EXPECT_EQ((*failed.cards)[0].wuxing.value(), 2);
    EXPECT_EQ(failed.user->userCash.value(), cash - 50);
    const auto done = convert(game, 7001, R"({"3":7003,"1":0})");
    ASSERT_EQ(done.retCode, 1);
    EXPECT_EQ((*done.cards)[0].wuxing.value(), 1);
    EXPECT_EQ(done.user->userCash.value(), cash - 100);
}

TEST(AttrChangeOpsTest, RefusalsWithTheClientsCodes) {
    struct Case {
        const char* what;
        double card;
        const char* setCards;
        std::int32_t level, cash, code;
    };
    // Level 30 and cash 100 are enough for the rows that test something else. The limits are
    // probed just below: level 29, and 49 cash against a cost of 50.
    for (const Case& c : std::vector<Case>{
             {"below the level", 7001, R"({"1":0,"3":0})", 29, 100, devserver::kAttrChangeLevelCode},
             {"no such card", 9999, R"({"1":0,"3":0})", 30, 100, devserver::kAttrChangeInvalidCode},
             {"a four-star main card", 7002, R"({"2":0,"3":0})", 30, 100, devserver::kAttrChangeInvalidCode},
             {"the card's own element", 7001, R"({"2":0,"3":0})", 30, 100, devserver::kAttrChangeInvalidCode},
             {"one member", 7001, R"({"1":0})", 30, 100, devserver::kAttrChangeInvalidCode},
             {"no object", 7001, "[0,0]", 30, 100, devserver::kAttrChangeInvalidCode},
             {"a three-star minor card", 7001, R"({"1":7004,"3":0})", 30, 100,
              devserver::kAttrChangeInvalidCode},
             {"a deployed minor card", 7001, R"({"1":7005,"3":0})", 30, 100,
              devserver::kAttrChangeInvalidCode},
             {"the main card as a minor", 7001, R"({"1":7001,"3":0})", 30, 100,
              devserver::kAttrChangeInvalidCode},
             {"one card twice", 7001, R"({"1":7002,"3":7002})", 30, 100, devserver::kAttrChangeInvalidCode},
             {"cash short", 7001, R"({"1":0,"3":0})", 30, 49, devserver::kAttrChangeCashCode},
         }) {
        // A new player and server for each row, so no row sees the cash or verdict turn of
        // another.
        devserver::PlayerState player = conversionPlayer();
        player.user.userLevel = c.level;
        player.user.userCash = c.cash;
        const devserver::GameServer game(player);
        EXPECT_EQ(convert(game, c.card, c.setCards).retCode, c.code) << c.what;
    }
}

}  // namespace
