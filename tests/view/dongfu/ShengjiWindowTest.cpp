// The player's level-up window: "previous" is the level just below the
// current one; row 5 hidden up to "shilian_unlock_level"; the rows slide in
// once, 400 points from the right, and a close during the slide leaves no
// tween running; a further level-up refreshes without a second window or
// slide; a tap gives the bond gift at "jiban_yindao_level" and closes; the
// bars are hidden while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DongfuFixture.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/Util.h"
#include "view/dongfu/MDI_UserShengji.h"
#include "view/dongfu/ShengjiWindow.h"

namespace {

class ShengjiWindowTest : public DongfuTest {
protected:
    void SetUp() override {
        DongfuTest::SetUp();
        lightmvc::Context::getInsance().mediatorMap().map<view::ShengjiWindow, view::MDI_UserShengji>();
        view::installDongfuLinks();
    }
    static msg::UserS2C atLevel(int level) {
        msg::UserS2C player = shellPlayer();
        player.userLevel = level;
        return player;
    }
    // Enters at `from`, rises to `to` and asks for the window.
    std::shared_ptr<view::ShengjiWindow> riseTo(int from, int to) {
        enterHome(atLevel(from));
        playerReply(atLevel(to));
        view::Util::showLevelUpWindow();
        return window();
    }
    static std::shared_ptr<view::ShengjiWindow> window() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::ShengjiWindow>();
    }
    static view::MDI_UserShengji* mediator() {
        return lightmvc::Context::getInjectInstance<view::MDI_UserShengji>();
    }
};

TEST_F(ShengjiWindowTest, ARiseOfTwoLevelsShowsTheLevelJustBelowAsPrevious) {
    auto w = riseTo(5, 7);
    ASSERT_TRUE(w);
    // Level rows: capacity 20 + level, friends 10 + level; VIP 1 adds 5 cards.
    EXPECT_EQ(w->_fnt_lv->text(), "6");
    EXPECT_EQ(w->_fnt_lv_up->text(), "7");
    EXPECT_EQ(w->_fnt_chika->text(), "31");
    EXPECT_EQ(w->_fnt_chika_up->text(), "32");
    EXPECT_EQ(w->_fnt_friend->text(), "16");
    EXPECT_EQ(w->_fnt_friend_up->text(), "17");
    EXPECT_EQ(w->_fnt_tili->text(), "10");
    EXPECT_EQ(w->_fnt_yongqi->text(), "5");
    EXPECT_FALSE(w->row(5)->visible());
    ASSERT_TRUE(w->uiStatus());
    EXPECT_FALSE(w->uiStatus()->s || w->uiStatus()->t || w->uiStatus()->u);
}

TEST_F(ShengjiWindowTest, RowFiveShowsAboveTheUnlockLevelAndARefreshDoesNotSlideAgain) {
    auto w = riseTo(11, 12);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->row(5)->visible()) << "at the unlock level";
    const double home = 70;
    EXPECT_EQ(w->row(1)->x(), home + view::MDI_UserShengji::SlideDistance);
    runtime->advance(1600);
    frames(1);
    for (int i = 1; i <= view::ShengjiWindow::RowCount; ++i) EXPECT_EQ(w->row(i)->x(), home) << i;
    EXPECT_FALSE(mediator()->timeline()) << "cleared at its end";

    playerReply(atLevel(13));
    view::Util::showLevelUpWindow();
    EXPECT_EQ(window(), w);
    EXPECT_EQ(w->_fnt_lv_up->text(), "13");
    EXPECT_TRUE(w->row(5)->visible());
    EXPECT_EQ(w->row(1)->x(), home);
    EXPECT_FALSE(mediator()->timeline());
}

TEST_F(ShengjiWindowTest, ATapDuringTheSlideClosesAtOnceAndLeavesNoTween) {
    auto w = riseTo(5, 6);
    ASSERT_TRUE(w);
    runtime->advance(300);
    frames(1);
    auto row = w->row(2);
    tap(*w);
    EXPECT_TRUE(w->closed());
    const double x = row->x();
    EXPECT_GT(x, 70) << "still on its way in";
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
    runtime->advance(2000);
    frames(1);
    EXPECT_EQ(row->x(), x);
}

TEST_F(ShengjiWindowTest, AtTheBondLevelTheTapGivesTheBondGiftFirst) {
    auto w = riseTo(14, 15);
    ASSERT_TRUE(w);
    tap(*w);
    EXPECT_TRUE(w->closed());
    EXPECT_TRUE(ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
}

TEST_F(ShengjiWindowTest, TheTapReportsItsCloseToTheTutorialWhileItRuns) {
    auto w = riseTo(5, 6);
    ASSERT_TRUE(w);
    tutorialClicks.clear();
    global::PlayerGuideManager::getInstance()._tutorialComplete = false;
    tap(*w);
    EXPECT_EQ(tutorialClicks, std::vector<std::string>{"closeShengjiWindow"});
}

}  // namespace
