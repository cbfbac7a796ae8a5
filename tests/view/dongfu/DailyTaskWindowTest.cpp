// The daily task window and its feature jumps: the markers along the bar,
// the bar's frame and text, the chests' glow and claimed mark, the rows'
// progress and go buttons; a chest's claim or its two refusals and the
// reward of the request's own chest; closing stops the jumps and the glows;
// the go buttons' jumps, which close the window also when a scene jump has
// closed it inside the call, and the guide's keywords with their refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/DailyquestModel.h"
#include "models/MaoxianModel.h"
#include "models/ModelFixture.h"
#include "models/RewardsPackData.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/DailyTaskWindow.h"
#include "view/dongfu/FunctionGuide.h"
#include "view/dongfu/MDI_DailyTask.h"
#include "xmldata/XMLDataManager.h"

namespace {

struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    using ModelFixture::TableRow;
    void TestBody() override {}
};

using Scenes = ui::WindowManager_New;
using view::DailyTaskWindow;
using view::FunctionGuide;

class DailyTaskWindowTest : public DongfuTest {
protected:
    void SetUp() override {
        DongfuTest::SetUp();
        FunctionGuide::reset();
        auto& context = lightmvc::Context::getInsance();
        context.mediatorMap().map<view::DailyTaskWindow, view::MDI_DailyTask>();
        context.mediatorMap().map<view::CommonRewardWindow, view::MDI_CommonReward>();
        context.modelMap().map<models::MaoxianModel>();
        Tables::loadRows("daily_task",
                         {quest(1, 3, 10, "maoxian"), quest(2, 5, 10, "leitai"), quest(3, 1, 5, "qiyu"),
                          quest(4, 1, 10, "tree"), quest(5, 1, 40, "Maoxian")});
        Tables::loadRows("daily_task_reward", {{{"id", "1"},
                                                {"target_score", "20"},
                                                {"bonus_money", "5000"},
                                                {"bouns_item_id", "1001"},
                                                {"bouns_item_num", "1"}},
                                               {{"id", "2"}, {"target_score", "50"}, {"bouns_cash", "20"}},
                                               {{"id", "3"}, {"target_score", "75"}, {"bouns_cash", "30"}}});
        // The windows other features open, recorded with their params.
        for (const char* name : {"HaoyouWindow", "BossWindow", "MonvtaWindow", "Maoxian1Window"})
            view::WindowLinks::add(name, {[this, name](ui::WindowParams p) {
                                              opened.push_back({name, p});
                                          },
                                          [] { return false; }, [] {}});
    }
    void TearDown() override {
        FunctionGuide::reset();
        DongfuTest::TearDown();
    }
    static Tables::TableRow quest(int id, int target, int score, const char* guide) {
        return {{"id", std::to_string(id)},
                {"task_name", "任务" + std::to_string(id)},
                {"target_num", std::to_string(target)},
                {"score", std::to_string(score)},
                {"guide_type", guide}};
    }
    void enter(const char* detail, const char* claimed = "[]", const msg::UsertreeS2C& usertree = tree(3)) {
        enterHome(shellPlayer(), usertree);  // level 9
        record(detail, claimed);
    }
    void record(const char* detail, const char* claimed) {
        msg::VossaS2CProto r;
        msg::DailyquestS2C part;
        part.renwuDetail = detail;
        part.baoxiangLingqu = claimed;
        r.dailyquest = part;
        storeReply(r);
        frames(1);
    }
    // Opens the window with the bar at x 100 (400 wide in the art).
    std::shared_ptr<DailyTaskWindow> open() {
        auto window = ui::WindowManager::getWindowByClass<DailyTaskWindow>();
        window->_mc_percent_bar->setX(100);
        window->open();
        frames(30);
        return window;
    }
    static view::MDI_DailyTask& mediator() {
        return *lightmvc::Context::getInjectInstance<view::MDI_DailyTask>();
    }
    static bool dailyOpen() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<DailyTaskWindow>() != nullptr;
    }
    static std::shared_ptr<view::Item_DailyTask> row(const DailyTaskWindow& window, int index) {
        return std::dynamic_pointer_cast<view::Item_DailyTask>(
            window._scroll_task->getRealyItemByIndex(index));
    }
    struct Opened {
        std::string name;
        ui::WindowParams params;
    };
    std::vector<Opened> opened;
};

