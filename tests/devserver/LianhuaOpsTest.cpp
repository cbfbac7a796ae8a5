// The devserver's furnace and mystery shop: a melt takes the card and the fee
// and gives the souls; a compose spends the fragments for a new card first in
// the reply; the shop's first fetch offers rows 1 to 6, a refresh its cash, a
// purchase its price and the goods; each refusal has its code of the
// client's table.
#include "devserver/LianhuaOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "devserver/ShopOps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

// Fills in what every request needs, on a copy, so the builders below set only the handler and its
// own part. A refusal still comes with status 200 and its reason in retCode.
msg::VossaS2CProto send(const GameServer& game, const msg::VossaC2SProto& part) {
    msg::VossaC2SProto request = part;
    request.protoId = 10001;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Asks to melt one card by its own id. The id passes through a double on its way to the wire type,
// which is exact for ids as small as these.
msg::VossaC2SProto melt(std::int64_t cardId) {
    msg::VossaC2SProto r;
    r.req = "LianhuaCardHandler";
    msg::CardLianhuaC2S part;
    part.cardId = proto::Int64::fromNumber(static_cast<double>(cardId));
    r.lianhua = part;
    return r;
}

// Names the fragment only and leaves num unset: how many are spent is the server's matter, ten for
// 3203.
msg::VossaC2SProto compose(std::int32_t xid) {
    msg::VossaC2SProto r;
    r.req = "CardComposeHandler";
    msg::ItemC2S item;
    item.xid = xid;
    r.items.push_back(item);
    return r;
}

// A request with no part of its own, enough for the fetches and the refresh, and the base of a
// purchase.
msg::VossaC2SProto named(const std::string& handler) {
    msg::VossaC2SProto r;
    r.req = handler;
    return r;
}

// The id is the row of the shop's offer, not an item's xid: buy(1) brings item 1001.
msg::VossaC2SProto buy(std::int32_t id) {
    msg::VossaC2SProto r = named("ShopBuyHandler");
    msg::BuySthC2S part;
    part.xid = id;
    r.buySth = part;
    return r;
}

// The furnace chapter's player: level 30, at least 20000 copper, 400 souls and
// 100 cash, a spare 小兵娘 (1801), ten of fragment 3203 (10 make 甄姬 301).
PlayerState furnacePlayer() {
    PlayerState player = devserver::defaultPlayer();
    devserver::addFurnaceChapterState(player);
    return player;
}

std::int32_t retCode(const msg::VossaS2CProto& reply) {
    return reply.retCode;
}

TEST(LianhuaOps, AMeltDeletesTheCardTakesTheFeeAndGivesTheSouls) {
    const GameServer game(furnacePlayer());
    const msg::VossaS2CProto reply = send(game, melt(1801));
    ASSERT_EQ(retCode(reply), 1);
    ASSERT_TRUE(reply.cards && reply.cards->size() == 1);
    // -1 marks the card as removed; a newly composed card comes with 1 instead.
    EXPECT_EQ((*reply.cards)[0].modifyType.value(), -1);
    ASSERT_TRUE(reply.user);
    // 400 souls at the start and 5 from the card.
    EXPECT_EQ(reply.user->userHun.value(), 405);
    // Compared with a newly built furnace player, because the chapter promises only a least amount
    // of copper. The fee is 500.
    EXPECT_EQ(reply.user->userMoney.value(), furnacePlayer().user.userMoney.value() - 500);
    // The card is gone: a second melt names nothing.
    EXPECT_EQ(retCode(send(game, melt(1801))), devserver::kLianhuaInvalidCode);
}

// Each row spoils one condition of a melt that would otherwise pass. The last two rows mark the
// fee's edge: 499 copper is refused, 500 is enough and may be spent to nothing.
TEST(LianhuaOps, MeltRefusals) {
    struct Case {
        const char* what;
        std::int64_t card;
        std::int32_t level;
        std::int32_t money;
        std::int32_t code;
    };
    for (const Case& c : {Case{"below the furnace's level", 1801, 11, 20000, devserver::kLianhuaLevelLowCode},
                          Case{"a card not owned", 999, 30, 20000, devserver::kLianhuaInvalidCode},
                          Case{"a deployed card", 1001, 30, 20000, devserver::kLianhuaInvalidCode},
                          Case{"a card of no souls", 1003, 30, 20000, devserver::kLianhuaInvalidCode},
                          Case{"copper one short", 1801, 30, 499, devserver::kLianhuaMoneyShortCode},
                          Case{"copper equal to the fee", 1801, 30, 500, 1}}) {
        SCOPED_TRACE(c.what);
        // Every row starts from a new player, since the accepted one deletes its card.
        PlayerState player = furnacePlayer();
        player.user.userLevel = c.level;
        player.user.userMoney = c.money;
        const GameServer game(player);
        EXPECT_EQ(retCode(send(game, melt(c.card))), c.code);
    }
}

TEST(LianhuaOps, AComposeSpendsTheFragmentsAndPutsTheNewCardFirst) {
    const GameServer game(furnacePlayer());
    const msg::VossaS2CProto reply = send(game, compose(3203));
    ASSERT_EQ(retCode(reply), 1);
    // The list may hold more than the new card, so only its being first is checked.
    ASSERT_TRUE(reply.cards && !reply.cards->empty());
    EXPECT_EQ((*reply.cards)[0].xid.value(), 301);
    EXPECT_EQ((*reply.cards)[0].modifyType.value(), 1);
    ASSERT_TRUE(reply.items && reply.items->size() == 1);
    // Ten fragments were held and ten are spent; the emptied stack is still reported, with count
    // 0.
    EXPECT_EQ((*reply.items)[0].num.value(), 0);
    // The same fragment again is refused as too few, while 1001, which makes no card, is refused
    // as invalid.
    EXPECT_EQ(retCode(send(game, compose(3203))), devserver::kLianhuaFragmentsShortCode);
    EXPECT_EQ(retCode(send(game, compose(1001))), devserver::kLianhuaInvalidCode);
    PlayerState full = furnacePlayer();
    // With the capacity lowered to 7 this player has no room for another card. The fragments are
    // at hand, so the capacity is the only reason to refuse.
    full.xuanxiuCardCapacity = 7;
    EXPECT_EQ(retCode(send(GameServer(full), compose(3203))), devserver::kLianhuaCapacityCode);
}

TEST(ShopOps, TheInitCarriesAPastShopAndTheFirstFetchOffersRowsOneToSix) {
    const GameServer game(furnacePlayer());
    const msg::VossaS2CProto init = send(game, named("GetUserInitHandler"));
    ASSERT_TRUE(init.shenmishangdian);
    // The shop starts with its change time already past, so the first fetch is due to put up an
    // offer. That fetch then moves the time ahead of the clock, as checked below.
    EXPECT_LT(init.shenmishangdian->refreshTime.value(), static_cast<double>(init.timeStamp.value()));
    const msg::VossaS2CProto fetched = send(game, named("GetShopHandler"));
    ASSERT_EQ(retCode(fetched), 1);
    ASSERT_TRUE(fetched.shenmishangdian);
    EXPECT_EQ(fetched.shenmishangdian->goumaiItems.value(), "[1,2,3,4,5,6]");
    // No row of the new offer has been bought yet.
    EXPECT_EQ(fetched.shenmishangdian->buyItems.value(), "[]");
    EXPECT_GT(fetched.shenmishangdian->refreshTime.value(), static_cast<double>(fetched.timeStamp.value()));
    // Before the change time a fetch changes nothing.
    EXPECT_EQ(send(game, named("GetShopHandler")).shenmishangdian->goumaiItems.value(), "[1,2,3,4,5,6]");
}

TEST(ShopOps, ARefreshTakesItsCashForSixDistinctGoods) {
    PlayerState player = furnacePlayer();
    // Exactly the price of one refresh: the first takes the cash to 0 and the second must be
    // refused.
    player.user.userCash = 20;
    const GameServer game(player);
    // Puts up the first offer, so the refresh replaces a running one.
    send(game, named("GetShopHandler"));
    const msg::VossaS2CProto refreshed = send(game, named("RefreshShopHandler"));
    ASSERT_EQ(retCode(refreshed), 1);
    EXPECT_EQ(refreshed.user->userCash.value(), 0);
    const nlohmann::json offer = nlohmann::json::parse(refreshed.shenmishangdian->goumaiItems.value());
    ASSERT_TRUE(offer.is_array());
    EXPECT_EQ(offer.size(), 6U);
    // A set drops repeats, so six in the set as well as six in the list means that no row is
    // offered twice.
    EXPECT_EQ(offer.get<std::set<int>>().size(), 6U);
    EXPECT_EQ(retCode(send(game, named("RefreshShopHandler"))), devserver::kShopCashShortCode);
}

TEST(ShopOps, APurchaseGivesTheGoodsTakesThePriceAndIsOncePerOffer) {
    PlayerState player = furnacePlayer();
    // One short of the 300 that row 3 costs, while the 400 souls of the chapter are left as they
    // are.
    player.user.userCash = 299;
    const GameServer game(player);
    // A purchase is checked against the current offer, so the fetch has to come first.
    send(game, named("GetShopHandler"));
    // Row 1: five of item 1001 for 100 souls.
    const msg::VossaS2CProto bought = send(game, buy(1));
    ASSERT_EQ(retCode(bought), 1);
    // 400 souls less 100. The 300 left are too few for row 2's 500, which the refusal below relies
    // on.
    EXPECT_EQ(bought.user->userHun.value(), 300);
    ASSERT_TRUE(bought.items && !bought.items->empty());
    EXPECT_EQ((*bought.items)[0].xid.value(), 1001);
    // Purchases are recorded by row number, not by item.
    EXPECT_EQ(bought.shenmishangdian->buyItems.value(), "[1]");
    // Row 2: the card 301 for 500 souls.
    EXPECT_EQ(retCode(send(game, buy(2))), devserver::kShopHunShortCode);
    // The remaining 300 souls would pay for row 1 again, so it is the earlier purchase that
    // refuses it.
    EXPECT_EQ(retCode(send(game, buy(1))), devserver::kShopBoughtCode);
    // The offer holds rows 1 to 6, so 7 is outside it.
    EXPECT_EQ(retCode(send(game, buy(7))), devserver::kShopNotOfferedCode);
    // Row 3: a mount for 300 cash.
    EXPECT_EQ(retCode(send(game, buy(3))), devserver::kShopCashShortCode);
    PlayerState rich = furnacePlayer();
    // Enough souls for row 2, so that the full card list and not the price refuses the purchase.
    rich.user.userHun = 1000;
    rich.xuanxiuCardCapacity = 7;
    const GameServer full(rich);
    send(full, named("GetShopHandler"));
    EXPECT_EQ(retCode(send(full, buy(2))), devserver::kShopCapacityCode);
}

}  // namespace
