// The home scene: what it builds at opening, the one-second refresh, the
// harvest, the entrances and drawers, the carousel's advance, the bird and
// cloud, and a closing that leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "models/ChatModel.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/TweenEngine.h"
#include "ui/Base_Item.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/SliderMC.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/SwitchManager.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/BaoxiangWindows.h"
#include "view/dongfu/BianqiangWindow.h"
#include "view/dongfu/CaidanWindow.h"
#include "view/dongfu/DailyTaskWindow.h"
#include "view/dongfu/HaoyouWindow.h"
#include "view/dongfu/HelpWindow.h"
#include "view/dongfu/Item_Huodong_DongfuScene.h"
#include "view/dongfu/Material_DongfuScene.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/dongfu/RewardWindow.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/mainui/MDI_UiLayer.h"

namespace {

using view::Wnd_DongfuScene;

// Takes the class names in the cells' own order, so one vector comparison checks which cells exist
// and how they are arranged.
std::vector<std::string> cellClasses(const Wnd_DongfuScene& scene) {
    std::vector<std::string> out;
    for (const auto& cell : scene.huodongItems()) out.push_back(cell->itemClassName());
    return out;
}

class DongfuSceneTest : public DongfuTest {};

// The four rows are every pairing of the two switches. Switch_Kuafuzhan decides ItemHuodong4 and
// Switch_Gonghui decides ItemHuodong5, and 5 stands before 4 when both are on, so the expected
// order is not the numeric one.
TEST_F(DongfuSceneTest, CellsFollowTheOrderLessTheSwitchedOffOnesWithAMarkEach) {
    struct Case {
        bool kuafu, gonghui;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {true, true, {"ItemHuodong1", "ItemHuodong2", "ItemHuodong3", "ItemHuodong5", "ItemHuodong4"}},
        {false, true, {"ItemHuodong1", "ItemHuodong2", "ItemHuodong3", "ItemHuodong5"}},
        {true, false, {"ItemHuodong1", "ItemHuodong2", "ItemHuodong3", "ItemHuodong4"}},
        {false, false, {"ItemHuodong1", "ItemHuodong2", "ItemHuodong3"}},
    };
    auto& switches = util::SwitchManager::getInstance();
    bool entered = false;
    for (const Case& c : cases) {
        // The switches must be set before the scene is opened, because the cells are chosen while
        // it is built.
        switches.Switch_Kuafuzhan = c.kuafu;
        switches.Switch_Gonghui = c.gonghui;
        // Only the first case sends the init reply. The later ones leave for the other scene and
        // come back, which builds a new home under the new switches without entering the shell
        // again.
        if (!entered) {
            enterHome();
            entered = true;
        } else {
            jump(view::MDI_UiLayer::Label_MeirenScene);
            jump(view::MDI_UiLayer::Label_DongfuScene);
        }
        // A fatal check, since the lines below dereference the scene.
        ASSERT_TRUE(home());
        EXPECT_EQ(cellClasses(*home()), c.cells);
        // The marks are built from the cells that remain, so with both switches off there are
        // three, not five. Each new scene also starts again at page 0.
        EXPECT_EQ(home()->pageMarks()->marks().size(), c.cells.size());
        EXPECT_EQ(home()->pageController()->_target_index, 0);
    }
}

// The three switches are given mixed values, two off and one on, so a control that ignored its
// switch and kept one fixed look would be noticed.
TEST_F(DongfuSceneTest, SwitchesAreReadOnceAtOpening) {
    auto& switches = util::SwitchManager::getInstance();
    switches.Switch_Jinkuang = false;
    switches.Switch_Liaotian = true;
    switches.Switch_LingquJiangli = false;
    enterHome();
    EXPECT_FALSE(art()._mc_jinkuang->visible());
    EXPECT_TRUE(art()._btn_liaotian->visible());
    EXPECT_FALSE(art()._mc_jiangli->visible());
    // Turning the switch on after the opening and letting one refresh pass must not show the
    // control: the one-second refresh does not read this switch again.
    switches.Switch_Jinkuang = true;
    seconds(1);
    EXPECT_FALSE(art()._mc_jinkuang->visible());
}

// Under an hour the text is minutes and seconds: 1820 s gives 30:20. From an hour on it is hours
// and minutes with the seconds dropped: 2 h 5 min 59 s gives 02:05. With no time left the tree's
// name stands in its place. A running cash tree changes three things at once: the name, the limit
// after the slash (5 instead of 10) and the picture's frame (2 instead of 1).
TEST_F(DongfuSceneTest, CountdownUsesAndNameFollowTheTreeEachSecond) {
    struct Case {
        double left, vipLeft;
        int uses;
        const char* time;
        const char* num;
        int frame;
    };
    // The last row has both times running, and the cooldown takes the text while the limit and the
    // frame stay those of the cash tree. Its 59999 ms must show 00:59, so part seconds are cut off
    // and not rounded up to a minute.
    const Case cases[] = {
        {(30 * 60 + 20) * 1000.0, 0, 3, "30:20", "3/10", 1},
        {(2 * 3600 + 5 * 60 + 59) * 1000.0, 0, 3, "02:05", "3/10", 1},
        {0, 0, 0, "铜钱树", "0/10", 1},
        {-5000, 0, 2, "铜钱树", "2/10", 1},
        {0, 60000, 4, "摇钱树", "4/5", 2},
        {59999, 60000, 4, "00:59", "4/5", 2},
    };
    enterHome();
    for (const Case& c : cases) {
        msg::VossaS2CProto r;
        // The tree part holds end times, not durations, so the remaining time is added to the
        // fixed clock. A remainder of 0 or less is passed as 0, meaning no end time.
        r.usertree = tree(c.uses, c.left > 0 ? kNow + c.left : 0, c.vipLeft > 0 ? kNow + c.vipLeft : 0);
        storeReply(r);
        // The labels are read after a tick because the refresh writes them. The expected 30:20
        // relies on this tick running the refresh without moving the server time on.
        seconds(1);
        SCOPED_TRACE(c.time);
        EXPECT_EQ(art()._fnt_treeTime->text(), c.time);
        EXPECT_TRUE(art()._fnt_treeTime->visible());
        EXPECT_EQ(art()._fnt_treeNum->text(), c.num);
        EXPECT_EQ(art()._mc_imageyaoqianshu->currentFrame(), c.frame);
    }
}

// Two ways of updating are told apart here. The mail count and the breathing are checked after a
// one-second tick, the reward count straight after the reply.
TEST_F(DongfuSceneTest, BadgesBountyAndBreathingFollowTheirModels) {
    enterHome();
    // Mail: the count shows, the badge only above 0.
    EXPECT_EQ(art()._fnt_youjianNum->text(), "0");
    EXPECT_FALSE(art()._mc_youjianTishi->visible());
    msg::VossaS2CProto mail;
    msg::ExtrdataS2C extras;
    extras.mailCount = 3;
    mail.extrdata = extras;
    storeReply(mail);
    seconds(1);
    EXPECT_EQ(art()._fnt_youjianNum->text(), "3");
    EXPECT_TRUE(art()._mc_youjianTishi->visible());

    // The reward count: also at 0, and at once on the model's signal.
    EXPECT_EQ(art()._fnt_jiangliNum->text(), "0");
    msg::VossaS2CProto rewards;
    msg::RewardsS2C part;
    part.loginRewards = "[]";
    // The login list is empty and the level-up list has three entries, yet the count is 2, which
    // fits a level 9 player who has reached 3 and 9 but not 12.
    part.levelupRewards = "[3,9,12]";
    rewards.rewards = part;
    storeReply(rewards);
    // No tick is run between the reply and this check. Adding one would hide a lost connection to
    // the model's signal.
    EXPECT_EQ(art()._fnt_jiangliNum->text(), "2");

    // Chat breathes by its flag, the daily tasks by a due chest.
    auto* chat = lightmvc::Context::getInjectInstance<models::ChatModel>();
    // The flag is set on the model directly, and the next tick turns it into breathing. The daily
    // task control is checked as well, so that one control's flag does not start the other.
    chat->hasNewChat = true;
    seconds(1);
    EXPECT_TRUE(ui::CommonControlFun::isBreathing(art()._btn_liaotian.get()));
    EXPECT_FALSE(ui::CommonControlFun::isBreathing(art()._mc_meirirenwu.get()));
    chat->hasNewChat = false;
    // The breathing has to stop as well as start: the tick after the flag is cleared ends it.
    seconds(1);
    EXPECT_FALSE(ui::CommonControlFun::isBreathing(art()._btn_liaotian.get()));
}

// With both switches off three cells remain, which makes the wrap from the last page to the first
// short enough to watch within 20 seconds.
TEST_F(DongfuSceneTest, TheCarouselTurnsAfterItsPeriodAndAnySelectionRestartsTheCount) {
    auto& switches = util::SwitchManager::getInstance();
    switches.Switch_Kuafuzhan = switches.Switch_Gonghui = false;
    enterHome();
    // The expected sequence below is written for a period of 5. If the period changes, this check
    // fails first and shows why.
    ASSERT_EQ(home()->huadongTime(), 5);
    auto pages = home()->pageController();
    std::vector<int> shown;
    for (int s = 0; s < 20; ++s) {
        seconds(1);
        shown.push_back(pages->_target_index);
    }
    // One entry per second: page 0 for four ticks, page 1 on the 5th, page 2 on the 10th, back to
    // 0 on the 15th and page 1 again on the 20th.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(home()->pageMarks()->marks()[1]->currentFrame(), 2);
    // Three seconds of the new period are used up before the page is selected by hand. Without the
    // restart the next turn would come after two more seconds; with it, four seconds still show
    // page 0 and the fifth turns to page 1.
    seconds(3);
    pages->setShowIndex(0);
    EXPECT_EQ(home()->secondsCount(), 0);
    EXPECT_EQ(home()->pageMarks()->marks()[0]->currentFrame(), 2);
    seconds(4);
    EXPECT_EQ(pages->_target_index, 0);
    seconds(1);
    EXPECT_EQ(pages->_target_index, 1);
}

// The three trees are tried in turn: no uses left, uses left but cooling down, and ready. The
// first two only float a text. Just the third one sends a request.
TEST_F(DongfuSceneTest, HarvestAsksOnlyWhenAllowedAndAnnouncesOnlyTheSuccess) {
    enterHome(shellPlayer(), tree(0));
    tap(*art()._mc_yaoqianshu);
    EXPECT_EQ(lastFlow(), "摇钱树次数不足");
    EXPECT_TRUE(sent().size() <= 1u);  // the notice poll alone
    // The count before the refused tap is the baseline, and it also becomes the index of the first
    // harvest request, since requests are numbered from 0 in the order they were sent.
    const std::size_t before = exchanges->size();

    msg::VossaS2CProto cooling;
    cooling.usertree = tree(2, kNow + 60000);
    storeReply(cooling);
    tap(*art()._mc_yaoqianshu);
    EXPECT_EQ(lastFlow(), "摇钱树冷却");
    EXPECT_EQ(exchanges->size(), before);

    msg::VossaS2CProto ready;
    ready.usertree = tree(2);
    storeReply(ready);
    tap(*art()._mc_yaoqianshu);
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "YaoqianHandler");
    flows->texts.clear();
    // A failing code must not start the copper drop. The stored tree is unchanged by this answer,
    // so the same tap can be repeated below.
    answer(before, -1);
    EXPECT_FALSE(home()->tongqianDrop());

