// The top layer's confirm dialog and the back key: one dialog reused over a
// mask that takes every press, callbacks run after the dialog hides, the
// back key's three phases and the exit actions the shell installs.
#include "ui/TopTip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ClipLibrary.h"
#include "runtime/DeviceInfo.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/ExitActions.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/support/UiFixture.h"

namespace {

using Lines = std::vector<std::string>;
using ui::ExitGameControl;
using ui::TopTip;

// Where the dialog's buttons sit on the 640 x 960 canvas.
constexpr double kOkX = 210, kCancelX = 430, kButtonY = 580;

class TopTipTest : public UiTest {
protected:
    void SetUp() override {
        // The base fixture goes up first here and comes down last in TearDown, so each reset below
        // runs while the runtime that the base provides still exists.
        UiTest::SetUp();
        TopTip::reset();
        ExitGameControl::reset();
        rt::DeviceInfo::reset();
        below = std::make_shared<rt::Sprite>();
        // The fill covers the whole 640 x 960 canvas, so a press that gets past the top layer
        // always lands on this sprite and leaves "below pressed" in the log. Tests that compare
        // the log exactly therefore also check that nothing leaked through.
        below->graphics().beginFill(0x336699);
        below->graphics().drawRect(0, 0, 640, 960);
        below->addEventListener("mouseDown", [this](rt::Event&) { log.push_back("below pressed"); });
        runtime->stage().addChild(below);
        // Added after the sprite below, so it lies above it and meets a press first.
        top = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(top);
        tip().setLayer(top);
    }
    void TearDown() override {
        TopTip::reset();
        ExitGameControl::reset();
        rt::DeviceInfo::reset();
        UiTest::TearDown();
    }

