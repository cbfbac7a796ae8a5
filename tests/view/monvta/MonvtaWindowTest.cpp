// The tower window: blank and deaf until the state is ready, the floor it
// shows, its buttons by sweep and rewards, the countdown, the controls and
// their refusals, the replies and sweep outcomes, and its closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamevo/MonvVO.h"
#include "models/MonvModel.h"
#include "net/C2SEmitter.h"
#include "net/TimerModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/ButtonMax.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/MonsterKapai.h"
#include "view/monvta/MDI_Monvta.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaFixture.h"
#include "view/monvta/MonvtaWindow.h"

namespace {

using models::MonvModel;
using view::MonvtaWindow;

using Texts = std::vector<std::string>;

// Adds two ways into the window. open() stops one frame after opening, whatever the record holds,
// while openReady() fills the record first and waits until the show is over.
class MonvtaWindowTest : public MonvtaTest {
protected:
    std::shared_ptr<MonvtaWindow> open(bool fromBattle = false) {
        // Without a battle the parameters stay empty, so the window also has to cope with a
        // missing fromBattle entry.
        auto window = ui::WindowManager::getWindowByClass<MonvtaWindow>(
            fromBattle ? ui::WindowParams({{"fromBattle", true}}) : ui::WindowParams());
        window->open();
        frames(1);
        return window;
    }
    // Opens on a filled record and lets the transition and the show run.
    std::shared_ptr<MonvtaWindow> openReady(const msg::MonvS2C& tower, bool fromBattle = false) {
        enter(tower);
        auto window = open(fromBattle);
        // Gives 0.7 * 30 + 1 = 22 frames, enough for both the 0.3 s delay before the show and the
        // end of the transition.
        seconds(0.7);
        return window;
    }
    // Reads the monster's name from the card lying in its place. No card, a child of another class
    // and a card without a name field all read as an empty string.
    static std::string cardName(const MonvtaWindow& w) {
        const auto* card = dynamic_cast<const view::MonsterKapai*>(w.cardPosition()->child().get());
        return card && card->nameField() ? card->nameField()->text() : "";
    }
    static bool shown(const std::shared_ptr<ui::Button>& b) { return b->visible(); }
};

// Holds the server's reply back to look at the blank window first, then answers and follows the
// delayed show step by step.
TEST_F(MonvtaWindowTest, BlankAndDeafUntilTheStateArrivesThenItShowsAfterTheTransition) {
    enter();  // the record is not filled yet
    auto window = open();
    EXPECT_EQ(sent(), Texts{"GetMonvtaInitHandler"});
    EXPECT_FALSE(window->timeBox()->visible());
    EXPECT_FALSE(shown(window->lingquButton()));
    EXPECT_FALSE(shown(window->chakanButton()));
    EXPECT_FALSE(window->saodangButton()->visible());
    EXPECT_EQ(window->floorName()->text(), "");
    // None of the controls reacts, the close button included.
    tap(*window->closeButton());
    // A working fight control would send a second request, so the count of one below shows that
    // this tap was ignored.
    tap(*window->tiaozhanArea());
    EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<MonvtaWindow>(), window);
    EXPECT_EQ(exchanges->size(), 1u);

    // A sweep reported running: its transition text, then the show 0.3 s later.
    msg::MonvS2C sweeping = towerRecord(1, 1, 5);
    sweeping.hasSaodang = 1;
    sweeping.saodangTarget = 4;
    answer(0, 1, sweeping);
    // The reply starts the transition at once, but the texts stay blank until the delayed show
    // fills them.
    EXPECT_TRUE(window->transitionClip()->visible());
    EXPECT_EQ(window->floorName()->text(), "");
    // 11 frames at 30 a second: past the 0.3 s delay but still inside the transition, which ends
    // only after the second wait.
    seconds(0.35);
    // Floor 1 is won, so the sweep stands on floor 2. Its table row gives the name, monster 502
    // and the 200 money checked below.
    EXPECT_EQ(newTexts(), Texts{"正在扫荡第2层"});
    EXPECT_EQ(window->floorName()->text(), "第2层");
    EXPECT_EQ(cardName(*window), "魔女");
    EXPECT_EQ(window->moneyText()->text(), "200");
    EXPECT_EQ(window->resetText()->text(), "1");
    seconds(0.35);
    EXPECT_FALSE(window->transitionClip()->visible());
    // A stopped timer is accepted only when the sweep period is 0.
    EXPECT_TRUE(model->sweepTimerRunning() || model->sweepPeriodMs() == 0);
    tap(*window->closeButton());
    EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<MonvtaWindow>(), nullptr);
}

