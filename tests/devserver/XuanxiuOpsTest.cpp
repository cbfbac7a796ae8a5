// The devserver's card draw: the record, a pick with its card and free
// time, a paid new batch, the premium single draw free then paid up to the
// guaranteed card, the two ten-draws, and each refusal with its code.
#include "devserver/XuanxiuOps.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// Sends one request through the encoded path, as a client would, and decodes the answer. The
// server is const here, yet its player's record moves on from call to call, so the order of sends
// within a test matters.
msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler,
                        std::optional<std::int32_t> choosenId = std::nullopt,
                        std::optional<std::int32_t> useCash = std::nullopt) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    // Presence is tested and not the value: place 0 and cash 0 are real arguments and must still
    // send the part.
    if (choosenId || useCash) {
        msg::XuanXiuC2S part;
        if (choosenId) part.choosenId = *choosenId;
        if (useCash) part.useCash = *useCash;
        request.xuanxiu = part;
    }
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// The default player with known money and cash, so that a test can work out the balance after a
// fee. The defaults pay for a copper ten-draw but not for a premium one.
devserver::PlayerState drawPlayer(std::int32_t money = 50000, std::int32_t cash = 500) {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.user.userMoney = money;
    player.user.userCash = cash;
    return player;
}

TEST(XuanxiuOpsTest, PickGivesThePlacesCardAndStartsTheFreeTime) {
    const devserver::GameServer game(drawPlayer());
    auto reply = send(game, "XuanxiuInitHandler_V2");
    ASSERT_TRUE(reply.newxuanxiu);
    // -1 stands for no pick in the record, which is why it is also refused as a place below: saved
    // as a pick, it would read as none.
    EXPECT_EQ(reply.newxuanxiu->haixuanChosenid.value(), -1);

    EXPECT_EQ(send(game, "HaixuanChooseHandler_V2", 6).retCode, kXuanxiuIndexCode);
    EXPECT_EQ(send(game, "HaixuanChooseHandler_V2", -1).retCode, kXuanxiuIndexCode);
    reply = send(game, "HaixuanChooseHandler_V2", 2);
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.newxuanxiu->haixuanChosenid.value(), 2);
    // Compared with the reply's own time stamp, since this test sets no clock on the server.
    EXPECT_GT(reply.newxuanxiu->haixuanFreshTime.value().value(), reply.timeStamp.value());
    ASSERT_TRUE(reply.cards);
    ASSERT_EQ(reply.cards->size(), 1u);
    // A different place is refused as well: one batch gives one pick, whichever place is asked
    // for.
    EXPECT_EQ(send(game, "HaixuanChooseHandler_V2", 3).retCode, kXuanxiuRepeatedCode);

    // A new batch for level 9's copper fee clears the pick.
    reply = send(game, "HaixuanRefreshHandler_V2");
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.user->userMoney.value(), 50000 - 900);
    EXPECT_EQ(reply.newxuanxiu->haixuanChosenid.value(), -1);
    // Place 0 is accepted although place 3 was refused before the new batch, so the fee really
    // opened the picking again.
    EXPECT_EQ(send(game, "HaixuanChooseHandler_V2", 0).retCode, 1);
}

TEST(XuanxiuOpsTest, PremiumDrawFreeThenPaidUpToTheGuaranteedCard) {
    devserver::PlayerState player = drawPlayer(50000, 5000);
    // Two draws short of the guaranteed card: the free draw makes the count 9, and the paid one is
    // the tenth, which gives the card and sets the count back to 0.
    player.newxuanxiu.jingxuanCount = 8;
    const devserver::GameServer game(player);
    auto reply = send(game, "JingxuanChooseHandler_V2", std::nullopt, 0);
    ASSERT_EQ(reply.retCode, 1) << "free while the free time is 0";
    EXPECT_EQ(reply.newxuanxiu->jingxuanCount.value(), 9);
    // The free draw has just been used, so cash 0 is refused. The refusal must not move the count,
    // or the paid draw below would not be the one that ends at 0.
    EXPECT_EQ(send(game, "JingxuanChooseHandler_V2", std::nullopt, 0).retCode, kXuanxiuNotDueCode);
    reply = send(game, "JingxuanChooseHandler_V2", std::nullopt, 280);
    ASSERT_EQ(reply.retCode, 1);
    // The price leaves the balance once, 5000 - 280 = 4720: neither the free draw nor the refused
    // one took cash.
    EXPECT_EQ(reply.user->userCash.value(), 5000 - 280);
    EXPECT_EQ(reply.newxuanxiu->jingxuanCount.value(), 0);
    EXPECT_EQ(reply.cards->front().xid.value(), player.jingxuanPityCard);
}

