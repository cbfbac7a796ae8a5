// The tutorial's step on the stand-in: each request's step is saved as the
// player's, the step before the first record (-1) is not, and a skip saves a
// step past the table's last row.
#include "devserver/TutorialPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

namespace {

using namespace devserver;

std::int32_t savedStep(GameServer& game) {
    std::int32_t step = 0;
    game.editPlayer([&step](PlayerState& player) { step = player.user.step; });
    return step;
}

void send(GameServer& game, const std::string& handler, std::optional<std::int32_t> step) {
    msg::VossaC2SProto request;
    request.req = handler;
    if (step) {
        msg::XinshouYinDaoC2S part;
        part.step = *step;
        request.yinDao = part;
    }
    game.run(request);
}

TEST(TutorialPlayerTest, RequestsSaveTheirStepAndTheSkipSavesOnePastTheTable) {
    PlayerState player = defaultPlayer();
    atTutorialStart(player);
    EXPECT_EQ(player.user.step, 1001);
    GameServer game(player);

    send(game, "GetUserInitHandler", -1);
    EXPECT_EQ(savedStep(game), 1001);
    send(game, "YaoqianHandler", 1003);
    EXPECT_EQ(savedStep(game), 1003);
    send(game, "YaoqianHandler", std::nullopt);  // a request of a player past the tutorial
    EXPECT_EQ(savedStep(game), 1003);
    send(game, "SkipYindaoHandler", 1005);
    EXPECT_EQ(savedStep(game), 1042);
}

TEST(TutorialPlayerTest, ANewPlayersFirstFourStagesAreWonWithTheLevelTheChestAndTheCard) {
    GameServer game(newPlayer(10001, "新人", 1001, 1, 101));
    std::int32_t money = 0;
    std::int32_t cash = 0;
    game.editPlayer([&money, &cash](PlayerState& p) {
        money = p.user.userMoney.value();
        cash = p.user.userCash.value();
    });
    EXPECT_GE(money, kTutorialForgePrice);
    EXPECT_GE(cash, kTutorialChestCash);
    std::vector<msg::VossaS2CProto> replies;
    for (std::int32_t stage = 1001; stage <= 1004; ++stage) {
        msg::VossaC2SProto request;
        request.req = "ChallengeCopyHandler";
        request.copy = msg::CopyC2S{.xid = stage};
        replies.push_back(game.run(request));
        ASSERT_EQ(replies.back().retCode, 1) << stage;
        ASSERT_TRUE(replies.back().copys);
        EXPECT_EQ((*replies.back().copys)[0].status.value(), 1) << stage;
    }
    EXPECT_EQ(replies[0].user->userLevel.value(), 1);
    EXPECT_EQ(replies[1].user->userLevel.value(), 2);
    EXPECT_FALSE(replies[1].copyboxs);
    ASSERT_TRUE(replies[2].copyboxs);
    EXPECT_EQ((*replies[2].copyboxs)[0].id.value(), kTutorialChest);
    EXPECT_EQ((*replies[2].copys)[0].dropCard.value(), 0);
    EXPECT_EQ((*replies[3].copys)[0].dropCard.value(), 1);
    EXPECT_FALSE(replies[3].copyboxs);
}

// The road's later steps: the chest the third stage adds is bought with the
// cash given and its item sells; the free audition's pick is the recruit;
// the first card stands in the second slot, leaving the first to the pick.
TEST(TutorialPlayerTest, TheRoadsChestSellsItsItemAndThePickFillsTheFirstSlot) {
    GameServer game(newPlayer(10001, "新人", 1001, 1, 101));
    std::string lineup;
    game.editPlayer([&lineup](PlayerState& p) { lineup = p.chuzhen.chuzhenData.value_or(""); });
    EXPECT_EQ(lineup, "{\"1\":\"2\"}");
    for (std::int32_t stage = 1001; stage <= 1003; ++stage) {
        msg::VossaC2SProto fight;
        fight.req = "ChallengeCopyHandler";
        fight.copy = msg::CopyC2S{.xid = stage};
        ASSERT_EQ(game.run(fight).retCode, 1) << stage;
    }
    msg::VossaC2SProto buy;
    buy.req = "DrawCopyBoxHandler";
    buy.copyBox.emplace().boxId = kTutorialChest;
    const msg::VossaS2CProto bought = game.run(buy);
    ASSERT_EQ(bought.retCode, 1);
    ASSERT_TRUE(bought.items);
    msg::VossaC2SProto sell;
    sell.req = "ItemSellHandler";
    msg::ItemC2S item;
    item.xid = (*bought.items)[0].xid.value();
    item.num = 1;
    sell.items.push_back(item);
    EXPECT_EQ(game.run(sell).retCode, 1);

    msg::VossaC2SProto pick;
    pick.req = "HaixuanChooseHandler_V2";
    pick.xuanxiu.emplace().choosenId = 1;
    const msg::VossaS2CProto picked = game.run(pick);
    ASSERT_EQ(picked.retCode, 1);
    ASSERT_TRUE(picked.cards);
    EXPECT_EQ((*picked.cards)[0].xid.value(), kTutorialPickCard);
}

}  // namespace
