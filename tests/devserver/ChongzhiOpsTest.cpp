// The devserver's recharge family: a tier's credit (cash with the first
// purchase's extra, the count, the first recharge, VIP level, packs), the
// cash tree, the records riding on the next reply once, the order notice's
// route, the daily VIP reward and the gift-pack claim with their refusals.
#include "devserver/ChongzhiOps.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/LoginOps.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// Takes a const server, yet the requests sent through it do change the player: a claim made here
// is remembered by the next call.
msg::VossaS2CProto send(const GameServer& game, const std::string& handler,
                        std::optional<std::int32_t> pack = std::nullopt) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    // Without a pack the whole libao block stays absent, which is how a claim naming no pack is
    // tested.
    if (pack) request.libao.emplace().chongzhiId = *pack;
    const proto::Bytes bytes = proto::encode(request);
    const BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

PlayerState rechargePlayer() {
    PlayerState player = defaultPlayer();
    addChongzhiChapterState(player);
    // A round starting balance, set last, so the expected sums below can be read as 500 plus each
    // credit.
    player.user.userCash = 500;
    return player;
}

TEST(ChongzhiOpsTest, ATierCreditsCashExtraCountVipAndPacksAndRidesOnTheNextReplyOnce) {
    PlayerState player = rechargePlayer();
    EXPECT_EQ(player.rewards.chongzhiRewards.value_or(""), "[2,3]") << "600 recharged, as the VIP experience";
    // Taken before the credit, so the first-recharge gift is measured as a difference and does not
    // depend on the default balance.
    const std::int32_t money = player.user.userMoney.value();
    // The arguments are the player, the tier and the order's time in milliseconds. The result is
    // false for a tier that does not exist.
    ASSERT_TRUE(creditChongzhi(player, 3, 1000));
    // 680 cash and the first purchase's 340; the first recharge's gift.
    EXPECT_EQ(player.user.userCash.value(), 500 + 680 + 340);
    // The counts are kept as JSON text keyed by tier. A count of 0 earns the extra, so this entry
    // is what stops it on the next purchase.
    EXPECT_EQ(player.user.chongzhiItemCount.value_or(""), R"({"3":1})");
    EXPECT_EQ(player.user.shouchongFlag.value(), 1);
    EXPECT_EQ(player.user.userMoney.value(), money + player.firstGiftMoney);
    // 600 + 680 passes VIP 3's 1000.
    EXPECT_EQ(player.user.vipExp.value(), 1280);
    EXPECT_EQ(player.user.vipLevel.value(), 3);
    // Packs 2 and 3 were open at 600; the new total of 1280 also opens pack 4.
    EXPECT_EQ(player.rewards.chongzhiRewards.value_or(""), "[2,3,4]");

    ASSERT_TRUE(creditChongzhi(player, 3, 1000));
    EXPECT_EQ(player.user.userCash.value(), 500 + 680 + 340 + 680) << "the extra only at count 0";
    EXPECT_EQ(player.user.chongzhiItemCount.value_or(""), R"({"3":2})");
    EXPECT_EQ(player.user.userMoney.value(), money + player.firstGiftMoney) << "one first-recharge gift";

    EXPECT_FALSE(creditChongzhi(player, 99, 1000));
    EXPECT_FALSE(creditChongzhi(player, -1, 1000));

    GameServer game(player);
    // Marks the recharge records as waiting, so that a coming reply has to carry them.
    game.editPlayer([](PlayerState& p) { p.chongzhiRecordsDue = true; });
    // The refusal must not use up the waiting mark either, since the poll that follows still has
    // to bring the records.
    EXPECT_FALSE(send(game, "ChongzhiLibaoHandler", 99).usertree) << "a refusal is not merged";
    auto reply = send(game, "GetServerNoticeHandler");
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->userCash.value(), 500 + 680 + 340 + 680);
    EXPECT_EQ(reply.user->vipLevel.value(), 3);
    ASSERT_TRUE(reply.rewards);
    // The total is 600 + 680 + 680. Pack 4 stays the highest one open.
    EXPECT_EQ(reply.rewards->chongzhiRewards.value_or(""), "[2,3,4]") << "1960 recharged";
    ASSERT_TRUE(reply.usertree);
    reply = send(game, "GetServerNoticeHandler");
    EXPECT_FALSE(reply.usertree) << "once";
}