// A won floor moves the display on by one, except straight after its battle, where the won floor
// stays until the player asks for the next. A lost floor stays, and a running sweep cancels the
// battle exception.
TEST_F(MonvtaWindowTest, TheFloorShownFollowsTheBattleTheSweepAndTheTop) {
    struct Case {
        const char* what;
        int floor, state, sweep;
        bool fromBattle;
        bool next;
        std::string name;
    };
    // Floor 3 won shows 3 + 1 = 4 from the map, but 3 with the next-floor target after the battle.
    // Won floor 6 has no seventh to move to, so the display stays on it.
    const Case cases[] = {
        {"won, from the battle: the floor just won", 3, 1, 0, true, true, "第3层"},
        {"won, from the map: the next floor", 3, 1, 0, false, false, "第4层"},
        {"lost, from the battle: the floor to fight", 3, 0, 0, true, false, "第3层"},
        {"won during a sweep: never the target", 3, 1, 1, true, false, "第4层"},
        {"every floor cleared: the last", 6, 1, 0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msg::MonvS2C tower = towerRecord(c.floor, c.state, 6);
        tower.hasSaodang = c.sweep;
        auto window = openReady(tower, c.fromBattle);
        EXPECT_EQ(window->xiayicengArea()->visible(), c.next);
        // The fight target and the next-floor target exclude each other, so one flag in the case
        // covers both.
        EXPECT_EQ(window->tiaozhanArea()->visible(), !c.next);
        EXPECT_EQ(window->floorName()->text(), c.name);  // floor 6 names no monster: empty
        window->close();
        // The filled record outlives a closed window, so each case rebuilds the whole fixture. The
        // last SetUp also leaves a fresh game for the part after the loop.
        TearDown();
        SetUp();
    }

    // The next-floor target: a transition, then the next floor to fight.
    auto window = openReady(towerRecord(3, 1, 6), true);
    tap(*window->xiayicengArea());
    // The tap alone changes nothing yet; the targets are swapped by the show that follows 0.3 s
    // later.
    EXPECT_TRUE(window->xiayicengArea()->visible());
    seconds(0.35);
    EXPECT_FALSE(window->xiayicengArea()->visible());
    EXPECT_EQ(window->floorName()->text(), "第4层");
    // Floor 4 names monster 502 in the test table, so the card has changed along with the floor's
    // name.
    EXPECT_EQ(cardName(*window), "魔女");
}

// Keeps one window open and changes the record under it, so each case also shows that a redraw
// undoes what the case before it left.
TEST_F(MonvtaWindowTest, ButtonsAndCountdownFollowTheSweepAndTheRewards) {
    auto window = openReady(towerRecord(2, 1, 5));
    struct Case {
        const char* what;
        int sweep, rewards, best, endTime;
        bool lingqu, chakan, time, saodang;
        std::string label, clock;
    };
    // Floor 2 is won, so the next floor is 3. A best floor of 5 leaves floors above it to sweep,
    // while 3 leaves none and hides the sweep button. During a sweep the view button replaces the
    // claim button even with rewards waiting. 3725 s is 1 h 2 min 5 s, and a negative rest is
    // drawn as zero.
    const Case cases[] = {
        {"idle", 0, 0, 5, 0, false, true, false, true, "扫荡", ""},
        {"rewards wait", 0, 1, 5, 0, true, false, false, true, "扫荡", ""},
        {"nothing above the next floor", 0, 0, 3, 0, false, true, false, false, "扫荡", ""},
        {"sweeping", 1, 1, 5, 3725, false, true, true, true, "取消扫荡", "01:02:05"},
        {"sweeping past its time", 1, 0, 5, -4, false, true, true, true, "取消扫荡", "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vo().setHasSaodang(c.sweep);
        vo().setHasLinquReward(c.rewards);
        vo().setMaxGuanka(c.best);
        model->saodangEndTime = c.endTime;
        // A claim reply shows the window at once.
        net::C2SEmitter::linquSaodangReward();
        // Only the code is answered, without a record part, so the values set above are still
        // there when the window redraws.
        answerLast(1);
        EXPECT_EQ(newTexts(), Texts{"成功领取扫荡奖励"});
        EXPECT_EQ(shown(window->lingquButton()), c.lingqu);
        EXPECT_EQ(shown(window->chakanButton()), c.chakan);
        EXPECT_EQ(window->timeBox()->visible(), c.time);
        EXPECT_EQ(window->saodangButton()->visible(), c.saodang);
        EXPECT_EQ(window->saodangButton()->firstLabel()->text(), c.label);
        if (c.time) {
            EXPECT_EQ(window->timeText()->text(), c.clock);
        }
    }
    // Each server second redraws the countdown from the model.
    model->saodangEndTime = 61;
    // The same signal takes one second off the model's count before the window draws it: 61
    // becomes 60, shown as 00:01:00.
    clock->secondTimer_SN.dispatch();
    EXPECT_EQ(window->timeText()->text(), "00:01:00");
}

// Taps each control under records that pass or fail its checks. A refusal shows a text and sends
// nothing; a pass sends a request and shows no text.
TEST_F(MonvtaWindowTest, ControlsSendThroughTheChecksOrShowTheirTexts) {
    auto window = openReady(towerRecord(2, 1, 5));
    tap(*window->tiaozhanArea());
    ASSERT_EQ(sent().back(), "ChannlengeMonvtaHandler");
    // Floor 2 is won, so the request has to name the floor to fight, 2 + 1 = 3.
    EXPECT_EQ(exchanges->request(exchanges->size() - 1).monvta->xid, 3);
    tap(*window->chongzhiButton());
    EXPECT_EQ(sent().back(), "ResetMonvtaHandler");  // no confirmation
    const std::size_t before = exchanges->size();

    // An empty fight or reset list means that the check passes and a request goes out.
    struct Case {
        const char* what;
        int floor, state, sweep, rewards, resets;
        Texts fight, reset;
    };
    // Waiting rewards and a running sweep refuse both controls. A cleared tower refuses only the
    // fight, while having no resets left, or standing on the first floor unwon, refuses only the
    // reset.
    const Case cases[] = {
        {"rewards wait", 2, 1, 0, 1, 1, {"有扫荡礼包，请先领取"}, {"有扫荡礼包，请先领取"}},
        {"all cleared", 6, 1, 0, 0, 1, {"已经通关，请重置"}, {}},
        {"sweeping", 2, 1, 1, 0, 1, {"扫荡过程中"}, {"魔女塔正在扫荡中"}},
        {"no resets", 2, 1, 0, 0, 0, {}, {"魔女塔重置次数不够"}},
        {"first floor", 1, 0, 0, 0, 1, {}, {"不需要重置"}},
    };
    // The requests are left unanswered, so no reply changes the record between the cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vo().setCurGuankaXid(c.floor);
        vo().setGuankaState(c.state);
        vo().setHasSaodang(c.sweep);
        vo().setHasLinquReward(c.rewards);
        vo().setResetCount(c.resets);
        const std::size_t sentBefore = exchanges->size();
        // Throws away texts not read yet, so those checked below belong to this case alone.
        newTexts();
        tap(*window->tiaozhanArea());
        EXPECT_EQ(newTexts(), c.fight);
        tap(*window->chongzhiButton());
        EXPECT_EQ(newTexts(), c.reset);
        // Only the passing checks sent.
        EXPECT_EQ(exchanges->size() - sentBefore,
                  std::size_t(c.fight.empty()) + std::size_t(c.reset.empty()));
    }
    EXPECT_GT(exchanges->size(), before);

    // The claim button by the sweep and the rewards.
    vo().setCurGuankaXid(2);
    vo().setHasSaodang(0);
    vo().setHasLinquReward(0);
    newTexts();
    tap(*window->chakanButton());
    EXPECT_NE(ui::WindowManager::getCurrentOpenedWindowByClass<view::MonvBaoxiangChakanWindow>(), nullptr);
    ui::WindowManager::closeWindowByClass<view::MonvBaoxiangChakanWindow>();
    // The claim button as a show with rewards leaves it, over the view button.
    window->chakanButton()->setVisible(false);
    window->lingquButton()->setVisible(true);
    // Nothing redraws the window between these taps, so each answer comes from the record as it is
    // at the tap, not from what the last show drew.
    tap(*window->lingquButton());
    EXPECT_EQ(newTexts(), Texts{"魔女塔暂时没有奖励"});
    vo().setHasSaodang(1);
    // There are still no rewards here, yet the sweep's text appears, so the sweep is checked
    // before the rewards.
    tap(*window->lingquButton());
    EXPECT_EQ(newTexts(), Texts{"魔女塔扫荡中，不能领取奖励"});
    vo().setHasSaodang(0);
    vo().setHasLinquReward(1);
    tap(*window->lingquButton());
    EXPECT_NE(ui::WindowManager::getCurrentOpenedWindowByClass<view::MonvLibaoWindow>(), nullptr);
}

// Changes the sweep flag while the dialog is open, so the confirm button has to read the record
// again instead of relying on what opened the dialog.
TEST_F(MonvtaWindowTest, TheCancelDialogSendsOnlyWhileTheSweepStillRuns) {
    msg::MonvS2C sweeping = towerRecord(2, 1, 5);
    sweeping.hasSaodang = 1;
    sweeping.saodangTarget = 5;
    auto window = openReady(sweeping);
    for (const bool stillRunning : {false, true}) {
        SCOPED_TRACE(stillRunning);
        const std::size_t before = exchanges->size();
        tap(*window->saodangButton());
        auto* alert = dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
        // The cast gives null both when no alert is open and when it is of another class; stopping
        // here keeps the lines below from using it.
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->descField()->text(), "正在扫荡中，是否取消扫荡");
        vo().setHasSaodang(stillRunning ? 1 : 0);
        tap(*alert->_btn_queding);
        EXPECT_EQ(exchanges->size() - before, stillRunning ? 1u : 0u);
        // Puts the sweep back, because without it the button would open the set-up window in the
        // next pass, and the cancel reply after the loop needs a running sweep to end.
        vo().setHasSaodang(1);
    }
    EXPECT_EQ(sent().back(), "CancelSaodangHandler");
    // Its reply: the transition's text and the next floor, shown 0.3 s later.
    msg::MonvS2C cancelled;
    cancelled.hasSaodang = 0;
    answerLast(1, cancelled);
    // Drops the texts shown so far; the one for the cancelled sweep only comes with the delayed
    // show.
    newTexts();
    seconds(0.35);
    EXPECT_EQ(newTexts(), Texts{"扫荡取消成功"});
    EXPECT_EQ(window->saodangButton()->firstLabel()->text(), "扫荡");
    // Not sweeping: the set-up window opens after the check.
    tap(*window->saodangButton());
    EXPECT_NE(ui::WindowManager::getCurrentOpenedWindowByClass<view::MonvSaodang>(), nullptr);
}

