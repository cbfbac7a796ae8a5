/*
 * Drives the error display through signals, typed console lines and taps on the stage, and checks
 * what comes out: a floating text, a dialog, the end of the application or the road back to login.
 * The fixture puts two sprites on the stage, one as the game root and one for the top dialog, and
 * fills the clearing and login hooks with functions that append to a list of steps, so the order
 * of a re-entry can be compared as a whole. Much of the state sits in statics that outlast a test,
 * so it is reset both before and after each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "gamevo/GameVOManager.h"
#include "global/ApplicationInfoDesc.h"
#include "global/FlowTextService.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "net/ErrorCode.h"
#include "net/S2CHanlder.h"
#include "runtime/DeviceInfo.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Sprite.h"
#include "runtime/support/TempDataDir.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TAbDebug.h"
#include "ui/TopTip.h"
#include "view/common/CommonControlFun.h"
#include "view/common/FeatureLinks.h"
#include "view/common/GameClearHooks.h"
#include "view/common/NetDisplay.h"
#include "view/common/Util.h"
#include "view/common/ViewControl.h"
#include "xmldata/XMLDataManager.h"

namespace {

using net::ErrorCode;
using ui::TopTip;
using view::ViewControl;

// The OK and cancel buttons of the top dialog's art, in stage coordinates.
constexpr double kOkX = 210;
constexpr double kCancelX = 430;
// Both buttons lie at one height, so the x alone decides which of them a tap hits.
constexpr double kButtonY = 580;

class ErrorDisplayTest : public ViewTest {
protected:
    void SetUp() override {
        // The base class goes first, because the stage used further down is reached through its
        // runtime.
        ViewTest::SetUp();
        ViewControl::reset();
        view::GameClearHooks::reset();
        global::GameStatus::reset();
        rt::DeviceInfo::reset();
        root = std::make_shared<rt::Sprite>();
        top = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        // The top layer is added after the root and so lies above it, which lets the dialog's
        // buttons receive the taps.
        runtime->stage().addChild(top);
        global::GlobalRef::root = root;
        global::GlobalRef::topLayer = top;
        TopTip::getInstance().setLayer(top);
        ui::initDisplayStack(*root);

        using Hooks = view::GameClearHooks;
        Hooks::installClearModel([this] { steps.push_back("clearModel"); });
        // The status is written into the step itself. An entry "reinit logining" therefore proves
        // that the status had changed before the shell was set up again.
        Hooks::installMainShellReinit([this] { steps.push_back("reinit " + global::GameStatus::status()); });
        // The first two functions record their step and then do the default clearing, so windows
        // and layers really go away during a test. The third only records.
        Hooks::installBattleSwitchClearing({[this] {
                                                steps.push_back("views");
                                                Hooks::defaultClearViews();
                                            },
                                            [this] {
                                                steps.push_back("battleView");
                                                Hooks::defaultClearBattleView();
                                            },
                                            [this] { steps.push_back("outOfBattle"); }});
        ViewControl::LoginLinks login;
        // The hooks hold the fixture's own signal and its this pointer, so they must not be used
        // once the fixture is gone; TearDown begins by resetting ViewControl and the hooks.
        login.unionLoginSignal = [this] { return &unionLogin; };
        login.hasOpenId = [this] { return openId; };
        login.startPreload = [this] {
            steps.push_back("startPreload");
            // Store, tables and author are sampled at the moment preloading starts, since a look
            // after the call could not tell when they were emptied. The session number must also
            // have passed the one the test saved.
            storeEmptyAtPreload = gamevo::GameVOManager::getInstance().sessionGeneration() > generation &&
                                  !gamevo::GameVOManager::getInstance().hasContent();
            tablesEmptyAtPreload = !xmldata::XMLDataManager::getKapaiById(101);
            authorAtPreload = global::KWBaseData::author;
        };
        ViewControl::installLoginLinks(std::move(login));
        // This listener is added before any test calls ViewControl::init, so its entry stands
        // ahead of the steps that the same dispatch sets off.
        unionLogin.add([this](bool ok) { steps.push_back(ok ? "union true" : "union false"); });
    }
    void TearDown() override {
        ViewControl::reset();
        view::GameClearHooks::reset();
        ui::TAbDebug::reset();
        TopTip::reset();
        global::GameStatus::reset();
        global::KWBaseData::reset();
        global::ApplicationInfoDesc::reset();
        rt::DeviceInfo::reset();
        gamevo::GameVOManager::getInstance().reset();
        global::GlobalRef::topLayer.reset();
        ViewTest::TearDown();
    }

    void tap(double x, double y) {
        runtime->pointerDown(x, y);
        // A frame runs between press and release, so the two are handled as separate events, and
        // another one lets the result of the tap take effect.
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    // The floating texts, heard in place of the float layer's (the stack
    // installs its own service each time it is built).
    std::string floated() {
        // The recorder is put in place before it is read, so an early call is harmless. Texts
        // floated while another service was installed are not in it, which is why tests call
        // hearFloats before the action.
        hearFloats();
        return flows->texts.empty() ? std::string() : flows->texts.back();
    }
    std::size_t floatCount() {
        hearFloats();
        return flows->texts.size();
    }
    void hearFloats() {
        // The address comparison keeps a recorder that is already installed. The same object is
        // used throughout a test, so its texts add up and survive a rebuilt display stack.
        if (&global::FlowTextService::current() != flows.get()) global::FlowTextService::install(flows);
    }
    static TopTip& tip() { return TopTip::getInstance(); }
    static std::string dialogText() { return tip().descField()->text(); }
    const std::vector<int>& exits() const { return rt::DeviceInfo::instance().exitRequests(); }

    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Sprite> top;
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
    rt::Signal<bool> unionLogin;
    bool openId = false;
    std::vector<std::string> steps;
    std::uint64_t generation = 0;
    bool storeEmptyAtPreload = false;
    bool tablesEmptyAtPreload = false;
    // Has no value if the author had been cleared by the time preloading started.
    std::optional<std::string> authorAtPreload;
};

TEST_F(ErrorDisplayTest, EachCodeShowsItsKind) {
    // Alert and Exit both open the top dialog; the checks below tell them apart by the cancel
    // button, enabled for an alert and disabled for an exit.
    enum Kind { Nothing, Float, Alert, Exit };
    struct Case {
        std::int32_t code;
        Kind kind;
        const char* key;
    } cases[] = {
        {ErrorCode::HANDLE_FAILED, Float, "error_操作失败"},
        {ErrorCode::USER_LEVEL_LOW, Float, "error_等级不够"},
        {ErrorCode::TILI_FULL, Float, "error_体力已满"},
        {ErrorCode::CHANMIAN_FULL, Float, "error_缠绵次数已满"},
        {ErrorCode::SERVER_INNER_ERROR, Float, "error_服务器内部错误"},
        {ErrorCode::VIP_ITEM_BUY_LIMIT, Float, "error_vip购买限制"},
        {ErrorCode::YONGQI_BUY_LIMIT, Alert, "error_勇气购买次数限制"},
        {ErrorCode::NET_ERROR, Alert, "error_网络错误"},
        {ErrorCode::SERVER_RESTART, Exit, "error_服务器重启"},
        {ErrorCode::AUTHOR_ERROR, Exit, "author验证出错"},
        {ErrorCode::MESSAGE_ERROR, Nothing, ""},
        {ErrorCode::HUODONG_XML_ERROR, Nothing, ""},  // the dispatcher's reload prompt, not the display's
        {ErrorCode::SUCCESS, Nothing, ""},
        {-99, Nothing, ""},  // no name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The dialog of the case before is closed first, so that hasShow speaks for this code
        // alone. The floats are not cleared but compared with the count taken before.
        tip().hideExitTip();
        hearFloats();
        const std::size_t before = floatCount();
        ViewControl::onServerDataError(c.code);
        EXPECT_EQ(floatCount(), before + (c.kind == Float ? 1 : 0));
        if (c.kind == Float) {
            EXPECT_EQ(floated(), c.key);
        }
        ASSERT_EQ(tip().hasShow(), c.kind == Alert || c.kind == Exit);
        if (!tip().hasShow()) continue;
        EXPECT_EQ(dialogText(), c.key);
        EXPECT_EQ(tip().cancelButton()->isEnabled(), c.kind == Alert);
    }
    // Showing the exit dialog ends nothing yet; that takes a tap, and none was made here.
    EXPECT_TRUE(exits().empty());
}

TEST_F(ErrorDisplayTest, TheExitDialogEndsTheApplicationByEitherButton) {
    // The cancel button is disabled in this dialog, yet a tap at its place must end the
    // application just as OK does.
    for (double x : {kOkX, kCancelX}) {
        SCOPED_TRACE(x);
        // Clears the exit requests of the round before, so the single 0 expected below belongs to
        // this round's tap.
        rt::DeviceInfo::reset();
        ViewControl::onServerRestart();
        tap(x, kButtonY);
        EXPECT_FALSE(tip().hasShow());
        // The exit notice shows on the game root and the end comes half a second later.
        EXPECT_EQ(root->getChildAt(root->numChildren() - 1)->name(), "window_dengchu_tishi");
        EXPECT_TRUE(exits().empty());
        // The 600 ms carry the clock past the half second; the frame after it lets the delayed end
        // run.
        runtime->advance(600);
        frames(1);
        EXPECT_EQ(exits(), std::vector<int>{0});
    }
}

TEST_F(ErrorDisplayTest, ALaterDisplayReplacesTheDialogWhole) {
    for (int i = 0; i < 3; ++i) ViewControl::onNetWrong(ErrorCode::NET_ERROR);
    EXPECT_EQ(top->numChildren(), 2);  // one mask and one dialog
    ViewControl::onAuthorError();
    EXPECT_EQ(dialogText(), "author验证出错");
    EXPECT_FALSE(tip().cancelButton()->isEnabled());
    // The network alert that follows takes the exit's place: its OK only closes.
    ViewControl::onNetWrong(ErrorCode::NET_ERROR);
    EXPECT_TRUE(tip().cancelButton()->isEnabled());
    tap(kOkX, kButtonY);
    EXPECT_FALSE(tip().hasShow());
    // Waits longer than the exit's half second, so an end left over from the replaced author
    // dialog would have shown up by now.
    runtime->advance(1000);
    frames(1);
    EXPECT_TRUE(exits().empty());
    // Three network errors, one author error and one more network error: each display is logged,
    // even if its dialog was replaced at once.
    EXPECT_EQ(ViewControl::shownCodes().size(), 5u);
}

TEST_F(ErrorDisplayTest, TheFourWaysInAndInitTwiceAfterTheDispatchersReset) {
    hearFloats();
    ViewControl::init();
    ViewControl::init();
    net::S2CHanlder& dispatcher = net::S2CHanlder::instance();
    dispatcher.serverDataError_SN.dispatch(ErrorCode::HANDLE_FAILED);
    EXPECT_EQ(floatCount(), 1u);  // one listener however often init ran
    dispatcher.authorError_SN.dispatch();
    EXPECT_EQ(dialogText(), "author验证出错");
    dispatcher.serverRestart_SN.dispatch();
    EXPECT_EQ(dialogText(), "error_服务器重启");
    // The fourth way in is a direct call on NetDisplay; the three before it are signals of the
    // dispatcher.
    view::NetDisplay display;
    display.onNetWrong(ErrorCode::NET_ERROR);
    EXPECT_EQ(dialogText(), "error_网络错误");

    // The dispatcher's reset drops the restart listener and keeps the others;
    // the next init puts it back.
    tip().hideExitTip();
    dispatcher.reset();
    dispatcher.serverRestart_SN.dispatch();
    EXPECT_FALSE(tip().hasShow());
    dispatcher.serverDataError_SN.dispatch(ErrorCode::REPEATED_OPER);
    EXPECT_EQ(floated(), "error_重复操作");
    ViewControl::init();
    dispatcher.serverRestart_SN.dispatch();
    EXPECT_EQ(dialogText(), "error_服务器重启");
    // The author signal carries no code but is logged as AUTHOR_ERROR. The restart sent between
    // the reset and the next init is absent, so SERVER_RESTART stands here twice although it was
    // dispatched three times.
    EXPECT_EQ(ViewControl::shownCodes(),
              (std::vector<std::int32_t>{ErrorCode::HANDLE_FAILED, ErrorCode::AUTHOR_ERROR,
                                         ErrorCode::SERVER_RESTART, ErrorCode::NET_ERROR,
                                         ErrorCode::REPEATED_OPER, ErrorCode::SERVER_RESTART}));
}

TEST_F(ErrorDisplayTest, TheConsolesErrorShowsWhatTheReplyWould) {
    if (!ui::TAbDebug::buildAllowsConsole()) GTEST_SKIP() << "a build without the console";
    rt::test::TempDataDir data;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the application description is reset below.
    std::ofstream(data.path / "assets" / "application.xml")
        << "<application><id>vossa.debug</id></application>";
    rt::DeviceInfo::reset();
    global::ApplicationInfoDesc::reset();
    ui::TAbDebug::setStage(runtime->stage());
    ViewControl::init();
    hearFloats();
    for (const char* line : {"error", "error -15", "error -40"}) {
        runtime->keyDown(rt::Keyboard::TAB);
        frames(1);
        runtime->textInput(line);
        runtime->keyDown(rt::Keyboard::ENTER);
        frames(1);
    }
    // "error" alone needs its code: only the two with one reached the display.
    EXPECT_EQ(ViewControl::shownCodes(), (std::vector<std::int32_t>{-15, -40}));
    // The two codes cover both outcomes: -15 floats its text, while -40 opens the dialog, so each
    // can be read without disturbing the other.
    EXPECT_EQ(floated(), "error_操作失败");
    EXPECT_EQ(dialogText(), "error_勇气购买次数限制");
}

TEST_F(ErrorDisplayTest, ReEnterGameLeavesForTheLoginRoadInOrder) {
    // Saved before the call, as the preload hook compares the session number with it.
    generation = gamevo::GameVOManager::getInstance().sessionGeneration();
    global::KWBaseData::author = "key";
    global::GameStatus::setStatus(global::GameStatus::ST_GameOngoing);
    // An open dialog with its own OK action must be closed without running it: "stale ok" would
    // break the exact list of steps below.
    tip().showExitTip("left open", [this] { steps.push_back("stale ok"); });
    auto leftOver = std::make_shared<rt::Sprite>();
    // A child that does not belong to the dialog. With it, a count of zero afterwards shows that
    // the whole layer was emptied, not just the dialog hidden.
    top->addChild(leftOver);
    const int gcBefore = view::Util::gcCount();

    ViewControl::reEnterGame();
    // The shell is set up again first, both view steps come before the models are cleared, and
    // preloading comes last, when nothing of the old session may be left.
    EXPECT_EQ(steps, (std::vector<std::string>{"reinit logining", "views", "battleView", "clearModel",
                                               "outOfBattle", "startPreload"}));
    EXPECT_EQ(global::GameStatus::status(), global::GameStatus::ST_Logining);
    EXPECT_EQ(top->numChildren(), 0);
    EXPECT_FALSE(tip().hasShow());
    EXPECT_TRUE(storeEmptyAtPreload);
    EXPECT_TRUE(tablesEmptyAtPreload);
    EXPECT_FALSE(authorAtPreload);
    EXPECT_GE(view::Util::gcCount(), gcBefore + 1);
}

TEST_F(ErrorDisplayTest, AUnionLoginWhileTheGameRunsSwitchesTheAccount) {
    ViewControl::init();
    struct Case {
        const char* status;
        bool success;
        bool openId;
        std::vector<std::string> steps;
    } cases[] = {
        {"logining", true, true, {"union true"}},  // the login road handles it
        {"gameOngoing", false, true, {"union false"}},
        {"gameOngoing",
         true,
         false,
         {"union true", "reinit switchAccount", "views", "battleView", "clearModel", "outOfBattle",
          "startPreload"}},
        {"gameOngoing",
         true,
         true,
         {"union true", "reinit switchAccount", "views", "battleView", "clearModel", "outOfBattle",
          "startPreload", "union true"}},
    };
    // A failed login, or one outside the running game, leaves only the listener's own entry. A
    // successful one in the game goes through the whole clearing, and with an open id at hand the
    // signal fires once more after preloading, hence the second "union true".
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.success ? " ok" : " failed") + (c.openId ? " with id" : ""));
        steps.clear();
        // A switch in an earlier case takes the display stack down, so it is built again whenever
        // its window layer is missing.
        if (!ui::LayerController::instance().newWindowLayer()) ui::initDisplayStack(*root);
        global::GameStatus::setStatus(c.status);
        openId = c.openId;
        unionLogin.dispatch(c.success);
        EXPECT_EQ(steps, c.steps);
        // More than one step means that the switch took place; only then must the status have
        // moved on.
        if (c.steps.size() > 1) {
            EXPECT_EQ(global::GameStatus::status(), global::GameStatus::ST_SwitchAccount);
        }
    }
}

TEST_F(ErrorDisplayTest, TheAdventureExitPromptOncePerFlag) {
    int closed = 0;
    view::FeatureLinks::instance().closeAdventureStageWindow = [&] { ++closed; };
    ViewControl::proccessMaoxianAlert();
    EXPECT_FALSE(tip().hasShow());
    ViewControl::xinshouMaoxianAlert = true;
    ViewControl::proccessMaoxianAlert();
    ASSERT_TRUE(tip().hasShow());
    // The flag drops as soon as the prompt shows, not when a button is tapped. That is why the
    // call after the cancel below shows nothing until the flag is set again.
    EXPECT_FALSE(ViewControl::xinshouMaoxianAlert);
    EXPECT_EQ(dialogText(), "新手引导冒险退出提示");
    tap(kCancelX, kButtonY);
    // Cancel only closes the prompt; the adventure window is closed by OK alone, as the count of 1
    // at the end shows.
    EXPECT_EQ(closed, 0);
    ViewControl::proccessMaoxianAlert();
    EXPECT_FALSE(tip().hasShow());
    ViewControl::xinshouMaoxianAlert = true;
    ViewControl::proccessMaoxianAlert();
    tap(kOkX, kButtonY);
    EXPECT_EQ(closed, 1);
}

TEST_F(ErrorDisplayTest, TheReloadPromptReEntersByEitherButton) {
    for (double x : {kOkX, kCancelX}) {
        SCOPED_TRACE(x);
        steps.clear();
        // The first round's re-entry clears the layers, so the second round may need a new stack
        // before its dialog can be tapped.
        if (!ui::LayerController::instance().newWindowLayer()) ui::initDisplayStack(*root);
        view::CommonControlFun::reLoadGame();
        ASSERT_TRUE(tip().hasShow());
        EXPECT_EQ(dialogText(), "活动配置文件需要更新，请重新加载游戏");
        // As in the exit dialog, cancel is disabled but a tap at its place still acts.
        EXPECT_FALSE(tip().cancelButton()->isEnabled());
        tap(x, kButtonY);
        // An ASSERT, because back() on an empty list is undefined; it stops the test if the tap
        // set nothing off.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), "startPreload");
        EXPECT_EQ(global::GameStatus::status(), global::GameStatus::ST_Logining);
    }
}

}  // namespace
