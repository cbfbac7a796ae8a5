// The devserver's market: a purchase in the row's currency for every shop
// row, open mystery chest, chest and key, a VIP pack once and at its level;
// the group buy's offer, renewed once past, bought once; the points goods;
// a chest opened with its key, its draw answered as the bonus part; each
// refusal with its code of the client's table.
#include "devserver/ShopOps.h"

#include <gtest/gtest.h>

#include <string>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

// Drives the market through whole encoded requests: a test builds a PlayerState, hands it to a
// GameServer, and send() stamps the account fields, encodes, calls handle and decodes the answer.
// A refusal still comes back with status 200 and shows in retCode, so the tests compare codes, not
// statuses. The server keeps its player between calls, so the order of the sends inside a test
// matters: a later check counts on what the earlier ones spent, bought or used up.
msg::VossaS2CProto send(const GameServer& game, msg::VossaC2SProto request) {
    request.protoId = 10001;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

msg::VossaC2SProto named(std::string handler) {
    msg::VossaC2SProto r;
    r.req = std::move(handler);
    return r;
}

// num defaults to a single item, the amount the shop sells at a time; asking for two of 1001 is
// one of the refusals below.
msg::VossaC2SProto withItem(std::string handler, std::int32_t xid, std::int32_t num = 1) {
    msg::VossaC2SProto r = named(std::move(handler));
    r.items.push_back(msg::ItemC2S{.xid = xid, .num = num});
    return r;
}

// Reads the total held as the reply states it. An item listed with 0 gives 0, an item left out
// gives -1, so a check for 0 also proves that the server reported the emptied stack.
std::int32_t held(const msg::VossaS2CProto& reply, std::int32_t xid) {
    if (reply.items)
        for (const auto& i : *reply.items)
            if (i.xid.value() == xid) return i.num.value();
    return -1;
}

// The chapter state adds the stock the tests count on, such as one gold chest 1008: buying another
// makes 2, opening it leaves 0.
PlayerState marketPlayer() {
    PlayerState player = devserver::defaultPlayer();
    devserver::addMarketChapterState(player);
    return player;
}

TEST(ShopOpsTest, PurchasesTakeTheRowsCurrencyAndRefuseWhatTheClientChecks) {
    PlayerState player = marketPlayer();
    // The two purses cover one purchase each and then run short: 250 cash less 200 for the chest
    // leaves 50, and 7999 copper less 5000 for the key leaves 2999. The short rows of the table
    // below depend on these remains.
    player.user.userCash = 250;
    player.user.userMoney = 7999;
    const GameServer game(player);
    // A chest at its price in cash; a copper key in copper; the open mystery chest at its chest price.
    const auto chest = send(game, withItem("ItemBuyHandler", 1008));
    // An ASSERT, because the lines after it read the reply's optional user part.
    ASSERT_EQ(chest.retCode, 1);
    EXPECT_EQ(chest.user->userCash.value(), 50);
    EXPECT_EQ(held(chest, 1008), 2);
    const auto key = send(game, withItem("ItemBuyHandler", 1013));
    ASSERT_EQ(key.retCode, 1);
    EXPECT_EQ(key.user->userMoney.value(), 2999);
    struct Case {
        const char* name;
        msg::VossaC2SProto request;
        std::int32_t code;
    };
    // These run on the same server after the two purchases, so item 1201 is asked for with 50 cash
    // left and 1010 with 2999 copper left.
    const Case cases[] = {
        {"not for sale", withItem("ItemBuyHandler", 1104), devserver::kShopNotOfferedCode},
        {"an unknown item", withItem("ItemBuyHandler", 9999), devserver::kShopNotOfferedCode},
        {"two at once", withItem("ItemBuyHandler", 1001, 2), devserver::kShopNotOfferedCode},
        {"cash short", withItem("ItemBuyHandler", 1201), devserver::kShopCashShortCode},
        {"copper short", withItem("ItemBuyHandler", 1010), devserver::kMarketMoneyShortCode},
        {"above the VIP level", withItem("ItemBuyHandler", 1103), devserver::kMarketVipCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(send(game, c.request).retCode, c.code);
    }
}

TEST(ShopOpsTest, AVipPackIsSoldOnceAndItsUseGivesThePack) {
    const GameServer game(marketPlayer());
    ASSERT_EQ(send(game, withItem("ItemBuyHandler", 1102)).retCode, 1);
    EXPECT_EQ(send(game, withItem("ItemBuyHandler", 1102)).retCode, devserver::kShopBoughtCode);
    // The handler name is plain data in the request, so its spelling has to stay as the server
    // knows it.
    const auto used = send(game, withItem("ItemUseHandelr", 1102));
    ASSERT_EQ(used.retCode, 1);
    EXPECT_EQ(held(used, 1102), 0);
    // A lower bound, because the reply gives the total held and not what the pack added.
    EXPECT_EQ(held(used, 1002) >= 5, true);
    ASSERT_TRUE(used.pets && !used.pets->empty());
    // The pet from the pack stands last in the reply's list and is of kind 2.
    EXPECT_EQ(used.pets->back().xid.value(), 2);
    // Held at 0, it still counts as bought.
    EXPECT_EQ(send(game, withItem("ItemBuyHandler", 1102)).retCode, devserver::kShopBoughtCode);
}

TEST(ShopOpsTest, TheGroupBuyOfferIsRenewedOncePastAndBoughtOnce) {
    const GameServer game(marketPlayer());
    const auto first = send(game, named("GetTuangouHandler"));
    ASSERT_TRUE(first.tuangou);
    // A copy, kept so that its id can be compared with the later replies.
    const msg::TuangouS2C offer = *first.tuangou;
    // hasBuy is 1 while the offer can still be bought and turns to 0 with the purchase.
    EXPECT_EQ(offer.hasBuy.value(), 1);
    // Two hours in milliseconds, 7,200,000, counted from the reply's own time stamp. The equality
    // is exact, so both values must come from the same clock reading.
    EXPECT_EQ(offer.freshTime.value().value(), first.timeStamp.value() + 2ULL * 3600 * 1000);
    // Before its time the same offer.
    EXPECT_EQ(send(game, named("GetTuangouHandler")).tuangou->id.value(), offer.id.value());

    msg::VossaC2SProto other = named("BuyTuangouHandler");
    // One above the current id names no offer. This refusal has to leave the real offer open,
    // since the purchase below still needs it.
    other.tuangou.emplace().id = offer.id.value() + 1;
    EXPECT_EQ(send(game, other).retCode, devserver::kShopNotOfferedCode);
    msg::VossaC2SProto buy = named("BuyTuangouHandler");
    buy.tuangou.emplace().id = offer.id.value();
    const auto bought = send(game, buy);
    ASSERT_EQ(bought.retCode, 1);
    EXPECT_EQ(bought.tuangou->hasBuy.value(), 0);
    EXPECT_TRUE(bought.user && bought.user->userCash);
    // The identical request again: the id still matches, so the answer is that it was bought, not
    // that it is not offered.
    EXPECT_EQ(send(game, buy).retCode, devserver::kShopBoughtCode);
}

TEST(ShopOpsTest, PointsGoodsCheckCapacityThenPoints) {
    PlayerState player = marketPlayer();
    // 1000 points pay for the pill at 100 and leave 900, which is too few for the card good 2.
    player.user.userJifen = 1000;
    const GameServer game(player);
    msg::VossaC2SProto pill = named("JifenShangChengHandler");
    pill.jifenShangChengInfo.emplace().scId = 1;
    const auto bought = send(game, pill);
    ASSERT_EQ(bought.retCode, 1);
    EXPECT_EQ(bought.user->userJifen.value(), 900);
    // The starting count of 1001 is not fixed here, so any positive total passes; a reply without
    // the item would give -1 and fail.
    EXPECT_GT(held(bought, 1001), 0);
    msg::VossaC2SProto card = named("JifenShangChengHandler");
    card.jifenShangChengInfo.emplace().scId = 2;
    EXPECT_EQ(send(game, card).retCode, devserver::kMarketJifenShortCode);
    msg::VossaC2SProto unknown = named("JifenShangChengHandler");
    unknown.jifenShangChengInfo.emplace().scId = 99;
    EXPECT_EQ(send(game, unknown).retCode, devserver::kShopNotOfferedCode);

    // A second player with no room for cards sends the same card request, and the answer changes
    // from the points code to the capacity code.
    PlayerState full = marketPlayer();
    full.xuanxiuCardCapacity = 0;
    EXPECT_EQ(send(GameServer(full), card).retCode, devserver::kShopCapacityCode);
}

TEST(ShopOpsTest, AChestOpensWithItsKeyAndAnswersTheDrawnRow) {
    const GameServer game(marketPlayer());
    msg::VossaC2SProto gold = named("OpenBonusHandler");
    gold.bonus.emplace().bonusXid = 1008;
    const auto opened = send(game, gold);
    ASSERT_EQ(opened.retCode, 1);
    // Chest and key are both spent by one opening, and both are reported at 0.
    EXPECT_EQ(held(opened, 1008), 0);
    EXPECT_EQ(held(opened, 1011), 0);
    ASSERT_TRUE(opened.bonus);
    // The drawn row can be of three types, so the test accepts any of them and pins only what
    // holds for every draw.
    const std::string type = opened.bonus->rewardType.value();
    EXPECT_TRUE(type == "item" || type == "pet" || type == "skill") << type;
    // The gold chest never gives the row its column leaves out (玄铁, 4001).
    EXPECT_NE(opened.bonus->rewardXid.value(), 4001);
    // By now both the chest and its key are gone, and the answer names the chest: it is looked for
    // before the key.
    EXPECT_EQ(send(game, gold).retCode, devserver::kMarketNoChestCode);
    msg::VossaC2SProto silver = named("OpenBonusHandler");
    silver.bonus.emplace().bonusXid = 1009;
    // The silver chest is held but its key is not, otherwise the chest code would have come first.
    EXPECT_EQ(send(game, silver).retCode, devserver::kMarketNoKeyCode);
    msg::VossaC2SProto key = named("OpenBonusHandler");
    // 1011 is a key and no chest, so it is refused as not offered.
    key.bonus.emplace().bonusXid = 1011;
    EXPECT_EQ(send(game, key).retCode, devserver::kShopNotOfferedCode);
}

}  // namespace