TEST(ChongzhiOpsTest, TheCashTreeRunsThirtyDaysFromTheOrder) {
    PlayerState player = rechargePlayer();
    const std::int32_t cash = player.user.userCash.value();
    // The tree's tier is read from the player, so the test holds if that number changes.
    ASSERT_TRUE(creditChongzhi(player, player.cashTreeTier, 5000));
    // Thirty days are 2,592,000,000 ms, beyond a signed 32-bit integer, hence the ull; the
    // expected end is 2,592,005,000.
    EXPECT_EQ(player.usertree.vipTreeTime.value().value(), 5000 + 30ull * 24 * 3600 * 1000);
    // Unlike a cash tier, this order leaves the balance alone and only sets the tree's end and the
    // waiting mark.
    EXPECT_EQ(player.user.userCash.value(), cash);
    EXPECT_TRUE(player.chongzhiRecordsDue);
}

TEST(ChongzhiOpsTest, TheOrderNoticeCreditsTheChannelUserOnly) {
    // Declared before the server, because the notice callback holds a reference to it and locals
    // are destroyed in reverse order.
    GameServer game(rechargePlayer());
    DevServer server;
    server.setGameHandler(game.handler());
    server.setChongzhiNotify(
        [&game](std::int32_t tier, const std::string& uid) { return notifyChongzhi(game, tier, uid); });
    // The handlers are set before the start, and the port is asked for only after it.
    ASSERT_TRUE(server.start());
    httplib::Client client("127.0.0.1", server.port());
    const std::string path = "/channel/pay!notify.action";
    // One fault each: a foreign uid, a tier with a trailing letter that must not be read as 3, and
    // a tier that does not exist.
    for (const std::string& query :
         {std::string("?tier=3&uid=someone"), "?tier=3x&uid=" + std::string(LoginOps::kChannelUid),
          "?tier=42&uid=" + std::string(LoginOps::kChannelUid)}) {
        const auto refused = client.Get(path + query);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << query;
    }
    const auto credited = client.Get(path + "?tier=1&uid=" + std::string(LoginOps::kChannelUid));
    ASSERT_TRUE(credited);
    EXPECT_EQ(credited->status, 200);
    server.stop();
    std::int32_t cash = 0;
    // editPlayer serves here to read the server's own record, which the earlier copy of the player
    // would not show.
    game.editPlayer([&cash](PlayerState& p) { cash = p.user.userCash.value(); });
    // Tier 1 gives 60 and the first purchase's extra 30, 590 in all. A refused notice that had
    // credited anything would break this sum.
    EXPECT_EQ(cash, 500 + 60 + 30);
}

TEST(ChongzhiOpsTest, TheDailyVipRewardIsRefusedAtVipZeroAndOnceTaken) {
    PlayerState none = rechargePlayer();
    none.user.vipLevel = 0;
    EXPECT_EQ(send(GameServer(none), "GetVipRewardHandler").retCode, kVipRewardNoVipCode);

    const GameServer game(rechargePlayer());
    const auto reply = send(game, "GetVipRewardHandler");
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->flagVipReward.value(), 1);
    // The expected sum starts from the default player, so it holds only while rechargePlayer
    // leaves userMoney untouched.
    EXPECT_EQ(reply.user->userMoney.value(), defaultPlayer().user.userMoney.value() + 10000);
    ASSERT_TRUE(reply.items);
    EXPECT_EQ(reply.items->front().xid.value(), 1002);
    // The first claim set flagVipReward to 1, and with it a second claim is refused under a code
    // of its own.
    EXPECT_EQ(send(game, "GetVipRewardHandler").retCode, kVipRewardTakenCode);
}

TEST(ChongzhiOpsTest, APackIsClaimedOnceWhileReachedAndGivesItsContents) {
    const GameServer game(rechargePlayer());
    // At 600 recharged only packs 2 and 3 are open. An unreached, an unknown and an unnamed pack
    // all get the same code.
    EXPECT_EQ(send(game, "ChongzhiLibaoHandler", 4).retCode, kChongzhiPackCode) << "not reached";
    EXPECT_EQ(send(game, "ChongzhiLibaoHandler", 99).retCode, kChongzhiPackCode);
    EXPECT_EQ(send(game, "ChongzhiLibaoHandler").retCode, kChongzhiPackCode);
    const auto reply = send(game, "ChongzhiLibaoHandler", 2);
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.rewards);
    // The list holds packs reached but not yet claimed, so claiming 2 turns [2,3] into [3], and a
    // repeat finds it gone.
    EXPECT_EQ(reply.rewards->chongzhiRewards.value_or(""), "[3]");
    EXPECT_EQ(reply.user->userCash.value(), 510);
    ASSERT_TRUE(reply.items);
    EXPECT_EQ(reply.items->front().xid.value(), 1001);
    EXPECT_EQ(send(game, "ChongzhiLibaoHandler", 2).retCode, kChongzhiPackCode) << "claimed";
}

}  // namespace
