// The home's carousel cells and its notice ticker: the guild cell's requests
// and replies, the other cells' doors, and the ticker's timing, order and
// refills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "lightmvc/Context.h"
#include "models/BroadMessageModel.h"
#include "models/ModelFixture.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Base_Item.h"
#include "ui/PageController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/BroadCastView.h"
#include "view/dongfu/Item_Huodong_DongfuScene.h"
#include "view/dongfu/Material_DongfuScene.h"
#include "view/dongfu/Wnd_DongfuScene.h"

namespace {

struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    void TestBody() override {}
};

class HomeCarouselTickerTest : public DongfuTest {
protected:
    std::shared_ptr<ui::Base_Item> cell(const std::string& art) const {
        for (const auto& c : home()->huodongItems())
            if (c->itemClassName() == art) return c;
        return nullptr;
    }
    // Brings the cell's page into view, as a swipe would, and lets it settle.
    void show(const std::shared_ptr<ui::Base_Item>& c) {
        const auto& cells = home()->huodongItems();
        const auto at = std::find(cells.begin(), cells.end(), c) - cells.begin();
        home()->pageController()->setShowIndex(static_cast<int>(at));
        frames(30);
    }
    void tapCell(const std::string& art) {
        auto c = cell(art);
        show(c);
        tap(*c);
    }
    static msg::BanghuiselfdataS2C member(int bid) {
        msg::BanghuiselfdataS2C m;
        m.bid = bid;
        return m;
    }
    // 30 ms steps of the virtual clock, one frame each.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->advance(30);
            runtime->frame();
        }
    }
    rt::TextField& field() const { return *home()->broadCast()->field(); }
};

TEST_F(HomeCarouselTickerTest, TheGuildCellAsksByMembershipAndOpensByTheReply) {
    enterHome();
    auto guild = cell("ItemHuodong5");
    ASSERT_TRUE(guild);
    show(guild);
    const std::size_t start = exchanges->size();

    // Not a member: the list; a reply that reveals a guild asks for its init.
    tap(*guild);
    ASSERT_EQ(exchanges->size(), start + 1);
    EXPECT_EQ(sent().back(), "GetBanghuiListHandler");
    // Another reply does not spend the waiting listener.
    net::S2CHanlder::instance().Opt_Message_SN.dispatch("GetServerNoticeHandler", 1);
    answer(start, 1, [](msg::VossaS2CProto& r) { r.banghuiselfdata = member(7); });
    ASSERT_EQ(exchanges->size(), start + 2);
    EXPECT_EQ(sent().back(), "GetBanghuiInitHandler");
    answer(start + 1, 1);
    EXPECT_TRUE(view::WindowLinks::isOpen("BanghuiMainWindow"));
    ui::WindowManager::closeAllWindow();

    // A member asks for the init at once; a guild code shows its text.
    tap(*guild);
    EXPECT_EQ(sent().back(), "GetBanghuiInitHandler");
    answer(exchanges->size() - 1, 4006);
    EXPECT_EQ(lastFlow(), "指定帮会不存在");
    EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
}

TEST_F(HomeCarouselTickerTest, TheGuildListOpensWithTheHomeEntryWhenNoGuildIsRevealed) {
    enterHome();
    tapCell("ItemHuodong5");
    answer(exchanges->size() - 1, 1);
    EXPECT_TRUE(view::WindowLinks::isOpen("BanghuiShenqingWindow"));
}

TEST_F(HomeCarouselTickerTest, BelowTheGuildLevelTheCellSendsNothing) {
    msg::UserS2C low = shellPlayer();
    low.userLevel = 3;
    enterHome(low);
    const auto cells = home()->huodongItems();
    // The guild level comes from the constant; the fixture's is absent (0),
    // so raise it for this case.
    Tables::loadRows("const", {{{"id", "Banghui_kaiqi_lv"}, {"value", "15"}}});
    const std::size_t start = exchanges->size();
    tapCell("ItemHuodong5");
    EXPECT_EQ(lastFlow(), "帮会15级开启");
    EXPECT_EQ(exchanges->size(), start);
}

