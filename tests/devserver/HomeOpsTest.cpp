// The devserver's home handlers: the money-tree harvest with its refusals and
// doubling and the notice poll's extras.
#include "devserver/HomeOps.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

// The instant the game clock is pinned to, so a cooldown can end exactly now or one unit later,
// and the new treeTime can be compared exactly.
constexpr std::uint64_t kNow = 1700000000000;

// Runs a request through the same bytes a client would send: encode, handle, decode. The status is
// expected to be 200 for refusals too, since a refusal shows in retCode.
msg::VossaS2CProto ask(const GameServer& game, const std::string& handler) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Sets only the tree's and the VIP fields, so copper, cash and level stay the default player's.
// The clock is pinned before the server is handed out, so the first request already runs at kNow.
GameServer serverWith(int uses, std::uint64_t treeTime, std::uint64_t vipTreeTime, int vip) {
    PlayerState player = devserver::defaultPlayer();
    player.usertree.usableTreeCount = uses;
    player.usertree.treeTime = proto::UInt64::fromValue(treeTime);
    player.usertree.vipTreeTime = proto::UInt64::fromValue(vipTreeTime);
    player.user.vipLevel = vip;
    GameServer game(player);
    game.setClock([] { return kNow; });
    return game;
}

TEST(HomeOpsTest, HarvestSpendsAUseStartsTheCooldownAndPaysByLevelAndVip) {
    // The accepted rows show two separate doublings. VIP 4 doubles the copper: 50000 + 2 * 1900 =
    // 53800. A vipTreeTime still ahead adds 20 cash, which VIP 4 doubles to 40, giving 540. The
    // cooldown is over when treeTime equals the clock, so kNow passes and kNow + 1 is refused.
    struct Case {
        int uses;
        std::uint64_t treeTime, vipTreeTime;
        int vip;
        std::int32_t code, money, cash;
    };
    // The player is level 9 with 50000 copper and 500 cash: 1900 copper a harvest.
    const Case cases[] = {
        {0, 0, 0, 2, devserver::kTreeEmptyCode, 50000, 500},
        {2, kNow + 1, 0, 2, devserver::kTreeCoolingCode, 50000, 500},
        {2, kNow, 0, 2, 1, 51900, 500},
        {2, 0, 0, 4, 1, 53800, 500},
        {2, 0, kNow + 1000, 2, 1, 51900, 520},
        {2, 0, kNow + 1000, 4, 1, 53800, 540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uses << " " << c.vip);
        // A new server for each row, as a harvest would leave its cooldown and spent use to the
        // next one.
        GameServer game = serverWith(c.uses, c.treeTime, c.vipTreeTime, c.vip);
        const msg::VossaS2CProto reply = ask(game, "YaoqianHandler");
        EXPECT_EQ(reply.retCode, c.code);
        // The balances come from a second request, so a refusal is also shown to have left the
        // stored player's copper and cash as they were.
        const msg::VossaS2CProto init = ask(game, "GetUserInitHandler");
        EXPECT_EQ(init.user->userMoney.value(), c.money);
        EXPECT_EQ(init.user->userCash.value(), c.cash);
        if (c.code != 1) continue;
        EXPECT_EQ(reply.usertree->usableTreeCount.value(), c.uses - 1);
        // The new cooldown counts from the clock, not from the old treeTime, which is 0 in several
        // rows.
        EXPECT_EQ(reply.usertree->treeTime->value(), kNow + 600000);
        EXPECT_EQ(reply.user->userMoney.value(), c.money);
    }
}

TEST(HomeOpsTest, TheInitReplyCarriesTheClaimListsAndTheNoticePollItsExtras) {
    GameServer game = serverWith(5, 0, 0, 2);
    const msg::VossaS2CProto init = ask(game, "GetUserInitHandler");
    ASSERT_TRUE(init.rewards);
    // Both lists travel as text and are compared as text, so even a space after a comma would fail
    // here.
    EXPECT_EQ(init.rewards->loginRewards.value(), "[3,5,8]");
    EXPECT_EQ(init.rewards->levelupRewards.value(), "[5,10]");
    const msg::VossaS2CProto poll = ask(game, "GetServerNoticeHandler");
    ASSERT_TRUE(poll.tongzhis);
    ASSERT_EQ(poll.tongzhis->size(), 2u);
    EXPECT_EQ(poll.tongzhis->at(0).args.value(), R"(["任盈盈",101])");
    EXPECT_EQ(poll.extrdata->mailCount.value(), 2);
}

TEST(HomeOpsTest, ANoticeWhoseNameHoldsMarkupGoesOutAsItStands) {
    // The client shows a name as typed: the server passes it on untouched.
    GameServer game = serverWith(5, 0, 0, 2);
    const std::string args = R"(["<font color='#ff0000'>小龙女</font>",101])";
    // The edit reaches the world this server answers from, so the next poll carries it. The first
    // notice of the world is also the first of the reply.
    game.editWorld([&](devserver::World& world) { world.notices.front().args = args; });
    const msg::VossaS2CProto poll = ask(game, "GetServerNoticeHandler");
    ASSERT_TRUE(poll.tongzhis);
    EXPECT_EQ(poll.tongzhis->at(0).args.value(), args);
}

}  // namespace