TEST_F(DailyTaskWindowTest, ShowsTheScoreBarChestsAndRowsAsTheRecordSays) {
    enter(R"({"1":3,"2":7,"4":1})");  // 30 of 75, quest 2 above its target
    const auto window = open();
    EXPECT_TRUE(FunctionGuide::instance().activeFlag());
    EXPECT_TRUE(!window->uiStatus()->s && window->uiStatus()->t && !window->uiStatus()->u);
    EXPECT_NEAR(window->_mc_percent[0]->x(), 100 + 20.0 / 75 * 400, 1e-9);
    EXPECT_NEAR(window->_mc_percent[2]->x(), 500, 1e-9);
    EXPECT_EQ(window->_prg_chenggonglv->currentFrame(), 40);
    EXPECT_EQ(window->_fnt_total_score->text(), "30/75");
    // Chest 1 reached and open glows; chest 2 above the score neither glows nor is marked.
    const auto* one = mediator().chest(0);
    const auto* two = mediator().chest(1);
    EXPECT_TRUE(one->glow()->visible() && one->glow()->isPlaying());
    EXPECT_FALSE(one->claimedMark()->visible());
    EXPECT_FALSE(two->glow()->visible() || two->glow()->isPlaying());
    struct Case {
        int index;
        const char* progress;
        std::uint32_t color;
        bool done;
    };
    for (const Case c :
         {Case{0, "3/3", 0x33FF00, true}, Case{1, "5/5", 0x33FF00, true}, Case{2, "0/1", 0xFF0000, false}}) {
        const auto item = row(*window, c.index);
        ASSERT_TRUE(item) << c.index;
        EXPECT_EQ(item->_fnt_jindu->text(), c.progress);
        const auto* quest = std::any_cast<std::shared_ptr<models::DailyQuestData>>(&item->data());
        EXPECT_NE(
            view::Item_DailyTask::progressHtml(**quest).find(c.color == 0x33FF00 ? "#33ff00" : "#ff0000"),
            std::string::npos);
        EXPECT_EQ(item->_mc_wancheng->visible(), c.done);
        EXPECT_EQ(item->_btn_qianwang->visible(), !c.done);
    }
    // A new record refreshes the window: chest 1 claimed.
    record(R"({"1":3,"2":7,"4":1})", "[1]");
    EXPECT_TRUE(one->claimedMark()->visible());
    EXPECT_FALSE(one->glow()->visible() || one->glow()->isPlaying());
}

TEST_F(DailyTaskWindowTest, AChestTapClaimsOrFloatsWhyAndTheReplyShowsTheRequestedChest) {
    enter(R"({"1":3,"2":5,"4":1})", "[2]");
    open();
    const std::size_t before = exchanges->size();
    // Claimed but above the score: the score is tested first.
    mediator().chest(1)->tap();
    EXPECT_EQ(lastFlow(), "每日奖励领取积分不够提示");
    mediator().chest(0)->tap();
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(exchanges->request(before).req, "DailyTaskRewardHandler");
    EXPECT_EQ(exchanges->request(before).dailyTaskReward->rewardXid.value(), 1);
    EXPECT_FALSE(mediator().chest(0)->claimedMark()->visible()) << "nothing is marked before the reply";
    // Any positive code shows the chest the request named.
    answer(before, 2);
    frames(30);
    const auto reward = ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    ASSERT_TRUE(reward);
    const auto* pack = reward->_params.as<std::shared_ptr<models::RewardsPackData>>();
    ASSERT_TRUE(pack);
    EXPECT_EQ((*pack)->bonus_money, 5000);
    ui::WindowManager::closeWindowByClass<view::CommonRewardWindow>();
    record(R"({"1":3,"2":5,"4":1})", "[1,2]");
    mediator().chest(0)->tap();
    EXPECT_EQ(lastFlow(), "每日奖励已经领取提示");
    EXPECT_EQ(exchanges->size(), before + 1);
}

TEST_F(DailyTaskWindowTest, ClosingForbidsTheJumpsAndStopsTheGlows) {
    enter(R"({"1":3,"2":5})");
    const auto window = open();
    const auto glow = mediator().chest(0)->glow();
    ASSERT_TRUE(glow->isPlaying());
    tap(*window->_btn_close->container());
    EXPECT_FALSE(dailyOpen());
    EXPECT_FALSE(FunctionGuide::instance().activeFlag());
    EXPECT_FALSE(glow->isPlaying());
    // Inactive, the guide does nothing.
    FunctionGuide::instance().guide("qiyu");
    EXPECT_EQ(openScenes(), Scenes::DongfuSceneWindow);
}

