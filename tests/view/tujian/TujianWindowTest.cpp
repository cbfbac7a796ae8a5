// The codex windows: the list in the model's order with progress and the
// claimed mark, following claims and card counts; the entry window's pages,
// card backs, reward cells and claim; the claim reply.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "models/CardCountModel.h"
#include "models/TujianData.h"
#include "models/TujianModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/common/MDI_CommonReward.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/XiangqingWindow.h"
#include "view/tujian/MDI_Tujian.h"
#include "view/tujian/TujianItems.h"
#include "view/tujian/TujianWindow.h"
#include "xmldata/tables/CardTables.h"

namespace {

using ui::WindowManager;
using view::MDI_TujianXiangqing;
using view::TujianWindow;
using view::TujianXiangxingWindow;

// Checks the codex list, the entry window and the claim exchange against a table of three entries.
// SetUp adds the tables, the codex model and the windows' mediators to the base fixture. A test
// then calls enterWith to merge obtained kinds and claims, and only after that opens a window with
// openList or openEntry. Later changes come in through merge or answer, as server replies would,
// and the expectations read the windows' own fields. The model lives in the shared context, so
// TearDown unmaps it again.
class TujianWindowTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        // 101 and 201 are 3-star, 301 2-star, 401 5-star.
        parseTable("tujian",
                   {{{"id", "1"},
                     {"name", "美人录"},
                     {"need_card_ids", "[301,201,401]"},
                     {"reward_money", "500"},
                     {"reward_item_ids", "7"},
                     {"reward_item_nums", "2"}},
                    {{"id", "2"}, {"name", "姐妹"}, {"need_card_ids", "[101]"}, {"reward_cash", "9"}},
                    {{"id", "3"},
                     {"name", "全"},
                     {"need_card_ids", "[101]"},
                     {"reward_money", "1"},
                     {"reward_cash", "2"},
                     {"reward_card_ids", "101"},
                     {"reward_pet_ids", "1"}}});
        parseTable("item", {{{"id", "7"}, {"name", "丹"}}});
        // The value repeats the key, so the tip for an early claim reads the same as the key it is
        // looked up by.
        parseTable("language", {{{"id", "尚未达到领取图鉴条件"}, {"value", "尚未达到领取图鉴条件"}}});
        auto& map = lightmvc::Context::getInsance().modelMap();
        map.map<models::TujianModel>();
        auto& mediators = lightmvc::Context::getInsance().mediatorMap();
        mediators.map<TujianWindow, view::MDI_Tujian>();
        mediators.map<TujianXiangxingWindow, MDI_TujianXiangqing>();
        // The reward window needs its mediator here because a successful claim opens it.
        mediators.map<view::CommonRewardWindow, view::MDI_CommonReward>();
    }
    void TearDown() override {
        // Undone before the base teardown, the reverse of the order in which SetUp added it.
        lightmvc::Context::getInsance().modelMap().unmap<models::TujianModel>();
        MeirenTest::TearDown();
    }
    // One card is enough for a kind to count: a single count(101) makes entry 2 complete.
    static msg::CardcountS2C count(int xid) {
        msg::CardcountS2C c;
        c.xid = xid;
        c.num = 1;
        return c;
    }
    // Status 1 is the claimed state, and xid is the entry's id in the codex table, not a card
    // kind.
    static msg::TujianS2C claim(int xid) {
        msg::TujianS2C t;
        t.xid = xid;
        t.status = 1;
        return t;
    }
    // The player with these kinds obtained and these entries claimed.
    void enterWith(std::vector<msg::CardcountS2C> obtained, std::vector<msg::TujianS2C> claims = {}) {
        enter(standard());
        msg::VossaS2CProto r;
        // An empty list leaves its optional part unset, so enterWith({}) merges a reply with
        // neither part instead of one with empty lists.
        if (!obtained.empty()) r.cardcounts.emplace(std::move(obtained));
        if (!claims.empty()) r.tujians.emplace(std::move(claims));
        merge(r);
        // Both models finish their init after the merge, so they start from the merged claims and
        // counts.
        lightmvc::Context::getInjectInstance<models::TujianModel>()->onGameInitComplete();
        lightmvc::Context::getInjectInstance<models::CardCountModel>()->onGameInitComplete();
    }
    static models::TujianModel& codex() {
        return *lightmvc::Context::getInjectInstance<models::TujianModel>();
    }
    std::shared_ptr<TujianWindow> openList() {
        auto window = WindowManager::getWindowByClass<TujianWindow>();
        window->open();
        frames(1);
        return window;
    }
    // Finds the entry by its table id and not by position, because claims reorder the model's
    // array. An unknown id gives null.
    std::shared_ptr<TujianXiangxingWindow> openEntry(int id) {
        for (const auto& entry : codex().tujianDataArray())
            if (entry->tujianXml->id == id) {
                // The entry pointer itself is the window's whole parameter, not a named value in a
                // map; _params gives it back through as with the same shared_ptr type.
                auto window =
                    WindowManager::getWindowByClass<TujianXiangxingWindow>(ui::WindowParams::whole(entry));
                window->open();
                frames(1);
                return window;
            }
        return nullptr;
    }
    // Null when the item at this index is not a codex row, so callers assert on it before reading
    // fields.
    static std::shared_ptr<view::Item_TujianWindow> listRow(const TujianWindow& w, int i) {
        return std::dynamic_pointer_cast<view::Item_TujianWindow>(w._scroll->getRealyItemByIndex(i));
    }
    // The card kinds in page order, which makes the window's sorting comparable as one list.
    static std::vector<std::int32_t> pageKinds(const TujianXiangxingWindow& w) {
        std::vector<std::int32_t> kinds;
        for (int i = 0; i < w._pages->getItemLength(); ++i)
            kinds.push_back(
                std::dynamic_pointer_cast<view::Item_TujianXiangqing>(w._pages->getRealyItemByIndex(i))
                    ->kind());
        return kinds;
    }
    // Gives one key per cell, with "-" for a cell holding no reward icon, so an empty cell keeps
    // its place in the comparison.
    static std::vector<std::string> rewardKeys(const TujianXiangxingWindow& w) {
        std::vector<std::string> keys;
        for (const auto& cell : w._pos_jiangli) {
            const auto icon = std::dynamic_pointer_cast<view::JiangliMc>(cell->child());
            keys.push_back(icon ? std::any_cast<models::RewardRow>(icon->data()).key : "-");
        }
        return keys;
    }
    // Frame 2 is the lit state of a page mark. The result is the zero-based page, or -1 when no
    // mark is lit.
    static int markOn(const TujianXiangxingWindow& w) {
        const auto& marks = w._marks->marks();
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->currentFrame() == 2) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(TujianWindowTest, TheListShowsProgressAndClaimsAndFollowsCountsAndClaims) {
    // Entry 1 needs 301, 201 and 401, so two obtained kinds give "2/3"; the other entries need 101
    // and stand at "0/1". Entry 2 is claimed and drops behind entry 3, which makes the row order
    // 1, 3, 2.
    enterWith({count(201), count(401)}, {claim(2)});
    const auto list = openList();
    ASSERT_EQ(list->_scroll->getItemLength(), 3);
    struct Shown {
        const char* name;
        const char* progress;
        bool claimed;
    } expected[] = {{"美人录", "2/3", false}, {"全", "0/1", false}, {"姐妹", "0/1", true}};
    for (int i = 0; i < 3; ++i) {
        const auto r = listRow(*list, i);
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->_fnt_name->text(), expected[i].name);
        EXPECT_EQ(r->_fnt_num->text(), expected[i].progress);
        EXPECT_EQ(r->_mc_yilingqu->visible(), expected[i].claimed);
    }
    // A new card count shows at once; a claim reorders.
    msg::VossaS2CProto r;
    // This reply carries 301 alone. Reaching "3/3" also shows that 201 and 401 from the earlier
    // reply still count.
    r.cardcounts.emplace(std::vector<msg::CardcountS2C>{count(301)});
    merge(r);
    EXPECT_EQ(listRow(*list, 0)->_fnt_num->text(), "3/3");
    msg::VossaS2CProto c;
    // With entries 1 and 2 claimed, entry 3 is the only unclaimed one and moves to the top, while
    // the last row carries the claimed mark.
    c.tujians.emplace(std::vector<msg::TujianS2C>{claim(1)});
    merge(c);
    EXPECT_EQ(listRow(*list, 0)->_fnt_name->text(), "全");
    EXPECT_TRUE(listRow(*list, 2)->_mc_yilingqu->visible());

    tap(*listRow(*list, 0));
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<TujianXiangxingWindow>());
}

