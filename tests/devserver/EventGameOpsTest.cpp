// The devserver's event games: each game's refusals (outside its period,
// used up, short of cash, a drawn or unknown slot), the scratch's prizes from
// those on offer, the bet's win within its row's range, the flip's slot
// taking one of the undrawn cards, the draw of every remaining slot, and the
// wheel's first free spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "devserver/EventOps.h"
#include "devserver/GameServer.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// Sends one event request straight to the game server. A slot of 0 leaves out the part that
// carries it, so for the flip it means a request without a slot.
msg::VossaS2CProto send(const GameServer& game, const std::string& handler, std::int32_t slot = 0) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    if (slot) request.yunying = msg::YunYingC2S{.choukaHuodongOrder = slot};
    const proto::Bytes bytes = proto::encode(request);
    const BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// The chapter state comes with fixed results for bet, wheel and scratch. They are cleared here so
// that the tests see drawn results, which is why most checks below use ranges and sets instead of
// single values.
PlayerState gamesPlayer(std::int32_t cash) {
    PlayerState player = defaultPlayer();
    addEventGamesChapterState(player);
    player.events.games.fixedBetWin.reset();
    player.events.games.fixedWheelPrize.reset();
    player.events.games.fixedScratchPrizes.clear();
    player.user.userCash = cash;
    return player;
}

// Returns a snapshot, taken through editPlayer() and therefore in need of a game that is not
// const. Later requests do not show up in it; call it again after each one.
PlayerState stateOf(GameServer& game) {
    PlayerState copy;
    game.editPlayer([&copy](PlayerState& p) { copy = p; });
    return copy;
}

// Each refusal is given a single cause: first the event runs but there is no cash, then there is
// plenty of cash but the event is off the running list. Unchanged cash shows that nothing was
// charged.
TEST(EventGameOpsTest, EachGameRefusesOutsideItsPeriodAndShortOfCash) {
    struct Case {
        const char* handler;
        std::int32_t event;
        std::int32_t slot;
    };
    for (const Case& c :
         {Case{"GuagualeRewardHandler", kGuagualeEvent, 0}, Case{"CaishenRewardhandler", kLabaEvent, 0},
          Case{"ChoukaHandler", kChoukaEvent, 1}, Case{"ChoukaAllHandler", kChoukaEvent, 0},
          Case{"ZhuanpanHandler", kZhuanpanEvent, 0}}) {
        PlayerState player = gamesPlayer(0);
        // The wheel's first spin is free: a priced spin shows the cash refusal.
        player.events.huodongdetail.zhuanpanCost = 20;
        GameServer game(player);
        EXPECT_EQ(send(game, c.handler, c.slot).retCode, kEventGameCashCode) << c.handler;
        EXPECT_EQ(stateOf(game).user.userCash.value(), 0) << c.handler;
        game.editPlayer([&](PlayerState& p) {
            auto& ids = p.events.runningEvents;
            ids.erase(std::remove(ids.begin(), ids.end(), c.event), ids.end());
            p.user.userCash = 10000;
        });
        EXPECT_EQ(send(game, c.handler, c.slot).retCode, kEventGameInvalidCode) << c.handler;
        EXPECT_EQ(stateOf(game).user.userCash.value(), 10000) << c.handler;
    }
}

TEST(EventGameOpsTest, TheScratchCountsAndPaysPrizesOnOfferUntilUsedUp) {
    PlayerState player = gamesPlayer(1000);
    // Only prizes 3 and 4 are on offer, and each scratch gives three, so prizes have to repeat.
    // The reward is a text such as [3,4,3], hence exactly two commas and no other digits.
    player.events.games.guagualeOffered = {3, 4};
    player.events.games.guagualePrizes = 3;
    GameServer game(player);
    for (int used = 1; used <= 3; ++used) {
        const msg::VossaS2CProto reply = send(game, "GuagualeRewardHandler");
        ASSERT_EQ(reply.retCode, 1);
        ASSERT_TRUE(reply.huodongdetail && reply.user);
        EXPECT_EQ(reply.huodongdetail->guagualeCount.value(), used);
        EXPECT_EQ(reply.huodongdetail->guagualeJiangci.value_or(""), "[3,4]");
        const std::string won = reply.huodongdetail->guagualeReward.value_or("");
        EXPECT_EQ(std::count(won.begin(), won.end(), ','), 2) << won;
        EXPECT_EQ(won.find_first_not_of("[],34"), std::string::npos) << "only prizes on offer: " << won;
        EXPECT_EQ(reply.user->userCash.value(), 1000 - 20 * used);
        ASSERT_TRUE(reply.items) << "item prizes go to the bag";
    }
    EXPECT_EQ(send(game, "GuagualeRewardHandler").retCode, kEventGameUsedUpCode);
    // Three scratches at 20 each took 60 of the 1000. The fourth was refused and cost nothing.
    EXPECT_EQ(stateOf(game).user.userCash.value(), 940);
}

