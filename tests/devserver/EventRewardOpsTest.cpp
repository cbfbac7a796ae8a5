// The devserver's event rewards: the level-race and recharge tiers claimed
// once inside their event with the level or the recharge since the start
// reached; the merchant's fill-up and exchange; the growth plan bought once
// from its VIP level and its rows claimed by level, each refusal with the
// client's code.
#include "devserver/EventTierOps.h"
#include "devserver/GrowthOps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"
#include "devserver/Refusals.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// The fill runs after the common fields, so it can add a part or override them. It is tested first
// because calling an empty std::function throws.
msg::VossaS2CProto send(const GameServer& game, const std::string& handler,
                        const std::function<void(msg::VossaC2SProto&)>& fill = {}) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    if (fill) fill(request);
    const proto::Bytes bytes = proto::encode(request);
    const BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Captures the id by value, since the function runs after this call has returned. The tier claims
// and the merchant share the yunying part and differ in the field they set, so each must go with
// its own handler.
std::function<void(msg::VossaC2SProto&)> pay(std::int32_t id) {
    return [id](msg::VossaC2SProto& r) { r.yunying.emplace().payHuodongRewardId = id; };
}
std::function<void(msg::VossaC2SProto&)> level(std::int32_t id) {
    return [id](msg::VossaC2SProto& r) { r.yunying.emplace().lvHuodongRewardId = id; };
}
std::function<void(msg::VossaC2SProto&)> collect(std::int32_t id) {
    return [id](msg::VossaC2SProto& r) { r.yunying.emplace().collectId = id; };
}
std::function<void(msg::VossaC2SProto&)> planRow(std::int32_t id) {
    return [id](msg::VossaC2SProto& r) { r.lingqu.emplace().jihuaXid = id; };
}

// Returns -1 when the reply has no record of the item, which keeps "not sent" apart from a record
// with 0 left.
std::int32_t held(const msg::VossaS2CProto& reply, std::int32_t xid) {
    if (reply.items)
        for (const auto& item : *reply.items)
            if (item.xid.value() == xid) return item.num.value();
    return -1;
}

TEST(EventRewardOpsTest, TiersAreClaimedOnceInsideTheirEventWhenReached) {
    PlayerState player = defaultPlayer();
    addEventTiersChapterState(player);
    // One server takes the whole table in order, so the second claim of tier 2 is refused because
    // of the first. Recharge tier 3 isn't reached with 500 and gets a different code from id 9;
    // level tier 4 is above level 30.
    GameServer game(player);
    struct Case {
        const char* handler;
        std::function<void(msg::VossaC2SProto&)> fill;
        std::int32_t code;
    };
    // 500 recharged since the start, level 30.
    for (const Case& c : {Case{"OpenServerPayHandler", pay(2), 1},
                          Case{"OpenServerPayHandler", pay(2), refusal::kRepeatedOper},
                          Case{"OpenServerPayHandler", pay(3), refusal::kHandleFailed},
                          Case{"OpenServerPayHandler", pay(9), refusal::kInvalidOper},
                          Case{"OpenServerLvHandler", level(3), 1},
                          Case{"OpenServerLvHandler", level(4), refusal::kUserLevelLow}})
        EXPECT_EQ(send(game, c.handler, c.fill).retCode, c.code) << c.handler;
    // The claims come back as list text. Just the granted ids are in it: the repeat of 2 didn't
    // add a second entry and the refused 3 left none.
    const auto claimed = send(game, "GetHuodongListHandler");
    ASSERT_TRUE(claimed.huodongdetail);
    EXPECT_EQ(claimed.huodongdetail->chongzhiRewardList.value_or(""), "[2]");
    EXPECT_EQ(claimed.huodongdetail->levelRewardList.value_or(""), "[3]");

    // Event 5 alone doesn't cover the level race. Tier 1 was not claimed above and tier 3 was
    // reached at this level, so the event is what refuses.
    player.events.runningEvents = {5};
    EXPECT_EQ(send(GameServer(player), "OpenServerLvHandler", level(1)).retCode, refusal::kInvalidOper)
        << "outside its event";
}