TEST_F(TujianWindowTest, TheEntryPagesObtainedAndHigherStarKindsFirstWithCardBacksAndRefusesAnEarlyClaim) {
    // 401 (5 stars) and 201 obtained; 301 not.
    enterWith({count(201), count(401)});
    const auto w = openEntry(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->_fnt_name->text(), "美人录");
    EXPECT_EQ(w->_fnt_num->text(), "2/3");
    // The obtained kinds come first, 401 with 5 stars before 201 with 3. The missing 301 goes last
    // although the table names it first.
    EXPECT_EQ(pageKinds(*w), (std::vector<std::int32_t>{401, 201, 301}));
    EXPECT_EQ(w->_marks->marks().size(), 3u);
    EXPECT_EQ(markOn(*w), 0);
    // Copper first, then the item; the third cell empty.
    EXPECT_EQ(rewardKeys(*w), (std::vector<std::string>{"money", "item", "-"}));
    EXPECT_TRUE(w->_mc_jiangli->visible());
    EXPECT_FALSE(w->_btn_lingqujiangli->isEnabled());

    // The last page: a card back, and no details on a tap.
    const auto back =
        std::dynamic_pointer_cast<view::Item_TujianXiangqing>(w->_pages->getRealyItemByIndex(2));
    EXPECT_EQ(back->_fnt_name->text(), "大乔");
    // The thirty frames give the page movement time to end before the marks are read; the lit mark
    // goes from 0 to 2.
    w->_pages->setShowIndex(2);
    frames(30);
    EXPECT_EQ(markOn(*w), 2);

    // The button is disabled at 2/3 but still reacts to a tap: it shows the tip and sends no
    // request. Blocking taps on the disabled button would lose the tip.
    tap(*w->_btn_lingqujiangli);
    EXPECT_EQ(flowTexts().back(), MDI_TujianXiangqing::NotReadyTip);
    EXPECT_TRUE(sent().empty());
}