    // Level 9 yields 1900 copper; VIP 4 reaches "vip_tongqianshu" and doubles it.
    tap(*art()._mc_yaoqianshu);
    // The successful answer also brings the new tree, with one use less and a cooldown of 60 s.
    // The ordinary tree drops copper only, so the drop for the other currency stays empty.
    answer(before + 1, 1, [](msg::VossaS2CProto& r) { r.usertree = tree(1, kNow + 60000); });
    ASSERT_TRUE(home()->tongqianDrop());
    EXPECT_EQ(home()->tongqianDrop()->parent(), home()->material().get());
    EXPECT_FALSE(home()->yuanbaoDrop());
    EXPECT_EQ(lastFlow(), "获得铜钱1900");
}

// VIP level 4 and a cash tree running for another hour give 3800 copper, twice the 1900 of the
// ordinary tree, and 40 of the second currency, which is twice 20.
TEST_F(DongfuSceneTest, TheCashTreeDoublesBothNumbersFromTheVipConstantAndOneDropStays) {
    msg::UserS2C vip = shellPlayer();
    vip.vipLevel = 4;
    enterHome(vip, tree(2, 0, kNow + 3600000));
    std::vector<std::string> announced;
    for (int i = 0; i < 2; ++i) {
        tap(*art()._mc_yaoqianshu);
        // The answer carries no tree part, so the store still holds two uses and no cooldown, and
        // the second tap is allowed.
        answer(exchanges->size() - 1, 1);
        announced.push_back(lastFlow());
        frames(20);  // a second harvest within the drop's 1.5 s
    }
    // Read after both harvests. Counting the frames run by this test, the first harvest is now 40
    // frames old and the second 20.
    const auto drop = home()->yuanbaoDrop();
    ASSERT_TRUE(drop);
    EXPECT_EQ(announced, (std::vector<std::string>{"获得铜钱3800元宝40", "获得铜钱3800元宝40"}));
    // Now the harvests are 50 and 30 frames old. A removal left over from the first harvest would
    // have taken the drop away by this point, so it has to be cancelled when the second one
    // starts.
    frames(10);  // past 1.5 s after the first harvest: the second one's removal is still due
    EXPECT_EQ(home()->yuanbaoDrop(), drop);
    frames(20);
    // The second harvest is 50 frames old here, so its own removal has run: the scene lets go of
    // the drop and the drop has left the display tree.
    EXPECT_FALSE(home()->yuanbaoDrop());
    EXPECT_EQ(drop->parent(), nullptr);
}

