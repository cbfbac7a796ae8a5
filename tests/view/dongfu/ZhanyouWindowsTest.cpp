// The recruitment windows: the two panels by the bound recruiter, the code's
// checks and trimming, the code replies (each refilling the panels), the
// copy, the reward list opening the reward window only on code 1; the reward
// window's first tab, milestone overview, rows of four places and claims
// (only that comrade's row removed, 5005 changing nothing).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaC2SProto.h"
#include "models/ModelFixture.h"
#include "models/ZhanyouModel.h"
#include "runtime/Clipboard.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/LabelSwitch.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/dongfu/Item_Zhanyou_Reward.h"
#include "view/dongfu/MDI_Zhanyouzhaomu.h"
#include "view/dongfu/ZhanyouzhaomuWindow.h"

namespace {

using ui::WindowManager;
using view::MDI_ZhanyouReward;
using view::MDI_Zhanyouzhaomu;
using view::ZhanyouzhaomuWindow;
using view::ZhaomuRewardWindow;

// The using-declaration gives loadRows a public name here, so the tests can call it as
// Rows::loadRows without an object and without deriving from the model fixture.
struct Rows : models::test::ModelFixture {
    using ModelFixture::loadRows;
};

// Builds the recruitment record that the server would send. A friendUid of 0 means no recruiter is
// bound and leaves the name empty; another uid gets a name with markup in it, so a test can see
// that the tags survive into the text. Both lists are strings of [comrade uid, table row id,
// comrade name] entries: [5,4,"五"] is comrade 5 waiting at row 4.
msg::ZhanyouS2C record(std::int32_t friendUid, const std::string& levels, const std::string& chongzhi) {
    msg::ZhanyouS2C z;
    z.friendUid = friendUid;
    z.friendName = friendUid ? "<b>风清扬</b>" : "";
    z.friendCode = "VS10001";
    z.hasRewards = 1;
    z.levelRewards = levels;
    z.chongzhiRewards = chongzhi;
    return z;
}

class ZhanyouWindowsTest : public DongfuTest {
protected:
    // The tables are loaded, and the model and both mediators mapped, before enterHome() runs, so
    // the home view and the windows opened later find them in place. A test that needs other rows
    // loads them again itself.
    void SetUp() override {
        DongfuTest::SetUp();
        rt::Clipboard::reset();
        // {0} and {1} are filled in order: "{0}达到{1}级" with 五十四 and 30 becomes 五十四达到30级. The
        // expected strings in the tests depend on these templates, so change both together.
        Rows::loadRows("language", {{{"id", "与好友绑定的招募信息"}, {"value", "你已接受{0}的招募"}},
                                    {{"id", "招募等级奖励名称"}, {"value", "{0}级："}},
                                    {{"id", "招募充值奖励名称"}, {"value", "充{0}："}},
                                    {{"id", "战友达到等级"}, {"value", "{0}达到{1}级"}},
                                    {{"id", "cash"}, {"value", "元宝"}},
                                    {{"id", "money"}, {"value", "铜钱"}}});
        Rows::loadRows("item", {{{"id", "1001"}, {"name", "甲"}},
                                {{"id", "1002"}, {"name", "乙"}},
                                {{"id", "1005"}, {"name", "丙"}}});
        // item_id and item_num pair up by index, so row 4 gives 1001 x3, 1002 x6 and 1005 x1. The
        // three rows cover one reward, five rewards (cash, money and three items, one more than a
        // row has places for) and none.
        Rows::loadRows("zhaomudengji_reward", {{{"id", "3"},
                                                {"lv", "30"},
                                                {"item_id", "[1001]"},
                                                {"item_num", "[2]"},
                                                {"cash", "0"},
                                                {"money", "0"}},
                                               {{"id", "4"},
                                                {"lv", "40"},
                                                {"item_id", "[1001,1002,1005]"},
                                                {"item_num", "[3,6,1]"},
                                                {"cash", "200"},
                                                {"money", "20000"}},
                                               {{"id", "5"},
                                                {"lv", "50"},
                                                {"item_id", "[]"},
                                                {"item_num", "[]"},
                                                {"cash", "0"},
                                                {"money", "0"}}});
        // The zero kapai_id means this row has no card, so its overview line ends after the item.
        Rows::loadRows("zhaomuchongzhi_reward", {{{"id", "1"},
                                                  {"chongzhi_cash", "100"},
                                                  {"item_id", "[1005]"},
                                                  {"item_num", "[1]"},
                                                  {"kapai_id", "0"},
                                                  {"kapai_num", "0"}}});
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::ZhanyouModel>();
        context.mediatorMap().map<ZhanyouzhaomuWindow, MDI_Zhanyouzhaomu>();
        context.mediatorMap().map<ZhaomuRewardWindow, MDI_ZhanyouReward>();
        enterHome();
    }
    // The clipboard is process-wide state, so it is reset here as well as in SetUp: a code copied
    // by one test must not satisfy the copy check of the next. The model is unmapped before the
    // base fixture takes down its own state.
    void TearDown() override {
        lightmvc::Context::getInsance().modelMap().unmap<models::ZhanyouModel>();
        rt::Clipboard::reset();
        DongfuTest::TearDown();
    }
    // Stores a reply that carries just the recruitment record. Call it before opening a window,
    // since the tests expect the window to be filled from the stored record as it opens.
    void setRecord(const msg::ZhanyouS2C& z) {
        msg::VossaS2CProto r;
        r.zhanyou = z;
        storeReply(r);
    }
    // Opening takes effect over a frame, so one is run before the lookup. The result comes from
    // the list of opened windows and is null if the window did not open, which is why callers
    // assert it first.
    std::shared_ptr<ZhanyouzhaomuWindow> openRecruit() {
        WindowManager::getWindowByClass<ZhanyouzhaomuWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ZhanyouzhaomuWindow>();
    }
    std::shared_ptr<ZhaomuRewardWindow> openRewards() {
        WindowManager::getWindowByClass<ZhaomuRewardWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ZhaomuRewardWindow>();
    }
    // The injected pointer is dereferenced directly, so use this after openRewards().
    static MDI_ZhanyouReward& rewards() { return *lightmvc::Context::getInjectInstance<MDI_ZhanyouReward>(); }
    // Finds a row in the tab that is shown at the moment, and returns null if that panel or the
    // item is of another class. Fetch the row again after a claim instead of keeping the pointer,
    // because the list behind the index has changed.
    static std::shared_ptr<view::Item_Zhanyou_Reward> row(int i) {
        const auto panel = std::dynamic_pointer_cast<view::Panel_Zhanyou>(rewards().tabs()->shownPanel());
        return panel ? std::dynamic_pointer_cast<view::Item_Zhanyou_Reward>(
                           panel->scroller()->getRealyItemByIndex(i))
                     : nullptr;
    }
    // Null means either that no reward window is open or that its parameters are not RewardRows,
    // so a failed ASSERT_TRUE on it can have two causes.
    static const models::RewardRows* shownRewards() {
        const auto window = WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
        return window ? window->_params.as<models::RewardRows>() : nullptr;
    }
};

TEST_F(ZhanyouWindowsTest, ThePanelsFollowTheRecruiterAndTheCodeRepliesRefillThem) {
    setRecord(record(0, "[]", "[]"));
    auto window = openRecruit();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->_Mc_Zhaomu_Zhiqian->visible());
    EXPECT_FALSE(window->_Mc_Zhaomu_Zhihou->visible());
    EXPECT_EQ(window->_fnt_cdkey->text(), "VS10001");