    // Fetched anew on each call, because a test may call TopTip::reset() midway and must then see
    // the state after the reset instead of keeping an old reference.
    static TopTip& tip() { return TopTip::getInstance(); }
    // Runs a frame after the press and another after the release, so a tap advances the clock by
    // two frames.
    void tap(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    // The text is captured by value, since the callback runs long after the argument is gone. The
    // fixture is captured as a bare pointer, so a callback must not run after the fixture ends.
    TopTip::Callback note(std::string line) {
        return [this, line] { log.push_back(line); };
    }
    // Reads through descField() without a null check, so call it only once a show has made the
    // dialog.
    std::string shownText() const { return tip().descField()->text(); }

    std::shared_ptr<rt::Sprite> below;
    std::shared_ptr<rt::Sprite> top;
    Lines log;
};

TEST_F(TopTipTest, TheArtHasEveryChildTheDialogWraps) {
    auto art = rt::ClipLibrary::create(TopTip::ART_CLASS);
    for (const char* name : {"btn_queding", "btn_quxiao"}) {
        auto button = art->getChildByName<rt::MovieClip>(name);
        // An assertion that stops the test, because the next line reads through the pointer.
        ASSERT_TRUE(button) << name;
        EXPECT_GE(button->totalFrames(), 5) << name;
    }
    EXPECT_TRUE(art->getChildByName<rt::TextField>("fnt_desc"));
}

TEST_F(TopTipTest, OneDialogMadeOnTheFirstShowAndReusedOverAMaskThatTakesEveryPress) {
    EXPECT_FALSE(tip().hasShow());
    EXPECT_EQ(tip().dialog(), nullptr);
    tip().showExitTip("第一个 {0} 问题", note("ok 1"), note("cancel 1"));
    const auto dialog = tip().dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(tip().hasShow());
    EXPECT_EQ(shownText(), "第一个 {0} 问题");  // unchanged: no language lookup, no formatting
    // The mask has index 0 and the dialog index 1. The order matters: a mask above the dialog
    // would also take the presses meant for the buttons.
    ASSERT_EQ(top->numChildren(), 2);
    EXPECT_EQ(top->getChildAt(0), tip().mask());
    EXPECT_EQ(top->getChildAt(1), dialog);
    EXPECT_EQ(tip().mask()->width(), 640);
    EXPECT_EQ(tip().mask()->height(), 960);

    tap(40, 40);  // outside the dialog: the mask takes it
    EXPECT_EQ(log, Lines{});

    // Something added to the layer meanwhile stays under a second show.
    top->addChild(std::make_shared<rt::Sprite>());
    // The layer now holds the mask, the dialog and the stray sprite. The show has to raise its own
    // two children again without adding any, so the count stays 3 and the dialog ends at index 2.
    tip().showExitTip("第二个问题", note("ok 2"), note("cancel 2"));
    EXPECT_EQ(tip().dialog(), dialog);
    EXPECT_EQ(top->numChildren(), 3);
    EXPECT_EQ(top->getChildAt(2), dialog);
    EXPECT_EQ(shownText(), "第二个问题");
    tap(kCancelX, kButtonY);
    EXPECT_EQ(log, Lines{"cancel 2"});  // only the second callbacks
    EXPECT_FALSE(tip().hasShow());
    // Answering only detaches the dialog and the mask. The instance keeps both, which is why the
    // third show below gets the same pointer back.
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(tip().mask()->parent(), nullptr);

    tip().showExitTip("第三个问题", note("ok 3"));
    EXPECT_EQ(tip().dialog(), dialog);
    tap(kOkX, kButtonY);
    EXPECT_EQ(log, (Lines{"cancel 2", "ok 3"}));
}

// The first row disables cancel in the second show and presses it, which must log "ok 2". The
// second row disables it only in the first show, which must log "cancel 2", so the flag may not
// stick to the reused button.
TEST_F(TopTipTest, ADisabledCancelDoesOkAndASecondShowReplacesTheCancelState) {
    struct Case {
        bool firstEnabled, secondEnabled;
        double x;
        Lines answered;
    };
    const Case cases[] = {
        {true, false, kCancelX, {"ok 2"}},
        {false, true, kCancelX, {"cancel 2"}},
        {false, false, kOkX, {"ok 2"}},
        {true, true, kOkX, {"ok 2"}},
    };
    for (const Case& c : cases) {
        log.clear();
        tip().showExitTip("一", note("ok 1"), note("cancel 1"), c.firstEnabled);
        tip().showExitTip("二", note("ok 2"), note("cancel 2"), c.secondEnabled);
        EXPECT_EQ(tip().cancelButton()->isEnabled(), c.secondEnabled);
        tap(c.x, kButtonY);
        EXPECT_EQ(log, c.answered) << c.firstEnabled << c.secondEnabled << c.x;
        EXPECT_FALSE(tip().hasShow());
    }
}

// The dialog has to hide before it runs the callback. In the other order the hide would take down
// the question that the callback has just shown, and hasShow() would be false after the first tap.
TEST_F(TopTipTest, ADialogShownFromACallbackStaysWithItsOwnCallbacks) {
    tip().showExitTip("重试？", [this] {
        log.push_back("retry");
        tip().showExitTip("再试一次？", note("ok again"), note("cancel again"));
    });
    tap(kOkX, kButtonY);
    EXPECT_EQ(log, Lines{"retry"});
    EXPECT_TRUE(tip().hasShow());
    EXPECT_EQ(tip().dialog()->parent(), top.get());
    EXPECT_EQ(shownText(), "再试一次？");
    tap(kCancelX, kButtonY);
    EXPECT_EQ(log, (Lines{"retry", "cancel again"}));
    EXPECT_FALSE(tip().hasShow());
}

// The reset drops the dialog while its own button press is still being handled, so the code that
// runs the callback may not depend on the dialog or the stored callbacks afterwards.
TEST_F(TopTipTest, ACallbackMayResetTheDialogItAnswers) {
    tip().showExitTip("?", [this] {
        log.push_back("ok");
        TopTip::reset();
    });
    tap(kOkX, kButtonY);
    EXPECT_EQ(log, Lines{"ok"});
    EXPECT_EQ(top->numChildren(), 0);
    EXPECT_EQ(tip().dialog(), nullptr);
}

TEST_F(TopTipTest, HideForgetsTheCallbacksAndNothingShowsWithoutALayer) {
    tip().showExitTip("?", note("ok"), note("cancel"));
    tip().hideExitTip();
    EXPECT_FALSE(tip().hasShow());
    EXPECT_EQ(top->numChildren(), 0);
    tip().hideExitTip();  // twice: nothing more
    // Shown with no callbacks at all: the tap on OK must cope with an empty function, and an empty
    // log shows that the callbacks of the hidden dialog were not kept.
    tip().showExitTip("?");
    tap(kOkX, kButtonY);
    EXPECT_EQ(log, Lines{});

    // The reset also forgets the layer given in SetUp. A show without a layer is then dropped
    // quietly, before a dialog is even made.
    TopTip::reset();
    tip().showExitTip("no layer");
    EXPECT_FALSE(tip().hasShow());
    EXPECT_EQ(tip().dialog(), nullptr);
}

// The shell's exit actions, recorded.
struct RecordedExit : ui::ExitActions {
    // Keeps a reference to the caller's log, so the log must outlive this object. The flag is what
    // supportPlatExit() answers, which decides between the channel's dialog and the top dialog.
    explicit RecordedExit(Lines& lines, bool channelDialog) : log(lines), channel(channelDialog) {}
    bool supportPlatExit() const override { return channel; }
    void platExit() override { log.push_back("platExit"); }
    void beforeExit() override { log.push_back("beforeExit"); }
    void exitGame() override { log.push_back("exitGame"); }
    Lines& log;
    bool channel;
};

// Adds a hooked back key to the dialog fixture. The system's default action writes to the same
// log, so an unexpected "system default" line means that the hook let the key through.
class BackKeyTest : public TopTipTest {
protected:
    void SetUp() override {
        TopTipTest::SetUp();
        runtime->setBackKeyDefaultAction([this] { log.push_back("system default"); });
        // Hooked after the base SetUp, whose ExitGameControl::reset() would take the hook away
        // again.
        ExitGameControl::init(runtime->stage());
    }
    void back() {
        runtime->keyDown(rt::Keyboard::BACK);
        frames(1);
    }
    void install(bool channelDialog) {
        ExitGameControl::install(std::make_shared<RecordedExit>(log, channelDialog));
    }
    std::size_t exits() const { return rt::DeviceInfo::instance().exitRequests().size(); }
};

// A channel dialog is installed and leaving is forbidden, yet neither counts in this phase: only
// the hook is logged, and one exit request is made without a question.
TEST_F(BackKeyTest, WhileLoadingTheBackKeyRunsTheHookAndClosesAtOnce) {
    install(true);
    EXPECT_TRUE(ExitGameControl::exitQuite());
    ExitGameControl::setCouldExit(false);  // no matter while loading
    back();
    EXPECT_EQ(log, Lines{"beforeExit"});
    EXPECT_EQ(exits(), 1u);
    EXPECT_FALSE(tip().hasShow());
}

TEST_F(BackKeyTest, AfterLoadingItAsksTheChannelOrTheTopDialogWhileLeavingIsAllowed) {
    struct Case {
        const char* label;
        bool channelDialog, couldExit;
        Lines log;
        bool asks;
    };
    const Case cases[] = {
        {"channel dialog", true, true, {"platExit"}, false},
        {"top dialog", false, true, {}, true},
        {"forbidden", true, false, {}, false},
        {"forbidden, no channel dialog", false, false, {}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        // The rows share one dialog, so it is hidden first. Otherwise the question from "top
        // dialog" could still be showing when a later row starts.
        TopTip::getInstance().hideExitTip();
        install(c.channelDialog);
        ExitGameControl::setExitQuite(false);
        ExitGameControl::setCouldExit(c.couldExit);
        back();
        EXPECT_EQ(log, c.log) << c.label;  // the system's default never runs
        EXPECT_EQ(tip().hasShow(), c.asks) << c.label;
        EXPECT_EQ(exits(), 0u) << c.label;
    }
}

TEST_F(BackKeyTest, TheQuestionIsOneDialogAndItsOkIsTheShellsExit) {
    install(false);
    ExitGameControl::setExitQuite(false);
    back();
    ASSERT_TRUE(tip().hasShow());
    EXPECT_EQ(shownText(), ExitGameControl::QUESTION);  // the key itself without a language table
    back();  // again while it shows: the same dialog, the same text
    EXPECT_EQ(top->numChildren(), 2);
    EXPECT_EQ(shownText(), ExitGameControl::QUESTION);
    tap(kCancelX, kButtonY);
    EXPECT_EQ(log, Lines{});
    EXPECT_FALSE(tip().hasShow());

    back();
    tap(kOkX, kButtonY);
    // OK leads to exitGame alone; beforeExit belongs to the loading phase and must not appear
    // here.
    EXPECT_EQ(log, Lines{"exitGame"});
}

// The dialog here is not the exit question, but forbidding the exit hides it all the same.
// Allowing the exit again does not bring it back.
TEST_F(BackKeyTest, ForbiddingTheExitHidesTheDialogWhateverItShows) {
    tip().showExitTip("更新？", note("ok"));
    ExitGameControl::setCouldExit(false);
    EXPECT_FALSE(tip().hasShow());
    EXPECT_EQ(top->numChildren(), 0);
    ExitGameControl::setCouldExit(true);
    EXPECT_FALSE(tip().hasShow());
}

TEST_F(BackKeyTest, OtherKeysAndTheDefaultActionsWithoutTheShell) {
    runtime->keyDown(rt::Keyboard::ENTER);
    frames(1);
    // Still in the loading phase, where the back key would have closed at once, so a zero here
    // shows that the hook looks at the key code.
    EXPECT_EQ(exits(), 0u);
    // Hooked twice: one hook.
    ExitGameControl::init(runtime->stage());
    back();
    EXPECT_EQ(exits(), 1u);  // the runtime's exit, nothing else installed

    ExitGameControl::setExitQuite(false);
    // With loading over and no actions installed the key asks first, and the count moves from 1 to
    // 2 only when OK is tapped.
    back();
    tap(kOkX, kButtonY);
    EXPECT_EQ(exits(), 2u);
    EXPECT_EQ(log, Lines{});

    // Unhooked: the system's own handling.
    ExitGameControl::reset();
    back();
    EXPECT_EQ(log, Lines{"system default"});
    EXPECT_EQ(exits(), 2u);
}

}  // namespace
