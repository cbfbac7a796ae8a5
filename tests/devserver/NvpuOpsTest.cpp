// The devserver's maid: flowers cost their cash and give the row's copper;
// a favour restores stamina and starts the cooldown, which only cash skips;
// her level-up goes for copper from the row's level or for cash at any
// level; each refusal has its code.
#include "devserver/NvpuOps.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/Codec.h"

namespace {

// Sends the request through the real codec both ways, so a field lost in encoding fails here too.
// A refusal also comes with status 200; its reason is in retCode. The server is const, yet its
// player changes from one call to the next, so the order of calls in a test matters. Without cash
// the nvpu part is left out altogether.
msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler, bool cash = false) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    if (cash) {
        msg::NvPuC2S part;
        part.costCash = 1;
        request.nvpu = part;
    }
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Stamina of 40 out of 100 leaves room for the favours, and 500 cash covers each paid step of the
// tests.
devserver::PlayerState maidPlayer() {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.user.userLevel = 9;
    player.user.userCash = 500;
    player.user.userMoney = 50000;
    player.user.vipLevel = 1;
    player.user.currentTili = 40;
    player.user.tiliLimit = 100;
    player.nvpu.chanmianCount = 0;
    return player;
}

TEST(NvpuOpsTest, FlowersAndTheFavourWithItsCooldown) {
    const devserver::GameServer game(maidPlayer());
    auto reply = send(game, "NvpuSonghuaHandler");
    EXPECT_EQ(reply.retCode, 1);
    // The flowers take 500 - 10 = 490 cash and give 50000 + 1000 copper.
    EXPECT_EQ(reply.user->userCash.value(), 490);
    EXPECT_EQ(reply.user->userMoney.value(), 51000);

    reply = send(game, "NvpuChanmianHandler");
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.user->currentTili.value(), 45);
    ASSERT_TRUE(reply.nvpu);
    EXPECT_EQ(reply.nvpu->chanmianCount.value(), 1);
    // Compared with the reply's own time stamp, as the server here runs on a clock the test does
    // not set.
    EXPECT_GT(reply.nvpu->refreshTime.value().value(), reply.timeStamp.value());

    EXPECT_EQ(send(game, "NvpuChanmianHandler").retCode, devserver::kNvpuCoolingCode);
    reply = send(game, "NvpuChanmianHandler", true);
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.user->userCash.value(), 490 - 30) << "30 minutes at a cash a minute";
    EXPECT_EQ(send(game, "NvpuChanmianHandler", true).retCode, 1);
    // Three favours have been granted by now, the first free and two for cash. The fourth is
    // refused although cash is offered and some is left.
    EXPECT_EQ(send(game, "NvpuChanmianHandler", true).retCode, devserver::kNvpuFavoursCode);
}

TEST(NvpuOpsTest, TheLevelUpEitherWayAndTheRefusals) {
    devserver::PlayerState player = maidPlayer();
    const devserver::GameServer game(player);
    // The same request passes with cash on the next line, so it is the copper way that asks for
    // the level. The 400 below also shows that this refusal took no cash.
    EXPECT_EQ(send(game, "NvpuLevelUphandler").retCode, devserver::kNvpuLevelCode);
    auto reply = send(game, "NvpuLevelUphandler", true);
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.nvpu->level.value(), 2);
    EXPECT_EQ(reply.user->userCash.value(), 400);

    player.nvpu.level = 5;
    player.user.userCash = 0;
    player.user.currentTili = 100;
    const devserver::GameServer top(player);
    // There is no cash either, so the code for the top level shows that the level is checked
    // before the purse.
    EXPECT_EQ(send(top, "NvpuLevelUphandler", true).retCode, devserver::kNvpuTopCode);
    // Stamina is at its limit of 100, so a favour would have nothing to restore.
    EXPECT_EQ(send(top, "NvpuChanmianHandler").retCode, devserver::kNvpuTiliFullCode);
    EXPECT_EQ(send(top, "NvpuSonghuaHandler").retCode, devserver::kNvpuCashShortCode);
}

}  // namespace
