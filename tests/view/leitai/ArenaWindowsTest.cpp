// The arena's chest list and claimed chest, and the plunder window with its
// target rows and the plunder's road.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/ItemModel.h"
#include "models/LeitaiModel.h"
#include "models/LueduoItemData.h"
#include "models/LueduoModel.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/TouxiangButton.h"
#include "view/leitai/ArenaFixture.h"
#include "view/leitai/ArenaLinks.h"
#include "view/leitai/LeitaiMediators.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/LueduoWindow.h"
#include "view/meiren/GrowthWindows.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using WM = ui::WindowManager;

// The parameters are handed over when the window is fetched, before open. No frame is run here, so
// a test calls frames itself when it needs the window settled.
template <class W>
std::shared_ptr<W> openWindow(ui::WindowParams params = {}) {
    auto window = WM::getWindowByClass<W>(std::move(params));
    window->open();
    return window;
}

// Puts the record straight into the game state with no request behind it, so there is nothing to
// answer and sent() does not grow.
void setRecord(const msg::LeitaiS2C& record) {
    msg::VossaS2CProto r;
    r.leitai = record;
    gamevo::GameVOManager::getInstance().setMessage(r);
}

class ArenaWindowsTest : public ArenaTest {
protected:
    // The index is the place in the list, sorted from the highest chance down, and not the order
    // in the reply.
    std::shared_ptr<view::Item_Lueduo_LueduoWindow> target(const view::LueduoWindow& window, int index) {
        return std::dynamic_pointer_cast<view::Item_Lueduo_LueduoWindow>(
            window.scroller()->getRealyItemByIndex(index));
    }
};

TEST_F(ArenaWindowsTest, TheChestListHasABandPerRowInTableOrderAndFollowsTheLastRank) {
    enter();
    // The record is in place before the window opens, so the opening alone has to write 77.
    setRecord(arenaRecord(120, 1, kArenaNow, 0, 77));
    auto list = openWindow<view::LeitaiWindow>();
    frames(2);
    EXPECT_TRUE(list->uiStatus() && list->uiStatus()->s && !list->uiStatus()->t && !list->uiStatus()->u);
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Leitai>();
    ASSERT_TRUE(mediator);
    const auto& rows = mediator->rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(list->scroller()->getItemLength(), 12);
    EXPECT_EQ(rows[0]->nameText()->text(), "宝箱1");
    // The window shows the dev data's nine bands at once; rows out of its
    // reach are filled as the list brings them within a row of it.
    EXPECT_TRUE(rows[8]->revealed());
    EXPECT_FALSE(rows[11]->revealed());
    // Rows are evenly spaced from the top, so row 8 lies eight times as far down as row 1.
    EXPECT_EQ(list->scroller()->getItemPostionByIndex(8).y, 8 * list->scroller()->getItemPostionByIndex(1).y);
    list->scroller()->moveToIndex(10);
    frames(1);
    ASSERT_TRUE(rows[11]->revealed());
    // Index 8 is the ninth id of the fixture's table, 500. Its colour is written there as 0x00ff80
    // and that of row 0 as decimal 16711680, which is 0xff0000, so both spellings have to be
    // understood.
    EXPECT_EQ(rows[8]->nameText()->text(), "宝箱500");
    EXPECT_EQ(rows[8]->nameText()->textColor(), 0x00ff80u);
    EXPECT_EQ(rows[0]->nameText()->textColor(), 0xff0000u);
    EXPECT_EQ(rows[8]->rankText()->text(), "前500名");
    EXPECT_EQ(rows[8]->moneyText()->text(), "50500");
    EXPECT_EQ(rows[8]->itemText()->text(), "3");
    EXPECT_EQ(rows[8]->shengwangText()->text(), "1500");
    EXPECT_EQ(list->rankText()->text(), "77");
    // Opponents arriving while it is open write the last rank again.
    msg::VossaS2CProto r;
    r.leitai = arenaRecord(120, 1, kArenaNow, 0, 66);
    r.leitaipersions = std::vector<msg::LeitaipersionS2C>{arenaOpponent(1, 3, "{}")};
    // This arrives unasked, with the record and the opponents in one message, and the open list
    // has to go from 77 to 66.
    gamevo::GameVOManager::getInstance().setMessage(r);
    EXPECT_EQ(list->rankText()->text(), "66");
    EXPECT_EQ(mediator->getCloseBtn(), list->closeButton());
    tap(*list->closeButton()->container());
    frames(2);
    // The whole list is compared, so opening and scrolling must not have recorded a click of their
    // own.
    EXPECT_EQ(guideClicks, std::vector<std::string>{"btn_closeBox"});
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::LeitaiWindow>());
}

TEST_F(ArenaWindowsTest, TheChestShowsItsCountsTheModelsLastRankAndTheVipExtraFromItsLevel) {
    struct Case {
        std::int32_t vip;
        int band;  // 0: none
        const char* extra;
    };
    // The extra repeats the band's shengwang, 1500 for band 500, and appears at VIP 5 but not at
    // 4. Without a band the counts read 0 and even VIP 9 gets no extra text.
    for (const Case c : {Case{4, 500, ""}, Case{5, 500, "+1500"}, Case{9, 0, ""}}) {
        SCOPED_TRACE(c.vip);
        // The VIP level is fixed on entering the game, so a pass needs a fresh fixture before it
        // can enter with another one.
        TearDown();
        SetUp();
        enter(3, 100, c.vip);
        setRecord(arenaRecord(120, 1, kArenaNow, 0, 321));
        // Rank 500 is the last place of its band and still belongs to it. For band 0 the
        // conditional gives a null of the same type as a found row, so the window is handed an
        // empty row and must cope with it.
        const auto row = c.band ? arena->getNodeRankByRank(c.band) : nullptr;
        auto chest = openWindow<view::BaoxiangWindow>(ui::WindowParams::whole(row));
        frames(1);
        // The rank comes from the model's record and the counts from the row passed in, so the
        // rank appears even when there is no row.
        EXPECT_EQ(chest->rankText()->text(), "321");
        EXPECT_EQ(chest->moneyText()->text(), c.band ? "50500" : "0");
        EXPECT_EQ(chest->itemText()->text(), c.band ? "3" : "0");
        EXPECT_EQ(chest->shengwangText()->text(), c.band ? "1500" : "0");
        EXPECT_EQ(chest->extraText()->text(), c.extra);
        tap(*chest->okButton()->container());
        frames(2);
        EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::BaoxiangWindow>());
    }
}

