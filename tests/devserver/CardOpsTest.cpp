// The devserver's card handlers: a sale and a codex claim, with their refusals.
#include "devserver/CardOps.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/Codec.h"

namespace {

using devserver::GameServer;

// Adds the protocol id and key to its own copy of the request. The server keeps its state between
// calls, so a second ask sees what the first one changed.
msg::VossaS2CProto ask(const GameServer& game, msg::VossaC2SProto request) {
    request.protoId = 10001;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// A sale is a card list with one entry, of which only the id is set.
msg::VossaS2CProto sell(const GameServer& game, double id) {
    msg::VossaC2SProto request;
    request.req = "CardSellHandler";
    msg::CardC2S card;
    card.id = proto::Int64::fromNumber(id);
    request.cards.push_back(card);
    return ask(game, request);
}

// Sends the entry's xid alone; whether it is complete or already claimed is judged from the
// player's state on the server.
msg::VossaS2CProto claim(const GameServer& game, int xid) {
    msg::VossaC2SProto request;
    request.req = "LingquTujianHandler";
    msg::TujianC2s part;
    part.tujianXid = xid;
    request.tujian = part;
    return ask(game, request);
}

TEST(CardOpsTest, ASaleDeletesTheCardAndPaysItsPriceAndRefusesWhatTheClientChecks) {
    GameServer game(devserver::defaultPlayer());
    // 1001 is deployed; 9999 is no card; 1004 (kind 301) sells for 400.
    const struct {
        double id;
        std::int32_t code;
    } refused[] = {{1001, devserver::kSellDeployedCode}, {9999, devserver::kSellNoCardCode}};
    // Both refusals must leave the player as he was, since the sale below counts on the untouched
    // copper.
    for (const auto& c : refused) EXPECT_EQ(sell(game, c.id).retCode, c.code) << c.id;

    const auto reply = sell(game, 1004);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.cards);
    ASSERT_EQ(reply.cards->size(), 1u);
    // The sold card comes back marked as deleted and is not just left out, so the client can tell
    // which one to remove.
    EXPECT_EQ((*reply.cards)[0].modifyType.value(), -1);
    ASSERT_TRUE(reply.user);
    // 50,000 copper plus the price of 400.
    EXPECT_EQ(reply.user->userMoney.value(), 50400);
    EXPECT_EQ(sell(game, 1004).retCode, devserver::kSellNoCardCode) << "sold once";
}

TEST(CardOpsTest, AClaimNeedsACompleteUnclaimedEntryAndAddsItsRecordAndRewards) {
    GameServer game(devserver::defaultPlayer());
    // Entry 2 is claimed, 3 incomplete, 7 unknown.
    const struct {
        int xid;
        std::int32_t code;
    } refused[] = {{2, devserver::kTujianClaimedCode},
                   {3, devserver::kTujianIncompleteCode},
                   {7, devserver::kTujianUnknownCode}};
    // The entries are tried before the valid claim on the same server, so a refusal that paid out
    // would show in the sums below.
    for (const auto& c : refused) EXPECT_EQ(claim(game, c.xid).retCode, c.code) << c.xid;

    const auto reply = claim(game, 1);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.tujians);
    ASSERT_EQ(reply.tujians->size(), 1u);
    EXPECT_EQ((*reply.tujians)[0].xid.value(), 1);
    ASSERT_TRUE(reply.user);
    // The claim adds 5,000 to the player's 50,000 copper.
    EXPECT_EQ(reply.user->userMoney.value(), 55000);
    EXPECT_EQ(reply.user->userCash.value(), 550);
    // The record added by the first claim now makes entry 1 answer as entry 2 did, so the reward
    // is paid once.
    EXPECT_EQ(claim(game, 1).retCode, devserver::kTujianClaimedCode);
}

}  // namespace