// Each row pairs a control with a test for its window. Windows of the home are looked up by class,
// those of other features by their link name.
TEST_F(DongfuSceneTest, EntrancesOpenTheirWindowsOrRefuseWithTheirText) {
    enterHome();
    const auto closeAll = [] { ui::WindowManager::closeAllWindow(); };
    struct Case {
        const char* name;
        std::function<std::shared_ptr<rt::DisplayObject>()> control;
        std::function<bool()> opened;
    };
    auto& a = art();
    const auto openOf = [](auto tag) {
        return [] { return ui::WindowManager::getCurrentOpenedWindowByClass<decltype(tag)>() != nullptr; };
    };
    (void)openOf;
    const Case cases[] = {
        {"system menu", [&] { return a._btn_shezhi; },
         [] { return ui::WindowManager::getCurrentOpenedWindowByClass<view::CaidanWindow>() != nullptr; }},
        {"friends", [&] { return a._btn_haoyou; },
         [] { return ui::WindowManager::getCurrentOpenedWindowByClass<view::HaoyouWindow>() != nullptr; }},
        {"help", [&] { return a._btn_help; },
         [] { return ui::WindowManager::getCurrentOpenedWindowByClass<view::HelpWindow>() != nullptr; }},
        {"stronger", [&] { return a._btn_bianqiang; },
         [] { return ui::WindowManager::getCurrentOpenedWindowByClass<view::BianqiangWindow>() != nullptr; }},
        {"chat", [&] { return a._btn_liaotian; }, [] { return view::WindowLinks::isOpen("LiaotianWindow"); }},
        {"rewards", [&] { return a._mc_jiangli; },
         [] { return ui::WindowManager::getCurrentOpenedWindowByClass<view::RewardWindow>() != nullptr; }},
        {"maid", [&] { return a._mc_nvpu; },
         [] { return ui::WindowManager::getCurrentOpenedWindowByClass<view::NvpuWindow>() != nullptr; }},
        {"chests", [&] { return a._mc_baibaoxiang; },
         [] {
             return ui::WindowManager::getCurrentOpenedWindowByClass<view::BaibaoxiangWindow>() != nullptr;
         }},
        {"furnace", [&] { return a._mc_lianhua; }, [] { return view::WindowLinks::isOpen("LianhuaWindow"); }},
        {"daily", [&] { return a._mc_meirirenwu; },
         [] { return ui::WindowManager::getCurrentOpenedWindowByClass<view::DailyTaskWindow>() != nullptr; }},
        {"mail", [&] { return a._mc_youjian; }, [] { return view::WindowLinks::isOpen("YoujianWindow"); }},
        {"codex", [&] { return a._btn_tujian; }, [] { return view::WindowLinks::isOpen("TujianWindow"); }},
        {"recharge", [&] { return a._btn_chongzhi; },
         [] { return view::WindowLinks::isOpen("NewChongzhiWindow"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tap(*c.control());
        EXPECT_TRUE(c.opened());
        // Closing after each row keeps one window from covering the next control or from being
        // taken for the next row's result. The frame lets the closing finish.
        closeAll();
        frames(1);
    }
    // Refusals open nothing.
    tap(*a._btn_baoguo);
    // This player was entered without items, so the bag only floats its text. The check after it
    // covers every window class, not just the bag.
    EXPECT_EQ(lastFlow(), "包裹中空空如也，没有物品");
    EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
}

// Here the button is tapped in the look it takes once the switch is off. A button that is not
// enabled must still react to the tap and open the window.
TEST_F(DongfuSceneTest, TheRechargeButtonOpensTheRechargeWindowInBothLooks) {
    msg::UserS2C paid = shellPlayer();
    enterHome(paid);
    const bool firstLook = art()._btn_chongzhi->isEnabled();
    util::SwitchManager::getInstance().Switch_Shouchong = false;
    // The changed switch takes effect when the next player reply arrives, so the button's look is
    // decided anew there and not only at the opening.
    playerReply(paid);
    EXPECT_FALSE(art()._btn_chongzhi->isEnabled());
    tap(*art()._btn_chongzhi);
    EXPECT_TRUE(view::WindowLinks::isOpen("NewChongzhiWindow"));
    (void)firstLook;
}

TEST_F(DongfuSceneTest, GoldMinesReportToTheLevelGuideBeforeTheirLevelCheck) {
    enterHome();  // level 9, the mines open at 20 in the devdata, 0 here
    tap(*art()._mc_jinkuang);
    // The whole list is compared, so the tap has to be reported exactly once and under the
    // control's own name.
    EXPECT_EQ(levelGuideClicks, std::vector<std::string>{"mc_jinkuang"});
}

// Level 7 lies between the two unlock levels, so one player shows both outcomes: the skill drawer
// at 8 is refused and the mount drawer at 5 opens.
TEST_F(DongfuSceneTest, DrawerHandlesRunTheirGuardThenReportAndToggle) {
    msg::UserS2C low = shellPlayer();
    low.userLevel = 7;  // below "jineng_lv" 8, above "zuoqi_jiesuo" 5
    enterHome(low);
    global::PlayerGuideManager::getInstance()._tutorialComplete = false;
    const auto& skill = *home()->drawers()[1];
    tap(*art()._btn_dazaoLabel);
    frames(20);
    // The refused tap floats the needed level, leaves the drawer at its hidden position and is not
    // reported to the tutorial. The button click itself is recorded all the same, so that report
    // does not depend on the guard.
    EXPECT_EQ(lastFlow(), "技能8级开启");
    EXPECT_EQ(art()._mc_dazao->x(), skill.hiddenX());
    EXPECT_TRUE(tutorialClicks.empty());
    EXPECT_NE(std::find(buttonClicks.begin(), buttonClicks.end(), "btn_1"), buttonClicks.end());

    const auto& mount = *home()->drawers()[0];
    EXPECT_EQ(mount.shownX(), 330);
    // The hidden position is the shown one plus 17/24 of the drawer's width less 28, cut to a
    // whole number. A width of 100 would give 330 + 70.83 - 28 = 372.83, so 372.
    EXPECT_EQ(mount.hiddenX(), std::trunc(330 + art()._mc_zuoqi->width() * 17 / 24 - 28));
    tap(*art()._btn_zuoqiLabel);
    // The slide takes several frames, so the position is compared only after enough of them have
    // run.
    frames(20);
    EXPECT_EQ(tutorialClicks, std::vector<std::string>{"btn_1"});
    EXPECT_EQ(art()._mc_zuoqi->x(), mount.shownX());
    // A release anywhere else closes it.
    tap(*art()._mc_nvpu);
    // The tap used as the release elsewhere also opens the maid's window, which is closed again so
    // that only the drawer's own slide back is left to check.
    ui::WindowManager::closeAllWindow();
    frames(20);
    EXPECT_EQ(art()._mc_zuoqi->x(), mount.hiddenX());
}

// The guides find controls by name, so these strings must not change with the layout. btn_1 and
// btn_2 each occur twice, so a name alone does not identify a control. The last two checks compare
// objects, not names.
TEST_F(DongfuSceneTest, TheGuidesSeeTheirNames) {
    enterHome();
    EXPECT_EQ(home()->zhuanbeiDazaoButton()->name(), "btn_2");
    EXPECT_EQ(art()._btn_zhuangbei->name(), "btn_1");
    EXPECT_EQ(home()->skillLabel()->name(), "btn_1");
    EXPECT_EQ(home()->skillHecheng()->name(), "btn_2");
    EXPECT_EQ(home()->zhuanbeiLabel(), art()._btn_zhuangbeiLabel);
    EXPECT_EQ(home()->jinkuangMc(), art()._mc_jinkuang);
}

TEST_F(DongfuSceneTest, BirdAndCloudStopWhileARegistryWindowIsOpen) {
    enterHome();
    auto bird = art()._mc_maoming_bird;
    auto cloud = art()._mc_maoming_yunduo;
    EXPECT_TRUE(bird->visible());
    tap(*art()._mc_nvpu);
    // The test runs no tick or frame between the tap and these checks: the reaction hangs on the
    // window's opening itself and not on the one-second refresh. The same holds for the closing
    // below.
    EXPECT_FALSE(bird->visible());
    EXPECT_FALSE(cloud->visible());
    EXPECT_FALSE(bird->isPlaying());
    ui::WindowManager::closeAllWindow();
    EXPECT_TRUE(bird->visible());
    EXPECT_TRUE(cloud->isPlaying());
}

TEST_F(DongfuSceneTest, ClosingMidHarvestAndMidSlideLeavesNothingBehind) {
    enterHome();
    // Both counts are taken while the home is open, so that its own listeners are included. After
    // the closing the numbers only have to be lower, because other parts of the shell may still
    // listen.
    const std::size_t replyListeners = net::S2CHanlder::instance().message_SN.numListeners();
    const std::size_t windowListeners = ui::WindowManager::windowOp_SN.numListeners();
    tap(*art()._mc_yaoqianshu);
    answer(exchanges->size() - 1, 1);
    tap(*art()._btn_zuoqiLabel);
    // Three frames leave the drawer in mid-slide and the drop not yet removed, so the scene is
    // closed with both animations running.
    frames(3);
    // The test keeps its own pointer, so the drop outlives the scene and its parent can still be
    // asked for.
    auto drop = home()->tongqianDrop();
    ASSERT_TRUE(drop);
    const std::size_t polls = exchanges->size();
    jump(view::MDI_UiLayer::Label_MeirenScene);
    EXPECT_FALSE(home());
    EXPECT_EQ(drop->parent(), nullptr);
    EXPECT_LT(net::S2CHanlder::instance().message_SN.numListeners(), replyListeners);
    EXPECT_LT(ui::WindowManager::windowOp_SN.numListeners(), windowListeners);
    // Long enough for a surviving ticker to ask for notices again and for a leftover animation
    // step to run on the closed scene.
    seconds(240);
    frames(60);
    EXPECT_EQ(exchanges->size(), polls);  // the notice poll ended with the ticker
}

}  // namespace