TEST_F(ArenaWindowsTest, ThePlunderListsTheTargetsByChanceWithTheirLabelsRanksAndPortraits) {
    enter();
    auto window = openWindow<view::LueduoWindow>();
    frames(2);
    // Comparing the full list shows two things: entering the game sent nothing, and opening the
    // window asked for targets once.
    EXPECT_EQ(sent(), std::vector<std::string>{"GetRobTargetHandler"});
    EXPECT_EQ(window->scroller()->getItemLength(), 0);
    // The chances arrive as 0.35, 0.75 and 0.004 and are shown from high to low, which moves the
    // robot from second place to index 0.
    answerTargets({{plunderTarget(20001, 0.35, 1, 12, R"({"1":101,"2":202})"),
                    plunderTarget(2, 0.75, 2, 0, R"({"1":60001,"2":60011,"3":101})"),
                    plunderTarget(20003, 0.004, 1, 0, R"({"1":999})")}});
    ASSERT_EQ(window->scroller()->getItemLength(), 3);
    const auto robot = target(*window, 0);
    EXPECT_EQ(robot->itemData()->userId(), 2);
    EXPECT_EQ(robot->proText()->text(), "容易");
    // The table writes this colour as ffff00 without a prefix, and it is still read as hex.
    EXPECT_EQ(robot->proText()->textColor(), 0xffff00u);
    // Rank 0 gets the text for an unranked target and not the rank pattern filled with 0.
    EXPECT_EQ(robot->rankText()->text(), "暂无排名");
    // A robot's heads are monsters: id 101 names no monster.
    EXPECT_TRUE(robot->portrait(0)->child());
    EXPECT_TRUE(robot->portrait(1)->child());
    EXPECT_FALSE(robot->portrait(2)->child());
    const auto player = target(*window, 1);
    EXPECT_EQ(player->proText()->text(), "困难");
    EXPECT_EQ(player->rankText()->text(), "第12名");
    EXPECT_EQ(player->levelText()->text(), "18");
    EXPECT_TRUE(player->portrait(1)->child());
    EXPECT_FALSE(player->portrait(2)->child());
    // 0.004 is below the 0.2 of the second row, so it falls through to the row whose bound is 0.
    EXPECT_EQ(target(*window, 2)->proText()->text(), "极难");
    EXPECT_FALSE(target(*window, 2)->portrait(0)->child());

    // Another batch replaces them; a reply without targets changes nothing.
    tap(*window->huanyipiButton()->container());
    EXPECT_EQ(sent().back(), "GetRobTargetHandler");
    answerTargets({{plunderTarget(20009, 0.1, 1, 5, "{}")}});
    EXPECT_EQ(window->scroller()->getItemLength(), 1);
    tap(*window->huanyipiButton()->container());
    // The reply succeeds but has no target list, so the single row of the batch before must
    // survive it.
    answerTargets(std::nullopt);
    EXPECT_EQ(window->scroller()->getItemLength(), 1);
    tap(*window->closeButton()->container());
    frames(2);
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::LueduoWindow>());
}

TEST_F(ArenaWindowsTest, APlunderWithAFlagSendsAndClosesAtOnceWithoutOneItOffersFlags) {
    for (const std::int32_t flags : {0, 1}) {
        SCOPED_TRACE(flags);
        TearDown();
        SetUp();
        enter(flags);
        // Set after SetUp, which fetches the model anew, and before the tap that carries the item
        // id into the request.
        plunder->cacheLueduoItemId = 3003;
        auto window = openWindow<view::LueduoWindow>();
        frames(2);
        answerTargets({{plunderTarget(2, 0.75, 2, 0, "{}")}});
        const auto row = target(*window, 0);
        ASSERT_TRUE(row);
        tap(*row->lveduoButton()->container());
        if (flags == 0) {
            auto offer = WM::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->descField()->text(), "战旗不足，去购买？");
            tap(*offer->_btn_queding->container());
            EXPECT_EQ(qizhiOpened, 1);
            // The last request is still the one that filled the list, so no plunder went out, and
            // the window stays open for another try.
            EXPECT_EQ(sent().back(), "GetRobTargetHandler");
            EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<view::LueduoWindow>());
        } else {
            ASSERT_EQ(sent().back(), "RobUserHandler");
            const auto rob = exchanges->request(exchanges->size() - 1).rob;
            ASSERT_TRUE(rob);
            // The request joins two sources: the user id and type come from the tapped target, the
            // item id from the plunder model.
            EXPECT_EQ(rob->userId.value(), 2);
            EXPECT_EQ(rob->itemId.value(), 3003);
            EXPECT_EQ(rob->userType.value(), 2);
            // No reply to the plunder has been given yet, so the window closes on sending and does
            // not wait for the outcome.
            EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::LueduoWindow>());
        }
    }
}

}  // namespace