// The premium draw promises high-star cards: every card its single and ten
// draws can give is of four stars or more in the card table.
TEST(XuanxiuOpsTest, ThePremiumDrawsGiveHighStarCardsOnly) {
    std::map<std::int32_t, std::int32_t> stars;
    for (const DevRow& row : readDevRows(defaultDevdataSource() / "kapai.xml"))
        stars[rowNumber(row, "id")] = rowNumber(row, "star");
    const devserver::PlayerState player = drawPlayer();
    // The pool is checked in full, with the guaranteed card added to it, because the eleven cards
    // drawn further down could miss a kind with too few stars.
    std::vector<std::int32_t> kinds = player.jingxuanPool;
    kinds.push_back(player.jingxuanPityCard);
    for (const std::int32_t kind : kinds) {
        // A kind missing from the table stops the test here, before at() would throw on it.
        ASSERT_TRUE(stars.count(kind)) << kind;
        EXPECT_GE(stars.at(kind), 4) << kind;
    }
    const devserver::GameServer game(drawPlayer(50000, 50000));
    auto reply = send(game, "JingxuanChooseHandler_V2", std::nullopt, 0);
    ASSERT_EQ(reply.retCode, 1);
    reply = send(game, "JingxuanBatchChooseHandler_V2");
    ASSERT_EQ(reply.retCode, 1);
    // A card unknown to the table gets 0 stars from operator[], so it fails the check too.
    for (const auto& card : *reply.cards) EXPECT_GE(stars[card.xid.value()], 4) << card.xid.value();
}

TEST(XuanxiuOpsTest, TenDrawsAndTheirRefusals) {
    struct Case {
        std::int32_t money, cash;
        const char* handler;
        std::int32_t code;
    };
    for (const Case c : {Case{50000, 500, "HaixuanBatchChooseHandler_V2", 1},
                         Case{100, 500, "HaixuanBatchChooseHandler_V2", kXuanxiuCopperShortCode},
                         Case{50000, 500, "JingxuanBatchChooseHandler_V2", kXuanxiuCashShortCode},
                         Case{50000, 5000, "JingxuanBatchChooseHandler_V2", 1},
                         Case{100, 500, "HaixuanRefreshHandler_V2", kXuanxiuCopperShortCode}}) {
        // Each case has its own server, so the cost of one ten-draw cannot make the next case
        // short.
        const devserver::GameServer game(drawPlayer(c.money, c.cash));
        const auto reply = send(game, c.handler);
        EXPECT_EQ(reply.retCode, c.code) << c.handler << " " << c.money << " " << c.cash;
        // A new batch gives no cards, so a refresh that succeeds would have no ten to count.
        if (c.code == 1 && std::string(c.handler) != "HaixuanRefreshHandler_V2") {
            EXPECT_EQ(reply.cards->size(), 10u);
            const auto& list = std::string(c.handler).starts_with("Haixuan")
                                   ? reply.newxuanxiu->haixuanShilian
                                   : reply.newxuanxiu->jingxuanShilian;
            // The record keeps the ten draws as one comma-separated text, so ten entries have nine
            // commas.
            EXPECT_EQ(std::count(list->begin(), list->end(), ','), 9);
        }
    }
    devserver::PlayerState full = drawPlayer();
    // The capacity is set to the number of cards already held, so there is no room for even one
    // more.
    full.xuanxiuCardCapacity = static_cast<std::int32_t>(full.cards.size());
    const devserver::GameServer game(full);
    EXPECT_EQ(send(game, "HaixuanChooseHandler_V2", 0).retCode, kXuanxiuCapacityCode);
    EXPECT_EQ(send(game, "HaixuanBatchChooseHandler_V2").retCode, kXuanxiuCapacityCode);
    // Money, cash and free time would all allow these draws, as the tests above show, so the code
    // can only come from the full card list.
    EXPECT_EQ(send(game, "JingxuanChooseHandler_V2", std::nullopt, 0).retCode, kXuanxiuCapacityCode);
}

}  // namespace