// Sends a reset reply and then each sweep outcome through the same path: blank, transition, text
// and show.
TEST_F(MonvtaWindowTest, RepliesAndSweepOutcomesPlayTheTransitionWithTheirTexts) {
    // Opened from a won battle, the window starts with the next-floor target visible, so the reset
    // has something to take away.
    auto window = openReady(towerRecord(2, 1, 5), true);
    EXPECT_TRUE(window->xiayicengArea()->visible());
    newTexts();
    net::C2SEmitter::resetMonv();
    answerLast(1, towerRecord(1, 0, 5));
    EXPECT_EQ(window->floorName()->text(), "");  // blanked until the show
    seconds(0.35);
    EXPECT_EQ(newTexts(), Texts{"重置魔女塔成功"});
    EXPECT_FALSE(window->xiayicengArea()->visible());
    EXPECT_EQ(window->floorName()->text(), "第1层");

    struct Case {
        std::int32_t code;
        Texts texts;
    };
    // The outcomes are sent straight through the model's signal and leave the record on floor 1,
    // not won, which is why the texts name floor 1 and not floor 2. Code 7 matches no outcome and
    // has to stay silent.
    for (const Case& c :
         {Case{MonvModel::SD_Action, {"正在扫荡第1层"}}, Case{MonvModel::SD_Success, {"扫荡结束"}},
          Case{MonvModel::SD_Fail, {"扫荡第1层失败"}}, Case{7, {}}}) {
        SCOPED_TRACE(c.code);
        model->saodang_SN.dispatch(c.code);
        seconds(0.35);
        EXPECT_EQ(newTexts(), c.texts);
    }
    // A failed reply leaves the window as it is.
    net::C2SEmitter::resetMonv();
    answerLast(-2);
    // Waits past both the delay and the transition, so a show started by the failed reply would be
    // noticed.
    seconds(0.7);
    EXPECT_TRUE(newTexts().size() <= 1u);  // the reply layer's own error text at most
    EXPECT_EQ(window->floorName()->text(), "第1层");
}