TEST_F(HomeCarouselTickerTest, TheOtherCellsOpenTheirDoors) {
    enterHome();
    tapCell("ItemHuodong2");
    EXPECT_TRUE(view::WindowLinks::isOpen("HuodongNewWindow"));
    ui::WindowManager::closeAllWindow();
    tapCell("ItemHuodong3");
    EXPECT_TRUE(view::WindowLinks::isOpen("BossWindow"));
    ui::WindowManager::closeAllWindow();
    tapCell("ItemHuodong4");
    EXPECT_EQ(lastFlow(), "跨服战功能，敬请期待");
    EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
}

TEST_F(HomeCarouselTickerTest, NoticesCrossOneAfterAnotherAndLeaveTheModelsList) {
    Tables::loadRows("xitonggonggao", {{{"id", "7"}, {"type", "2"}, {"param", "[]"}, {"desc", "文明游戏"}}});
    enterHome();
    auto* model = lightmvc::Context::getInjectInstance<models::BroadMessageModel>();
    ASSERT_TRUE(home()->broadCast());
    EXPECT_EQ(sent().front(), "GetServerNoticeHandler");
    // The opening frame's tick took the fixed notice: the queue was empty.
    EXPECT_EQ(field().text(), "文明游戏");
    EXPECT_TRUE(model->broadDataArray().empty());
    const double x = field().x();
    ticks(1);
    EXPECT_DOUBLE_EQ(field().x(), x - 3);

    // A server notice waits for its turn, then crosses from the right edge.
    answer(0, 1, [](msg::VossaS2CProto& r) {
        msg::TongzhiS2C n;
        n.id = 1;
        n.xid = 7;
        n.args = "[]";
        r.tongzhis = std::vector<msg::TongzhiS2C>{n};
    });
    EXPECT_TRUE(home()->broadCast()->moving());
    const double textWidth = field().textWidth();
    int steps = 0;
    while (home()->broadCast()->field()->x() > 22 - textWidth && steps < 1000) {
        ticks(1);
        ++steps;
    }
    ticks(1);
    EXPECT_TRUE(home()->broadCast()->moving());
    EXPECT_TRUE(model->broadDataArray().empty());
}

TEST_F(HomeCarouselTickerTest, WithoutAnyNoticeTheTickerIdlesWithoutAskingAgain) {
    enterHome();
    auto* model = lightmvc::Context::getInjectInstance<models::BroadMessageModel>();
    int fills = 0;
    model->modelUpdata_SN.add([&] { ++fills; });
    ticks(40);
    EXPECT_FALSE(home()->broadCast()->moving());
    EXPECT_EQ(fills, 0);  // the one fill came with the first tick, before this listener
    EXPECT_EQ(field().text(), "");
}

TEST_F(HomeCarouselTickerTest, AnEmptyNoticeTakesTheStripWidthLessTheMarkOverThreeTicks) {
    Tables::loadRows("xitonggonggao", {{{"id", "7"}, {"type", "2"}, {"param", "[]"}, {"desc", ""}},
                                       {{"id", "8"}, {"type", "2"}, {"param", "[]"}, {"desc", "下一条"}}});
    enterHome();
    // The opening frame (33 ms) held the first tick, which took the empty notice.
    ASSERT_TRUE(home()->broadCast()->moving());
    // It entered at the strip's right edge (its width before the text).
    const double strip = field().x();
    EXPECT_EQ(strip, 600);
    const int expected = static_cast<int>(std::ceil((strip - 22) / 3));
    int steps = 0;
    while (field().text().empty() && steps < 1000) {
        ticks(1);
        ++steps;
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(field().text(), "下一条");
}

}  // namespace