TEST_F(TujianWindowTest, RewardCellsStopAtThreeInTheirOrder) {
    enterWith({});
    const auto w = openEntry(3);
    // Entry 3 has four rewards in the order money, cash, card, pet. The window has three cells, so
    // the pet is left out there, while rewardsOf still returns all four.
    EXPECT_EQ(rewardKeys(*w), (std::vector<std::string>{"money", "cash", "card"}));
    EXPECT_EQ(MDI_TujianXiangqing::rewardsOf(
                  *w->_params.as<std::shared_ptr<models::TujianData>>()->get()->tujianXml)
                  .size(),
              4u);
}

TEST_F(TujianWindowTest, AClaimedEntryShowsNoRewardBox) {
    // Card 101 completes entry 2, so it is the claim and not missing progress that hides the
    // reward box.
    enterWith({count(101)}, {claim(2)});
    const auto w = openEntry(2);
    EXPECT_FALSE(w->_mc_jiangli->visible());
}

TEST_F(TujianWindowTest, AClaimSendsTheEntryAndOnlyASuccessOpensTheRewardsAndCloses) {
    enterWith({count(101)});
    const auto w = openEntry(2);
    EXPECT_TRUE(w->_btn_lingqujiangli->isEnabled());
    tap(*w->_btn_lingqujiangli);
    ASSERT_EQ(sent(), std::vector<std::string>{"LingquTujianHandler"});
    ASSERT_TRUE(exchanges->request(0).tujian);
    EXPECT_EQ(exchanges->request(0).tujian->tujianXid, 2);
    // Code 0 is not a success: the entry window stays open without a reward window, and the button
    // can send again. The second tap therefore becomes request 1, which is answered with code 1
    // below.
    answer(0, 0);
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<TujianXiangxingWindow>());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
    tap(*w->_btn_lingqujiangli);
    answer(1, 1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<TujianXiangxingWindow>());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
}

}  // namespace