// Closes the window with a show still pending, then fires the signals it listened to. The sweep
// belongs to the model and the record, so it has to survive the closing.
TEST_F(MonvtaWindowTest, ClosingDropsListenersDelayedShowsAndTweensWhileTheSweepGoesOn) {
    msg::MonvS2C sweeping = towerRecord(2, 1, 5);
    sweeping.hasSaodang = 1;
    sweeping.saodangTarget = 5;
    auto window = openReady(sweeping);
    model->saodang_SN.dispatch(MonvModel::SD_Action);  // a transition and a show on their way
    // Counted while the window is open; only a drop is required afterwards, as others may listen
    // to the same signal.
    const auto listeners = model->saodang_SN.numListeners();
    window->close();
    EXPECT_LT(model->saodang_SN.numListeners(), listeners);
    EXPECT_EQ(clock->secondTimer_SN.numListeners() > 0, true);  // the model's own listener stays
    newTexts();
    // Well past the 0.3 s delay, so a show that had survived the closing would have put up its
    // text by now.
    seconds(1);
    EXPECT_TRUE(newTexts().empty());  // the transition's text never comes
    // The signal only tells its listeners about an end. The record's sweep flag is untouched, so
    // the model still reports a sweep below.
    model->saodang_SN.dispatch(MonvModel::SD_Success);
    clock->secondTimer_SN.dispatch();
    seconds(1);
    EXPECT_TRUE(model->isInSaodang());

    // Reopened during the sweep: the countdown and the cancel label again.
    auto again = open();
    // No request at all has gone out in this test: the record came with entering the game, so
    // neither opening had to ask for it.
    EXPECT_EQ(exchanges->size(), 0u);  // the record is filled: no request
    seconds(0.7);
    EXPECT_TRUE(again->timeBox()->visible());
    EXPECT_EQ(again->saodangButton()->firstLabel()->text(), "取消扫荡");
}

}  // namespace