TEST(EventGameOpsTest, EachBetCostsItsRowAndWinsWithinItsRangeUntilNoneIsLeft) {
    GameServer game(gamesPlayer(1000));
    std::int64_t cash = 1000;
    // A default set of rules serves as the reference, so this holds as long as the game was built
    // with the same rows. Bet n uses row n, and the counter in the reply is then n + 1.
    const EventGameRules rules;
    for (std::size_t n = 0; n < rules.betRows.size(); ++n) {
        const msg::VossaS2CProto reply = send(game, "CaishenRewardhandler");
        ASSERT_EQ(reply.retCode, 1);
        const BetRow& row = rules.betRows[n];
        const std::int32_t win = reply.huodongdetail->labaRewardsCash.value();
        EXPECT_GE(win, row.rewardMin);
        EXPECT_LE(win, row.rewardMax);
        cash += win - row.costCash;
        EXPECT_EQ(reply.user->userCash.value(), cash);
        EXPECT_EQ(reply.huodongdetail->labaTimes.value(), static_cast<std::int32_t>(n + 1));
    }
    EXPECT_EQ(send(game, "CaishenRewardhandler").retCode, kEventGameUsedUpCode);
    // The walk's fixed win.
    PlayerState fixed = defaultPlayer();
    // Uses the chapter state directly, since gamesPlayer() would have removed the fixed win.
    addEventGamesChapterState(fixed);
    EXPECT_EQ(send(GameServer(fixed), "CaishenRewardhandler").huodongdetail->labaRewardsCash.value(), 123);
}

TEST(EventGameOpsTest, AFlipGivesTheSlotOneOfTheUndrawnCardsAndRefusesDrawnOrUnknownSlots) {
    GameServer game(gamesPlayer(1000));
    // The card types dealt to the six slots. A flip may swap cards between slots but must not add
    // or lose one, so the same multiset has to come out afterwards.
    const std::multiset<std::int32_t> dealt{101, 201, 301, 401, 501, 601};
    // Slots are numbered from 1 to 6, so these are the values just outside. In the stored list
    // slot 2 is at index 1.
    for (const std::int32_t slot : {0, 7})
        EXPECT_EQ(send(game, "ChoukaHandler", slot).retCode, kEventGameInvalidCode);
    const msg::VossaS2CProto reply = send(game, "ChoukaHandler", 2);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.cards);
    ASSERT_EQ(reply.cards->size(), 1u);
    PlayerState p = stateOf(game);
    const auto& slots = p.events.games.choukaSlots;
    EXPECT_EQ(slots[1].cid, reply.cards->front().id.value().toNumber());
    EXPECT_EQ(slots[1].xid, reply.cards->front().xid.value());
    std::multiset<std::int32_t> now;
    for (const auto& s : slots) now.insert(s.xid);
    EXPECT_EQ(now, dealt) << "the cards only change places";
    EXPECT_EQ(p.user.userCash.value(), 1000 - p.events.games.choukaCost);
    EXPECT_NE(reply.huodongdetail->choukaData.value_or("").find(
                  "\"cid\":" + std::to_string(static_cast<long long>(slots[1].cid))),
              std::string::npos);
    EXPECT_EQ(send(game, "ChoukaHandler", 2).retCode, kEventGameInvalidCode) << "a drawn slot";

    // Every remaining slot at once, then nothing is left.
    const msg::VossaS2CProto all = send(game, "ChoukaAllHandler");
    ASSERT_EQ(all.retCode, 1);
    ASSERT_TRUE(all.cards);
    // One of the six slots was flipped above, so five cards are left to hand out.
    EXPECT_EQ(all.cards->size(), 5u);
    p = stateOf(game);
    for (const auto& s : p.events.games.choukaSlots) EXPECT_GT(s.cid, 0);
    EXPECT_EQ(send(game, "ChoukaAllHandler").retCode, kEventGameUsedUpCode);
}

TEST(EventGameOpsTest, TheFirstSpinIsFreeThenEachCostsItsPriceAndPaysARow) {
    GameServer game(gamesPlayer(30));
    msg::VossaS2CProto reply = send(game, "ZhuanpanHandler");
    ASSERT_EQ(reply.retCode, 1);
    const std::int32_t won = reply.huodongdetail->zhuanpanRewardid.value();
    EXPECT_GE(won, 1);
    EXPECT_LE(won, 10);
    EXPECT_EQ(reply.huodongdetail->zhuanpanCost.value(), 20);
    const std::int32_t afterFree = stateOf(game).user.userCash.value();
    // The prize is drawn, so both endings are accepted: row 1 adds 50 cash to the 30, any other
    // row leaves the 30 as they were. The cost of 20 in the reply is the price of the next spin.
    EXPECT_EQ(afterFree, won == 1 ? 80 : 30) << "free, and the cash row pays 50";
    // Cash is set again because the first prize may have changed it, and the prize is fixed to the
    // cash row so that the sum is known: 30 - 20 + 50 = 60.
    game.editPlayer([](PlayerState& p) {
        p.user.userCash = 30;
        p.events.games.fixedWheelPrize = 1;
    });
    reply = send(game, "ZhuanpanHandler");
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.user->userCash.value(), 30 - 20 + 50);
    // One short of the price. The prize is still fixed to the row that pays 50, but the spin must
    // be covered beforehand and not from its own win.
    game.editPlayer([](PlayerState& p) { p.user.userCash = 19; });
    EXPECT_EQ(send(game, "ZhuanpanHandler").retCode, kEventGameCashCode);
}

}  // namespace
