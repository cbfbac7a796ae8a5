// The devserver's ranking boards and prestige exchange: the boards from the
// roster with the player's own row on the recharge board, the worships and
// the despise with their refusals and copper, the hide switch, the
// purchases' refusals in their order and the counts they send, and the
// init reply's two parts.
#include "devserver/RankHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

namespace {

using namespace devserver;

msg::VossaC2SProto request(const std::string& handler) {
    msg::VossaC2SProto r;
    r.req = handler;
    return r;
}

msg::VossaC2SProto aimed(const std::string& handler, std::int32_t userId) {
    msg::VossaC2SProto r = request(handler);
    r.cb.emplace().userId = userId;
    return r;
}

msg::VossaC2SProto buy(std::int32_t xid) {
    msg::VossaC2SProto r = request("ShengwangBuyHandler");
    r.shengwang.emplace().buyXid = xid;
    return r;
}

struct Ranks {
    explicit Ranks(std::int32_t shengwang = 5000) {
        PlayerState player = defaultPlayer();
        player.user.userShengwang = shengwang;
        player.user.userMoney = 0;
        game = std::make_unique<GameServer>(player);
    }
    msg::VossaS2CProto run(msg::VossaC2SProto r) { return game->run(std::move(r)); }
    PlayerState player() {
        PlayerState copy;
        game->editPlayer([&](PlayerState& p) { copy = p; });
        return copy;
    }
    std::unique_ptr<GameServer> game;
};

TEST(RankHandlersTest, BoardsHoldADozenRosterPlayersByPlaceAndTheRechargeBoardThePlayer) {
    Ranks ranks;
    const auto level = ranks.run(request("GetLevelHonorListHandler"));
    ASSERT_EQ(level.retCode, 1);
    ASSERT_TRUE(level.dengjiranks);
    ASSERT_EQ(level.dengjiranks->size(), 12u);
    for (std::size_t i = 0; i < level.dengjiranks->size(); ++i) {
        EXPECT_EQ((*level.dengjiranks)[i].rank.value(), static_cast<std::int32_t>(i + 1));
        if (i > 0) {
            EXPECT_GE((*level.dengjiranks)[i - 1].userLevel.value(),
                      (*level.dengjiranks)[i].userLevel.value());
        }
    }
    EXPECT_TRUE(ranks.run(request("GetLeitaiHonorListHandler")).xiongbaranks);
    EXPECT_TRUE(ranks.run(request("GetLianshengHonorListHandler")).lianshengranks);
    const auto tuhao = ranks.run(request("GetPayHonorListHandler"));
    ASSERT_TRUE(tuhao.tuhaoranks);
    EXPECT_EQ(tuhao.tuhaoranks->size(), 13u);
    EXPECT_EQ(std::count_if(tuhao.tuhaoranks->begin(), tuhao.tuhaoranks->end(),
                            [](const auto& row) { return row.uid.value() == kEstablishedUserId; }),
              1);
    // The recharge board reads in order, the player's row among the others.
    for (std::size_t i = 0; i < tuhao.tuhaoranks->size(); ++i) {
        EXPECT_EQ((*tuhao.tuhaoranks)[i].rank.value(), static_cast<std::int32_t>(i + 1));
        if (i > 0) {
            EXPECT_GE((*tuhao.tuhaoranks)[i - 1].vipLevel.value(), (*tuhao.tuhaoranks)[i].vipLevel.value())
                << i;
        }
    }
}

TEST(RankHandlersTest, WorshipAndDespiseEachOnceADayUpToTheCapWithTheirCopper) {
    Ranks ranks;
    auto reply = ranks.run(aimed("ChongbaiLevelHonorHandler", 20001));
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.user->userMoney.value(), 1000);
    ASSERT_TRUE(reply.rankopt);
    EXPECT_EQ(reply.rankopt->levelChongbai.value(), "[20001]");
    EXPECT_EQ(reply.rankopt->tuhaoBishi.value(), "[]");
    ASSERT_TRUE(reply.dengjiranks);
    // Done today on that board; the same player on another board and his despise are apart.
    EXPECT_EQ(ranks.run(aimed("ChongbaiLevelHonorHandler", 20001)).retCode, kRankRepeatedCode);
    EXPECT_EQ(ranks.run(aimed("ChongbaiChongzhiHonorHandler", 20001)).retCode, 1);
    reply = ranks.run(aimed("BishiChongzhiHonorHandler", 20001));
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.rankopt->tuhaoBishi.value(), "[20001]");
    EXPECT_EQ(reply.rankopt->tuhaoChongbai.value(), "[20001]");
    // The cap of 3 counts the four boards and the despises together.
    EXPECT_EQ(ranks.run(aimed("ChongbaiLeitaiHonorHandler", 20002)).retCode, kRankCapCode);
    EXPECT_EQ(ranks.player().user.userMoney.value(), 3000);
    // A player on no board.
    Ranks other;
    EXPECT_EQ(other.run(aimed("ChongbaiLianshengHonorHandler", 777)).retCode, kRankFailedCode);
}