TEST(EventRewardOpsTest, TheMerchantFillsUpAndExchangesASet) {
    PlayerState player = defaultPlayer();
    addMerchantChapterState(player);
    // Exactly the price of the second fill-up, 5 x 10, so the purchase has to pass at equality and
    // leave 0.
    player.user.userCash = 50;
    // The count before the exchange, 0 if none is held, to compare with after it.
    std::int32_t pills = 0;
    for (const auto& item : player.items)
        if (item.xid.value() == 1005) pills = item.num.value();
    GameServer game(player);
    // Exchange 2 lacks its materials and supply 1 is already full. Both refusals come before the
    // successful calls, so they show the chapter's starting state.
    EXPECT_EQ(send(game, "CollectExchangeHandler", collect(2)).retCode, refusal::kNotResource);
    EXPECT_EQ(send(game, "CollectSupplyHandler", collect(1)).retCode, refusal::kRepeatedOper) << "full";
    const auto filled = send(game, "CollectSupplyHandler", collect(2));
    ASSERT_EQ(filled.retCode, 1) << "5 missing at 10 each, the cash exactly";
    EXPECT_EQ(held(filled, 5002), 20);
    EXPECT_EQ(filled.huodongdetail->collectSupplyNum.value(), 1);
    EXPECT_EQ(filled.user->userCash.value(), 0);
    const auto exchanged = send(game, "CollectExchangeHandler", collect(1));
    ASSERT_EQ(exchanged.retCode, 1);
    // The exchange uses up item 5001 completely, and the record still comes in the reply with 0
    // rather than being left out.
    EXPECT_EQ(held(exchanged, 5001), 0);
    EXPECT_EQ(held(exchanged, 1005), pills + 1);
    // The same request was refused as full at the start. The exchange has emptied the item since,
    // so the check now gets as far as the cash, which is 0.
    EXPECT_EQ(send(game, "CollectSupplyHandler", collect(1)).retCode, refusal::kUserCashLow);
    // The cash is still 0, yet the code is the one for an inactive row, so that is checked before
    // the price.
    EXPECT_EQ(send(game, "CollectSupplyHandler", collect(3)).retCode, refusal::kInvalidOper) << "inactive";

    // This player still has the 50 cash and the 5 missing pieces, so supply 2 would pass but for
    // the count standing at its maximum.
    player.events.huodongdetail.collectSupplyNum = kCollectSupplyMax;
    EXPECT_EQ(send(GameServer(player), "CollectSupplyHandler", collect(2)).retCode, refusal::kLingquMax);
    player.merchantOpen = false;
    EXPECT_EQ(send(GameServer(player), "CollectExchangeHandler", collect(1)).retCode, refusal::kInvalidOper);
}

TEST(EventRewardOpsTest, ThePlanIsBoughtOnceFromItsVipLevelAndItsRowsClaimedByLevel) {
    PlayerState player = defaultPlayer();
    addGrowthChapterState(player);
    EXPECT_EQ(send(GameServer(player), "LingquChengzhangJihuaHandler", planRow(1)).retCode,
              refusal::kInvalidOper)
        << "not bought";
    PlayerState poor = player;
    // One below the price, with the VIP level still high enough, so the cash is the reason for the
    // refusal.
    poor.user.userCash = poor.jihuaCash - 1;
    EXPECT_EQ(send(GameServer(poor), "BuyChengzhangJihuaHandler").retCode, refusal::kUserCashLow);
    // Now both the VIP level and the cash are one short, and the VIP code comes out: the level is
    // checked first.
    poor.user.vipLevel = poor.jihuaNeedVip - 1;
    EXPECT_EQ(send(GameServer(poor), "BuyChengzhangJihuaHandler").retCode, refusal::kVipNotArchive);

    player.user.userCash = player.jihuaCash;
    GameServer game(player);
    EXPECT_TRUE(send(game, "GetUserInitHandler").chengzhang) << "the init reply carries the plan";
    const auto bought = send(game, "BuyChengzhangJihuaHandler");
    ASSERT_EQ(bought.retCode, 1) << "the cash exactly";
    EXPECT_EQ(bought.chengzhang->hasGoumai.value(), 1);
    EXPECT_EQ(bought.user->userCash.value(), 0);
    // The purchase left the cash at 0, so the repeat code shows that the bought flag is checked
    // before the price.
    EXPECT_EQ(send(game, "BuyChengzhangJihuaHandler").retCode, refusal::kRepeatedOper);
    // Rows 1 and 2 are still unclaimed, so rows needn't be taken in order. Row 3 pays 300 cash on
    // top of the 0 left by the purchase.
    const auto claimed = send(game, "LingquChengzhangJihuaHandler", planRow(3));
    ASSERT_EQ(claimed.retCode, 1) << "level 30 reaches row 3";
    EXPECT_EQ(claimed.chengzhang->lingquMsg.value_or(""), "[3]");
    EXPECT_EQ(claimed.user->userCash.value(), 300);
    EXPECT_EQ(send(game, "LingquChengzhangJihuaHandler", planRow(3)).retCode, refusal::kRepeatedOper);
    // Row 4 asks for more than level 30, and being unclaimed it gets the level code, not the
    // repeat one.
    EXPECT_EQ(send(game, "LingquChengzhangJihuaHandler", planRow(4)).retCode, refusal::kUserLevelLow);
}

}  // namespace