    // Untyped: asked for a code; typed: sent trimmed at its ends, case kept.
    tap(*window->_Btn_queding->container());
    // The empty() test comes first because back() on an empty list is undefined. Other requests
    // may have been sent while entering the home view, so the check is on the last name and not on
    // the count.
    EXPECT_TRUE(sent().empty() || sent().back() != "InputPromoterKeyHandler");
    EXPECT_EQ(lastFlow(), MDI_Zhanyouzhaomu::EmptyKey);
    window->_fnt_shuru_cdkey->setText("  Vs20001 \t");
    tap(*window->_Btn_queding->container());
    ASSERT_EQ(sent().back(), "InputPromoterKeyHandler");
    EXPECT_EQ(exchanges->request(exchanges->size() - 1).promoterInfo->cdkey.value_or(""), "Vs20001");

    // A null text marks a code for which no particular message is expected; the round then checks
    // just that the panels stay and no reward appears.
    struct Case {
        std::int32_t code;
        const char* text;
    };
    for (const Case& c : {Case{5003, "你已经有推广员信息"}, Case{5004, "战友邀请码输入错误"},
                          Case{5006, "不能招募自己"}, Case{-1, nullptr}}) {
        SCOPED_TRACE(c.code);
        // The field is not typed into again between rounds, so each tap relies on the code entered
        // above still being there.
        tap(*window->_Btn_queding->container());
        // Cleared between the tap and the answer, so front() is the first text that the reply
        // itself caused.
        flows->texts.clear();
        answer(exchanges->size() - 1, c.code);
        if (c.text) {
            ASSERT_FALSE(flows->texts.empty());
            EXPECT_EQ(flows->texts.front(), c.text);
        }
        EXPECT_TRUE(window->_Mc_Zhaomu_Zhiqian->visible());
        EXPECT_FALSE(shownRewards());
    }