TEST(RankHandlersTest, HideFlipsTheSwitchAndSendsTheRechargeBoard) {
    Ranks ranks;
    auto reply = ranks.run(request("HideChongzhiHonorHandler"));
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.rankopt->isHide.value(), 1);
    EXPECT_TRUE(reply.tuhaoranks);
    EXPECT_EQ(ranks.run(request("HideChongzhiHonorHandler")).rankopt->isHide.value(), 0);
}

TEST(RankHandlersTest, PurchaseRefusalsInTheirOrderThenTheGoodAndTheCountsWhole) {
    {
        Ranks ranks(2500);
        auto reply = ranks.run(buy(2));
        ASSERT_EQ(reply.retCode, 1);
        EXPECT_EQ(reply.user->userShengwang.value(), 500);
        ASSERT_TRUE(reply.items);
        EXPECT_EQ(reply.items->front().xid.value(), 1005);
        EXPECT_EQ(reply.limitbuy->shengwangBuyItems.value(), R"({"2":1})");
        // Prestige short, then (with prestige again) the limit of 2.
        EXPECT_EQ(ranks.run(buy(2)).retCode, kRankFailedCode);
        ranks.game->editPlayer([](PlayerState& p) { p.user.userShengwang = 10000; });
        EXPECT_EQ(ranks.run(buy(2)).retCode, 1);
        EXPECT_EQ(ranks.run(buy(2)).retCode, kRankCapCode);
        EXPECT_EQ(ranks.run(buy(1)).limitbuy->shengwangBuyItems.value(), R"({"1":1,"2":2})");
        EXPECT_EQ(ranks.run(buy(99)).retCode, kRankFailedCode);
    }
    {
        // A card good with a full bag, the prestige there.
        Ranks ranks(30000);
        ranks.game->editPlayer(
            [](PlayerState& p) { p.shengwangCardCapacity = static_cast<std::int32_t>(p.cards.size()); });
        EXPECT_EQ(ranks.run(buy(3)).retCode, kRankCapacityCode);
        ranks.game->editPlayer([](PlayerState& p) { ++p.shengwangCardCapacity; });
        const auto reply = ranks.run(buy(3));
        ASSERT_EQ(reply.retCode, 1);
        ASSERT_TRUE(reply.cards);
        EXPECT_EQ(reply.cards->front().xid.value(), 201);
    }
}

TEST(RankHandlersTest, TheInitReplyCarriesTodaysRecordAndTheCounts) {
    Ranks ranks;
    ranks.run(aimed("ChongbaiLevelHonorHandler", 20003));
    ranks.run(buy(1));
    const auto init = ranks.run(request("GetUserInitHandler"));
    ASSERT_TRUE(init.rankopt);
    EXPECT_EQ(init.rankopt->levelChongbai.value(), "[20003]");
    EXPECT_EQ(init.rankopt->isHide.value(), 0);
    ASSERT_TRUE(init.limitbuy);
    EXPECT_EQ(init.limitbuy->shengwangBuyItems.value(), R"({"1":1})");
}

}  // namespace
