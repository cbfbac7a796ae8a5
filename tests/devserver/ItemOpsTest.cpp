// The devserver's bag handlers: a sale pays the whole stack; a use spends
// every item the entry names and gives all of them (experience with its
// level-ups, pack contents, stamina with the day's count, flags); a mystery
// pack draws from the seeded source into the extra data; a buy costs cash;
// each refuses what the client checks.
#include "devserver/ItemOps.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/Codec.h"

namespace {

// Sends one item entry through the encoded request and back. Every handler in these tests reads
// the same xid and num pair, whether it sells, uses, opens or buys.
msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler, int xid, int num) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    msg::ItemC2S entry;
    entry.xid = xid;
    entry.num = num;
    request.items.push_back(entry);
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Looks up an item's count in the reply, not in the stored bag. A stack spent to nothing is still
// listed with 0, so 0 means "reported as used up" and -1 means "not mentioned at all".
int held(const msg::VossaS2CProto& reply, int xid) {
    if (reply.items)
        for (const auto& i : *reply.items)
            if (i.xid.value() == xid) return i.num.value();
    return -1;
}

// The whole stack of three goes for 300 copper, 100 apiece. The client learns that the stack is
// gone from an entry with count 0.
TEST(ItemOpsTest, ASalePaysTheWholeStack) {
    devserver::PlayerState player = devserver::defaultPlayer();
    const int copper = player.user.userMoney.value();
    const devserver::GameServer game(player);
    const auto reply = send(game, "ItemSellHandler", 4001, 3);
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(held(reply, 4001), 0);
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->userMoney.value(), copper + 300);
}

// All the uses run on one server, so each expectation builds on the state the earlier uses left.
TEST(ItemOpsTest, AUseGivesEveryItemItNames) {
    devserver::PlayerState player = devserver::defaultPlayer();
    // Starting values are fixed here so that the sums below don't depend on the default player:
    // experience for one level-up, no potions drunk today, and stamina and flags low enough to
    // show a gain.
    player.user.userLevel = 9;
    player.user.userExp = 3000;
    player.user.tiliItemNum = 0;
    player.user.currentTili = 40;
    player.user.currentFlag = 3;
    const int copper = player.user.userMoney.value();
    const devserver::GameServer game(player);

    // Five pills of 2000: 13000, past level 9's 8100.
    auto reply = send(game, "ItemUseHandelr", 1001, 5);
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(held(reply, 1001), 0);
    EXPECT_EQ(reply.user->userLevel.value(), 10);
    // Experience past the level's need carries over: 3000 + 5 * 2000 = 13000, less 8100, leaves
    // 4900 at level 10.
    EXPECT_EQ(reply.user->userExp.value(), 4900);

    reply = send(game, "ItemUseHandelr", 1101, 1);
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(held(reply, 1101), 0);
    EXPECT_EQ(reply.user->userMoney.value(), copper + 10000);
    // The pills were used up above, so these five come from the pack alone, which also gives 10000
    // copper and one card.
    EXPECT_EQ(held(reply, 1001), 5);
    ASSERT_TRUE(reply.cards);
    EXPECT_EQ(reply.cards->size(), 1u);

    reply = send(game, "ItemUseHandelr", 1002, 2);
    // 40 at the start, 10 from the level-up and 30 for each of the two potions make 110. Both
    // potions count towards the day's number.
    EXPECT_EQ(reply.user->currentTili.value(), 110) << "with the level-up's 10";
    EXPECT_EQ(reply.user->tiliItemNum.value(), 2);
    reply = send(game, "ItemUseHandelr", 1003, 1);
    // One item adds five flags to the three set above.
    EXPECT_EQ(reply.user->currentFlag.value(), 8);
}

TEST(ItemOpsTest, RefusalsOfWhatTheClientChecks) {
    devserver::PlayerState player = devserver::defaultPlayer();
    // With four potions already counted today, two more pass the day's limit. The 15 cash is below
    // the 20 that item 1002 costs.
    player.user.tiliItemNum = 4;
    player.user.userCash = 15;
    player.items.push_back(msg::ItemS2C{});
    player.items.back().xid = 1201;
    // Two packs are held, so opening two at once is refused by the one-at-a-time rule and not for
    // lack of packs.
    player.items.back().num = 2;
    // One server takes all the rows, so a refusal that spent something would show in the sale at
    // the end.
    const devserver::GameServer game(player);
    const struct {
        const char* name;
        const char* handler;
        int xid, num, code;
    } cases[] = {
        {"more than held", "ItemSellHandler", 4001, 4, devserver::kItemNotHeldCode},
        {"a count of 0", "ItemUseHandelr", 1001, 0, devserver::kItemNotHeldCode},
        {"not for sale", "ItemSellHandler", 1002, 1, devserver::kItemRuleCode},
        {"not usable here", "ItemUseHandelr", 1004, 1, devserver::kItemRuleCode},
        {"past the day's potions", "ItemUseHandelr", 1002, 2, devserver::kItemDailyCapCode},
        {"two mystery packs at once", "OpenShenmiBonusHandler", 1201, 2, devserver::kItemRuleCode},
        {"short of cash", "ItemBuyHandler", 1002, 1, devserver::kItemCashShortCode},
        {"a buy of two", "ItemBuyHandler", 1001, 2, devserver::kItemRuleCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(send(game, c.handler, c.xid, c.num).retCode, c.code);
    }
    // Nothing was spent by the refusals.
    EXPECT_EQ(held(send(game, "ItemSellHandler", 4001, 3), 4001), 0);
}

// Two servers built from the same player must draw the same reward, which holds only while the
// draw depends on the seed and not on the time or on shared state.
TEST(ItemOpsTest, AMysteryPackDrawsFromTheSeededSourceAndABuyCostsCash) {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.items.push_back(msg::ItemS2C{});
    player.items.back().xid = 1201;
    player.items.back().num = 2;
    player.user.userCash = 100;
    const devserver::GameServer first(player);
    const devserver::GameServer second(player);
    const auto a = send(first, "OpenShenmiBonusHandler", 1201, 1);
    const auto b = send(second, "OpenShenmiBonusHandler", 1201, 1);
    ASSERT_TRUE(a.extrdata && a.extrdata->rndBaoxiangReward);
    EXPECT_EQ(a.extrdata->rndBaoxiangReward.value(), b.extrdata->rndBaoxiangReward.value());
    const std::string drawn = a.extrdata->rndBaoxiangReward.value();
    // The size is asserted first because the next lines index into the text. The draw is the
    // single digit in the middle, from 0 to 3.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_GE(drawn[1], '0');
    EXPECT_LE(drawn[1], '3');
    // Only one of the two packs is spent.
    EXPECT_EQ(held(a, 1201), 1);

    const auto bought = send(first, "ItemBuyHandler", 1002, 1);
    EXPECT_EQ(bought.retCode, 1);
    // The price is taken from the cash in the opening's reply, not from the 100 set above, so a
    // draw that changed the cash would not upset the sum.
    EXPECT_EQ(bought.user->userCash.value(), a.user->userCash.value() - 20);
    EXPECT_EQ(held(bought, 1002), 4);
}

}  // namespace