    // Bound: the gift shows and the bound panel takes the entry's place.
    tap(*window->_Btn_queding->container());
    // The reply carries the new record along with code 1. It is the non-zero friendUid in it that
    // moves the window from the entry panel to the bound one.
    answer(exchanges->size() - 1, 1, [](msg::VossaS2CProto& r) { r.zhanyou = record(20001, "[]", "[]"); });
    EXPECT_EQ(flows->texts.back(), "战友招募成功");
    ASSERT_TRUE(shownRewards());
    EXPECT_EQ(*shownRewards(), (models::RewardRows{{"item", 1105, 1}}));
    EXPECT_FALSE(window->_Mc_Zhaomu_Zhiqian->visible());
    EXPECT_TRUE(window->_Mc_Zhaomu_Zhihou->visible());
    // {0} takes the recruiter's name with its tags unchanged.
    EXPECT_EQ(window->_fnt_zhaomuhou->text(), "你已接受<b>风清扬</b>的招募");
    // A bound player's confirm does nothing; the own code still copies.
    WindowManager::closeWindowByClass<view::CommonRewardWindow>();
    frames(1);
    // Counted after the reward window is closed and the frame has run, so an equal count after the
    // tap shows that the tap sent no request.
    const std::size_t before = exchanges->size();
    tap(*window->_Btn_queding->container());
    EXPECT_EQ(exchanges->size(), before);
    tap(*window->_Btn_cdkey_copy->container());
    // The clipboard text is optional; comparing with a filled optional also fails when nothing was
    // copied.
    EXPECT_EQ(rt::Clipboard::generalClipboard().text(), std::optional<std::string>("VS10001"));
    EXPECT_EQ(lastFlow(), MDI_Zhanyouzhaomu::CopiedKey);
}

TEST_F(ZhanyouWindowsTest, TheRewardWindowOpensOnlyOnTheListsCodeOne) {
    setRecord(record(0, "[]", "[]"));
    auto window = openRecruit();
    // Code 2 has to come before code 1. Nothing closes the reward window between rounds, so in the
    // reverse order the round for 2 would find the window that 1 had opened.
    for (const std::int32_t code : {2, 1}) {
        SCOPED_TRACE(code);
        tap(*window->_btn_lingqu->container());
        ASSERT_EQ(sent().back(), "GetPromoterRewardListHandler");
        answer(exchanges->size() - 1, code);
        EXPECT_EQ(WindowManager::getCurrentOpenedWindowByClass<ZhaomuRewardWindow>() != nullptr, code == 1);
    }
}

TEST_F(ZhanyouWindowsTest, TheFirstTabIsLevelUnlessOnlyRechargeRewardsWait) {
    struct Case {
        const char* levels;
        const char* chongzhi;
        // True when the level tab should be selected, false for the recharge tab.
        bool level;
    };
    // Nothing waiting gives level, a lone recharge entry gives recharge, and entries in both lists
    // give level again.
    for (const Case& c : {Case{"[]", "[]", true}, Case{"[]", R"([[7,1,"七"]])", false},
                          Case{R"([[7,3,"七"]])", R"([[7,1,"七"]])", true}}) {
        SCOPED_TRACE(std::string(c.levels) + c.chongzhi);
        setRecord(record(0, c.levels, c.chongzhi));
        auto window = openRewards();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->_Tab_btn_dengji_reward->isSelected(), c.level);
        // A find() result of 0 means that the description starts with this text. It pins the first
        // table row of the selected kind, so a tab that is selected but filled from the other
        // table fails here.
        EXPECT_EQ(window->_fnt_reward_desc->text().find(c.level ? "30级：甲x2" : "充100：丙x1"), 0u);
        // Closed with a frame run, so the next round opens the window anew and picks its tab from
        // its own record.
        window->close();
        frames(1);
    }
}