TEST_F(DailyTaskWindowTest, EveryGoClosesTheWindowAfterItsJump) {
    struct Case {
        int index;  // the row of the keyword
        std::string scene;
        std::string flow;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        // A scene jump closes the window inside the go; the row and the window outlive it.
        {2, Scenes::QiyuSceneWindow, "", {}},
        // The arena below its level: the text, the home kept.
        {1, Scenes::DongfuSceneWindow, "擂台需要10级开启", {}},
        // The map, then the adventure's init request (no level test).
        {0, Scenes::QiyuSceneWindow, "", {"GetMaoxianInitHandler"}},
        {3, Scenes::DongfuSceneWindow, "", {"YaoqianHandler"}},
        // "Maoxian" is no keyword.
        {4, Scenes::DongfuSceneWindow, "", {}},
    };
    enter("{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        jump("Label_DongfuScene");
        ui::WindowManager::closeAllWindow();
        frames(1);
        flows->texts.clear();
        const std::size_t before = exchanges->size();
        const auto window = open();
        // The row at the list's top, inside its window.
        window->_scroll_task->setContainerDirection(-112.0 * c.index);
        frames(1);
        const auto item = row(*window, c.index);
        ASSERT_TRUE(item);
        tap(*item->_btn_qianwang->container());
        frames(1);
        EXPECT_FALSE(dailyOpen());
        EXPECT_FALSE(FunctionGuide::instance().activeFlag());
        EXPECT_EQ(openScenes(), c.scene);
        EXPECT_EQ(lastFlow(), c.flow);
        std::vector<std::string> names;
        for (std::size_t i = before; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        EXPECT_EQ(names, c.sent);
    }
}

TEST_F(DailyTaskWindowTest, GuideKeywordsOpenTheirWindowsOrFloatTheirRefusals) {
    Tables::loadRows("language", {{{"id", "魔女塔开启提示"}, {"value", "魔女塔{0}级开启"}},
                                  {{"id", "摇钱树冷却"}, {"value", "{0}冷却中"}},
                                  {{"id", "铜钱树"}, {"value", "铜钱树"}}});
    // The tree cools down for a minute.
    enter("{}", "[]", tree(3, kNow + 60000));
    auto& guide = FunctionGuide::instance();
    guide.active();
    const std::size_t before = exchanges->size();
    guide.guide("tree");
    EXPECT_EQ(lastFlow(), "铜钱树冷却中");
    guide.guide("zhuanbeiQianghua");
    EXPECT_EQ(lastFlow(), "目前没有装备");
    EXPECT_EQ(exchanges->size(), before);
    guide.guide("boss");
    guide.guide("fuli");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "BossWindow");
    EXPECT_EQ(*opened[0].params.get<bool>("openAtk"), false);
    EXPECT_EQ(*opened[0].params.get<std::int32_t>("bossXid"), -1);
    EXPECT_EQ(opened[1].name, "HaoyouWindow");
    // Below the tower's level (15): the map opens, the text floats, no tower.
    guide.guide("monvta");
    EXPECT_EQ(openScenes(), Scenes::QiyuSceneWindow);
    EXPECT_EQ(lastFlow(), "魔女塔15级开启");
    EXPECT_EQ(opened.size(), 2u);
    // Unknown and empty keywords do nothing.
    for (const char* keyword : {"", "Qiyu", "xuanxiu2"}) guide.guide(keyword);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(exchanges->size(), before);
    // The adventure's init reply, while active, builds and opens the chapters.
    guide.guide("maoxian");
    ASSERT_EQ(exchanges->size(), before + 1);
    answer(before, 1);
    EXPECT_TRUE(lightmvc::Context::getInjectInstance<models::MaoxianModel>()->initFlag);
    EXPECT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().name, "Maoxian1Window");
}

TEST_F(DailyTaskWindowTest, AChestWithoutARowIsHiddenAndAMaximumOfZeroPutsTheMarkersAtTheStart) {
    Tables::loadRows("daily_task", {quest(1, 1, 0, "qiyu")});
    Tables::loadRows("daily_task_reward", {{{"id", "1"}, {"target_score", "0"}}});
    enter("{}");
    const auto window = open();
    EXPECT_TRUE(window->_mc_baoxiang[0]->visible());
    EXPECT_DOUBLE_EQ(window->_mc_percent[0]->x(), 100);
    for (int i : {1, 2}) {
        EXPECT_FALSE(window->_mc_baoxiang[i]->visible()) << i;
        EXPECT_FALSE(window->_mc_percent[i]->visible()) << i;
        EXPECT_FALSE(mediator().chest(i)) << i;
    }
    // A threshold of 0 is reached at once.
    EXPECT_TRUE(mediator().chest(0)->glow()->visible());
}

}  // namespace