TEST_F(ZhanyouWindowsTest, TheOverviewListsEveryRowOfTheTable) {
    // The overview is built from the tables without a window. Within a row the order is cash,
    // money, then items; zero cash and money are skipped, as in the 30级 line, and a row with no
    // rewards keeps its title with an empty list.
    EXPECT_EQ(MDI_ZhanyouReward::levelOverview(),
              "<font color='#ffff00'>30级：</font><font color='#66ff00'>甲x2</font><br/>"
              "<font color='#ffff00'>40级：</font><font "
              "color='#66ff00'>元宝x200、铜钱x20000、甲x3、乙x6、丙x1</font><br/>"
              "<font color='#ffff00'>50级：</font><font color='#66ff00'></font><br/>");
    EXPECT_EQ(MDI_ZhanyouReward::chongzhiOverview(),
              "<font color='#ffff00'>充100：</font><font color='#66ff00'>丙x1</font><br/>");
    // A row's card is listed whenever the row names one, of no count too.
    Rows::loadRows("kapai", {{{"id", "101"}, {"name", "貂蝉"}, {"star", "5"}}});
    // These rows replace the ones from SetUp, so 充100 is gone from the result. The card follows
    // the items. Row 2 has a card with count 0 and still prints 貂蝉x0, because the card's id
    // decides and not its number; row 3 has no items and starts straight with the card.
    Rows::loadRows("zhaomuchongzhi_reward", {{{"id", "2"},
                                              {"chongzhi_cash", "300"},
                                              {"item_id", "[1005]"},
                                              {"item_num", "[1]"},
                                              {"kapai_id", "101"},
                                              {"kapai_num", "0"}},
                                             {{"id", "3"},
                                              {"chongzhi_cash", "500"},
                                              {"item_id", "[]"},
                                              {"item_num", "[]"},
                                              {"kapai_id", "101"},
                                              {"kapai_num", "2"}}});
    EXPECT_EQ(MDI_ZhanyouReward::chongzhiOverview(),
              "<font color='#ffff00'>充300：</font><font color='#66ff00'>丙x1、貂蝉x0</font><br/>"
              "<font color='#ffff00'>充500：</font><font color='#66ff00'>貂蝉x2</font><br/>");
}

TEST_F(ZhanyouWindowsTest, AClaimTakesOnlyThatComradesRowAndShowsAllItsRewards) {
    // Two comrades wait at row 4: the claim's (comrade, row) pair picks its own.
    setRecord(record(0, R"([[54,3,"五十四"],[5,4,"五"],[6,4,"<i>六</i>"]])", "[]"));
    auto window = openRewards();
    ASSERT_EQ(rewards().getLevelArray().size(), 3u);
    const auto first = row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameText()->text(), "五十四达到30级");
    // Row 3 of the table gives one item, so the first place has a child and the other three stay
    // empty.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(first->place(i)->child() != nullptr, i == 0) << i;
    // Cash, money and three items: four places filled.
    const auto full = row(1);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(std::dynamic_pointer_cast<view::JiangliMc>(full->place(i)->child()));

    tap(*row(1)->lingquButton()->container());
    ASSERT_EQ(sent().back(), "GetPromoterRewardHandler");
    const auto request = exchanges->request(exchanges->size() - 1);
    // Type 1 goes out for a claim from the level tab. The other two fields are the pair that
    // identifies the entry: table row 4 and comrade 5.
    EXPECT_EQ(request.promoterReward->rewardType.value(), 1);
    EXPECT_EQ(request.promoterReward->rewardXid.value(), 4);
    EXPECT_EQ(request.promoterReward->rewardPromoterUserid.value(), 5);

    // 5005: nothing changes.
    answer(exchanges->size() - 1, 5005);
    EXPECT_EQ(rewards().getLevelArray().size(), 3u);
    EXPECT_FALSE(shownRewards());

    // Any other positive code: that row goes, the rewards all show.
    tap(*row(1)->lingquButton()->container());
    answer(exchanges->size() - 1, 2);
    EXPECT_EQ(lastFlow(), MDI_ZhanyouReward::ClaimedKey);
    ASSERT_TRUE(shownRewards());
    // The window gets 200 cash, 20000 money and three items, five rewards in all, although the row
    // could draw just four of them.
    EXPECT_EQ(shownRewards()->size(), 5u);
    const auto& left = rewards().getLevelArray();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->zhanyouUid, 54);
    EXPECT_EQ(left[1]->zhanyouUid, 6);
    // Comrade 6 has moved up from index 2 to 1, so the row is fetched again and must show the new
    // name, which proves the list on screen was refilled and not just the array.
    EXPECT_EQ(row(1)->nameText()->text(), "<i>六</i>达到40级");
}

}  // namespace
