// The module "coremodule": its registries through loads, unloads and the
// clearing of the models, its two commands, the game-start command that
// loads it, and the retry offered when the init request fails.
#include "shell/CoreConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreEvent.h"
#include "core/Music.h"
#include "gamevo/GameVOManager.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/CommandMap.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleCofig.h"
#include "lightmvc/ModuleManager.h"
#include "lightmvc/MvcError.h"
#include "login/GameStartupCommand.h"
#include "login/PreloadEvent.h"
#include "models/ItemModel.h"
#include "models/NvpuModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/SoundManager.h"
#include "runtime/Sprite.h"
#include "shell/StartupHooks.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/Wnd_Announcement.h"
#include "ui/Wnd_TietuGonggao.h"
#include "view/common/GameClearHooks.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/NetDisplay.h"
#include "view/common/RefreshView.h"
#include "view/common/Util.h"
#include "view/common/ViewControl.h"
#include "view/jishi/VipWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/support/MainShellFixture.h"

namespace {

using lightmvc::Context;
using lightmvc::ModuleManager;

// A "preload" module that only says it is loaded.
class PreloadProbe : public lightmvc::ModuleCofig {
public:
    // The name handed to the base is the same "preload" that the music test registers and loads it
    // under, and that its checkLoad asks for afterwards.
    PreloadProbe() : ModuleCofig("preload") {}
};

// Each test starts with the module registered but not loaded and with no models in the injector,
// so a test calls load() or enterThroughTheModule() itself. The state under test is static and
// outlives a fixture object, which is why SetUp and TearDown both put it back instead of relying
// on fresh members.
class CoreModuleTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        // The manager is emptied before the registration at the end of SetUp; the other way round
        // the reset would drop the module again.
        ModuleManager::reset();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        // The .invalid top-level domain is reserved and resolves nowhere, so a request that
        // slipped past the fake exchanges could not reach a server.
        address.serverUrl = "http://game.invalid/zone/GameServer";
        global::UrlConfig::storeWebAddress(address);
        // A static flag: left true by an earlier test, it would keep the picture announcement from
        // opening in the next one.
        ui::Wnd_Announcement::anounceFlag = false;
        view::ViewControl::reset();
        ui::TopTip::reset();
        http = std::make_unique<nettest::FakeExchanges>();
        // Registered only. StartInitGameSendsTheInitRequestWhileLoaded relies on this when it
        // raises its event first and expects nothing sent.
        ModuleManager::getInstance().registerModule<shell::CoreConfig>(shell::CoreConfig::NAME);
    }
    void TearDown() override {
        // As the game's clearing runs: the layers go before the models.
        ui::WindowManager::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        ModuleManager::getInstance().unLoadmodule(shell::CoreConfig::NAME);
        // Needed besides the unload, because an unload keeps the models. Without it the next test
        // would find the five already made, and ModelsAreMadeOnLoadAndKeptThroughAnUnload begins
        // by expecting none.
        shell::CoreConfig::clearModel();
        ModuleManager::reset();
        http.reset();
        net::installNetDisplay(nullptr);
        net::Communication::reset();
        ui::TopTip::reset();
        view::ViewControl::reset();
        view::GameClearHooks::reset();
        ui::Wnd_Announcement::anounceFlag = false;
        global::GameStatus::reset();
        lightmvc::Logger::setSink(nullptr);
        MainShellTest::TearDown();
    }
    void load() { ModuleManager::getInstance().loadmodule(shell::CoreConfig::NAME); }
    void unload() { ModuleManager::getInstance().unLoadmodule(shell::CoreConfig::NAME); }
    // Dispatches on the context's core dispatcher, the one the module's commands listen on, so a
    // test reaches them only by event type and sees whether they are mapped at that moment.
    void raise(const std::string& type) {
        core::CoreEvent event(type);
        Context::getInsance().coreDispatcher().dispatchEvent(event);
    }
    // The models of the registry, as the injector holds them.
    // The same models held weakly: a freed model's address may come back for
    // a new one, its expired handle never does.
    std::vector<std::weak_ptr<const void>> modelHandles() const {
        // The temporary shared pointers end with this statement and the vector keeps only weak
        // handles, so holding it across a refresh does not keep a model alive. The order matches
        // models(), and a missing model gives a handle that is expired from the start.
        auto& injector = Context::getInsance().inject();
        return {injector.getInstance<net::TimerModel>(), injector.getInstance<models::UserModel>(),
                injector.getInstance<models::NvpuModel>(), injector.getInstance<models::UserTreeModel>(),
                injector.getInstance<models::ItemModel>()};
    }
    // Raw addresses in a fixed order, null for a model the injector does not hold. Comparing two
    // such vectors tests identity, which is sound while the models stay alive; across a clearing
    // use modelHandles().
    std::vector<const void*> models() const {
        return {Context::getInjectInstance<net::TimerModel>(),
                Context::getInjectInstance<models::UserModel>(),
                Context::getInjectInstance<models::NvpuModel>(),
                Context::getInjectInstance<models::UserTreeModel>(),
                Context::getInjectInstance<models::ItemModel>()};
    }
    // The handlers of the requests sent so far.
    std::vector<std::string> sent() const {
        // Names come in sending order, and the index is the one that ioError, status and reply
        // take: the first request of a test is 0, its retry 1.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < http->size(); ++i) out.push_back(http->request(i).req);
        return out;
    }
    // How often the main music was asked to sound.
    static int bgPlays() {
        // A refused play counts as well as a granted one, since the tests ask how often the game
        // requested the music and not whether it was heard. The rfind with position 0 is a prefix
        // test: a log of "play bg x" and "refused bg" gives 2.
        int n = 0;
        for (const std::string& line : rt::SoundManager::getInstance().log())
            if (line.rfind("play bg ", 0) == 0 || line == "refused bg") ++n;
        return n;
    }
    // The main UI layer bound (the shell's layers rebuilt as after a battle).
    void rebuildLayers() {
        // The scene windows are cleared before the layers, as in TearDown, and buildStack then
        // makes a layer stack with a new main UI layer that has no mediator yet. Without that new
        // layer a further init-complete would try to bind the old one twice.
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        buildStack();
    }
    void enterThroughTheModule(const msg::UserS2C& player = shellPlayer()) {
        // The load comes first because it makes the models that the init reply fills.
        load();
        msg::VossaS2CProto reply;
        reply.user = player;
        initReplyOnly(player);
    }

    // Made anew in SetUp and released in TearDown before Communication is reset. sent() and the
    // failure calls read it, so it must not be null while a test runs.
    std::unique_ptr<nettest::FakeExchanges> http;
};

// Equal address vectors before and after the unload show that the same five objects are still
// held. The user data put in before the unload and found after the second load shows that loading
// does not reinitialise them either.
TEST_F(CoreModuleTest, ModelsAreMadeOnLoadAndKeptThroughAnUnload) {
    for (const void* model : models()) EXPECT_FALSE(model);
    load();
    const auto made = models();
    for (const void* model : made) EXPECT_TRUE(model);
    initReplyOnly(shellPlayer());
    ASSERT_TRUE(Context::getInjectInstance<models::UserModel>()->userVo);

    unload();
    EXPECT_EQ(models(), made);
    load();
    EXPECT_EQ(models(), made);
    EXPECT_TRUE(Context::getInjectInstance<models::UserModel>()->userVo);  // its state kept
}

// The first clearing acts on filled models and the second on an empty registry. The load that
// follows proves that clearing leaves the module able to make them again, and the empty userVo
// proves that these are not the old ones.
TEST_F(CoreModuleTest, ClearModelRemovesEveryModelAndIsHarmlessTwice) {
    load();
    initReplyOnly(shellPlayer());
    unload();
    shell::CoreConfig::clearModel();
    for (const void* model : models()) EXPECT_FALSE(model);
    shell::CoreConfig::clearModel();
    load();
    for (const void* model : models()) EXPECT_TRUE(model);
    // New models, not yet initialised.
    EXPECT_FALSE(Context::getInjectInstance<models::UserModel>()->userVo);
}

// The mediator error serves as a probe throughout: a second window or bind that throws shows a
// live mediator, one that does not throw shows that the earlier mediator is gone.
TEST_F(CoreModuleTest, AnUnloadDestroysABoundWindowsMediatorButKeepsTheShellsPair) {
    load();
    initReplyOnly(shellPlayer());
    auto first = ui::WindowManager::getWindowByClass<view::VipWindow>();
    first->open();
    // While its mediator lives, a second window of the class cannot bind.
    EXPECT_THROW(ui::WindowManager::getWindowByClass<view::VipWindow>()->open(),
                 lightmvc::MediatorNotRecycledError);
    // A normal close also releases the mediator, with the module still loaded: the open a few
    // lines below would throw otherwise.
    first->close();
    ui::WindowManager::closeAllWindow();

    first = ui::WindowManager::getWindowByClass<view::VipWindow>();
    first->open();
    // The first window is left open on purpose. With no close in between, only the unload can have
    // freed the class for the second window opened after the reload.
    unload();
    load();
    EXPECT_NO_THROW(ui::WindowManager::getWindowByClass<view::VipWindow>()->open());
    first->close();  // nothing more to unbind

    // The main UI layer's pair stays mapped while unloaded.
    ui::WindowManager::closeAllWindow();
    unload();
    // Binding works here although the module is unloaded, and home opens. The second bind throws
    // because the first one made a mediator, which it could do only if the pair was still mapped.
    bindShell();
    EXPECT_EQ(openScenes(), ui::WindowManager_New::DongfuSceneWindow);
    EXPECT_THROW(bindShell(), lightmvc::MediatorNotRecycledError);
}

// Covers the three states in turn: before the load and after the unload the event sends nothing,
// in between each event sends one request. The total therefore stays at 2 after the last raise.
TEST_F(CoreModuleTest, StartInitGameSendsTheInitRequestWhileLoaded) {
    raise(core::CoreEvent::StartInitGame);
    EXPECT_TRUE(sent().empty());
    load();
    raise(core::CoreEvent::StartInitGame);
    raise(core::CoreEvent::StartInitGame);  // mapped for every event
    EXPECT_EQ(sent(), (std::vector<std::string>{"GetUserInitHandler", "GetUserInitHandler"}));
    unload();
    raise(core::CoreEvent::StartInitGame);
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(CoreModuleTest, InitCompleteBindsTheShellEachTimeAndPlaysTheMusicOnce) {
    core::Music::changeYinyueSwitch(true);
    // The probe is loaded by hand so that the later checkLoad("preload") has something to lose;
    // its false then comes from the init-complete handling.
    ModuleManager::getInstance().registerModule<PreloadProbe>("preload");
    ModuleManager::getInstance().loadmodule("preload");
    enterThroughTheModule();
    // The login screen turns the refresh after the background off; the game turns it on.
    view::GameRefreshControl::freshSwitch = false;
    raise(core::CoreEvent::GameInitComplete);
    EXPECT_TRUE(view::GameRefreshControl::freshSwitch);
    EXPECT_EQ(openScenes(), ui::WindowManager_New::DongfuSceneWindow);
    EXPECT_FALSE(ModuleManager::getInstance().checkLoad("preload"));
    EXPECT_EQ(core::Music::curBackMusic, core::Music::MC_Background);

    // A return from a battle: new layers, the module loaded again.
    rebuildLayers();
    // The module is unloaded and loaded once more so that its event commands are mapped afresh,
    // while the models and the static flags carry over. That carried state is what keeps home
    // closed and the music count at 1 the second time.
    unload();
    load();
    raise(core::CoreEvent::GameInitComplete);
    // The test's own bind throws because the event has already bound the rebuilt layer. It is used
    // as a check and opens no scene, so the empty openScenes() below still speaks for the event
    // alone.
    EXPECT_THROW(bindShell(), lightmvc::MediatorNotRecycledError);  // bound again
    EXPECT_EQ(openScenes(), "");                                    // home opens only the first time
    EXPECT_EQ(bgPlays(), 1);
}

TEST_F(CoreModuleTest, ThePictureAnnouncementOpensOnceOnlyWithItsSwitchAndTheTutorialDone) {
    // The rows are switch, tutorial step, whether the window opens, and the flag afterwards. With
    // the switch on, step 1041 opens it and step 1001 does not, yet both set the flag; with the
    // switch off the flag stays false. So a player still in the tutorial uses up the one chance
    // without seeing the picture.
    struct Case {
        bool on;
        int step;
        bool opens;
        bool flag;
    } const cases[] = {{true, 1041, true, true}, {false, 1041, false, false}, {true, 1001, false, true}};
    for (const Case& c : cases) {
        // The framework has already run SetUp once, so each round first tears that state down and
        // then sets up anew; the last round is torn down by the framework. The pairs stay balanced
        // and no row inherits the flag or the models of the one before.
        TearDown();
        SetUp();
        // The switches are loaded after SetUp and before the game is entered, so they are in place
        // when init-complete is raised.
        loadSwitches(true, c.on);
        msg::UserS2C player = shellPlayer();
        player.step = c.step;
        enterThroughTheModule(player);
        raise(core::CoreEvent::GameInitComplete);
        frames(5);  // 0.17 s: not yet
        EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<ui::Wnd_TietuGonggao>());
        // Makes 15 frames in total, about 0.5 s at the rate where 5 frames are 0.17 s. The window
        // must therefore appear after the fifth frame and no later than the fifteenth.
        frames(10);
        EXPECT_EQ(bool(ui::WindowManager::getCurrentOpenedWindowByClass<ui::Wnd_TietuGonggao>()), c.opens)
            << c.on << " " << c.step;
        EXPECT_EQ(ui::Wnd_Announcement::anounceFlag, c.flag);

        // A second init-complete opens nothing more, also once the tutorial is over.
        ui::WindowManager::closeAllWindow();
        // For the row with step 1001 this removes the reason the window stayed shut the first
        // time, so only the flag can still hold it back.
        global::PlayerGuideManager::getInstance()._tutorialComplete = true;
        rebuildLayers();
        raise(core::CoreEvent::GameInitComplete);
        frames(15);
        EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<ui::Wnd_TietuGonggao>());
    }
}

TEST_F(CoreModuleTest, TheGameStartLoadsTheModuleAndAsksForThePlayer) {
    std::vector<std::string> infos;
    lightmvc::Logger::setSink([&infos](const lightmvc::LogEntry& e) {
        if (e.level == lightmvc::LogLevel::INFO) infos.push_back(e.text);
    });
    // Drops the registration SetUp made, so the module found loaded below was registered by the
    // start-up path itself and not by the fixture.
    ModuleManager::reset();
    shell::installStartupHooks();
    // Any value other than 30 would do: the final check can then tell that the start command
    // changed the rate.
    global::GlobalRef::setFrameRate(24);
    Context::getInsance().commandMap().map<login::PreloadEvent, login::GameStartupCommand>(
        login::PreloadEvent::GameStartup, true);
    login::PreloadEvent start(login::PreloadEvent::GameStartup);
    Context::getInsance().coreDispatcher().dispatchEvent(start);

    EXPECT_NE(std::find(infos.begin(), infos.end(), "开始进入游戏"), infos.end());
    EXPECT_EQ(global::GameStatus::status(), global::GameStatus::ST_GameOngoing);
    EXPECT_TRUE(ModuleManager::getInstance().checkLoad(shell::CoreConfig::NAME));
    EXPECT_TRUE(Context::getInjectInstance<models::UserModel>());
    // Compares the whole list, so a start that asked for the player twice would fail here.
    EXPECT_EQ(sent(), (std::vector<std::string>{"GetUserInitHandler"}));
    EXPECT_EQ(global::GlobalRef::frameRate(), 30);
}

// The module is not loaded in this test; the requests go out straight from the emitter. Indexes
// follow the sending order: 0 is the init request, 1 its retry, 2 the unrelated request. Each of
// the three failures records one shown code, hence 1 after the first and 3 at the end.
TEST_F(CoreModuleTest, AFailedInitRequestOffersARetryOtherFailuresThePlainAlert) {
    view::NetDisplay::install();
    auto top = std::make_shared<rt::Sprite>();
    // The tip is shown inside a layer, so it gets a sprite that is on the stage; its buttons are
    // tapped below.
    runtime->stage().addChild(top);
    ui::TopTip::getInstance().setLayer(top);

    net::C2SEmitter::startInitGame();
    http->ioError(0);
    auto& tip = ui::TopTip::getInstance();
    ASSERT_TRUE(tip.hasShow());
    EXPECT_EQ(tip.descField()->text(), "网络错误，请稍后再试");
    EXPECT_EQ(view::ViewControl::shownCodes().size(), 1u);
    // The confirm button both closes the dialog and sends the init request again, which is the
    // second entry in sent().
    tap(*tip.okButton());
    EXPECT_FALSE(tip.hasShow());
    EXPECT_EQ(sent(), (std::vector<std::string>{"GetUserInitHandler", "GetUserInitHandler"}));

    // The retried request fails again: the dialog comes back.
    http->status(1, 500);
    EXPECT_TRUE(tip.hasShow());
    // Closed by hand without a retry. Otherwise the next hasShow() would be true from the old
    // dialog and say nothing about the new failure.
    tip.hideExitTip();

    // Any other request gets the plain network alert: both buttons only close it.
    net::C2SEmitter::harverstYaoqianshu();
    http->ioError(2);
    ASSERT_TRUE(tip.hasShow());
    EXPECT_EQ(tip.descField()->text(), "网络错误，请稍后再试");
    EXPECT_TRUE(tip.cancelButton()->isEnabled());
    tap(*tip.cancelButton());
    EXPECT_FALSE(tip.hasShow());
    // Still 3 after the cancel: the two init requests and this one, so closing the plain alert
    // resends nothing.
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(view::ViewControl::shownCodes().size(), 3u);
}

TEST_F(CoreModuleTest, TheGameClearedLeavesNoModelNoWindowAndAnEmptyStoreTwice) {
    shell::installGameClearing();
    global::GlobalRef::root = runtime->stagePtr();
    load();
    initReplyOnly(shellPlayer());
    bindShell();
    ui::WindowManager::getWindowByClass<view::VipWindow>()->open();
    ASSERT_TRUE(gamevo::GameVOManager::getInstance().hasContent());
    // Set to false so that the true expected at the end can come only from the clearing.
    view::MDI_UiLayer::isInit = false;

    // The second round clears a game that is already cleared: no models, no windows, module
    // unloaded. It must end in the same state as the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        view::Util::clearGame();
        for (const void* model : models()) EXPECT_FALSE(model);
        EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
        EXPECT_FALSE(ModuleManager::getInstance().checkLoad(shell::CoreConfig::NAME));
        EXPECT_FALSE(gamevo::GameVOManager::getInstance().hasContent());
        // The clearing does not leave the controller bare: a UI layer exists afterwards and hangs
        // on the stage, with no scene opened in it.
        ASSERT_TRUE(ui::LayerController::instance().uiLayer());
        EXPECT_EQ(ui::LayerController::instance().uiLayer()->parent(), &runtime->stage());
        EXPECT_EQ(openScenes(), "");
    }
    view::Util::clearTopTip();
    EXPECT_TRUE(view::MDI_UiLayer::isInit);  // the shell opens home at its next bind
    // The root is a global handle to this test's stage and is released before the runtime goes.
    global::GlobalRef::root.reset();
}

TEST_F(CoreModuleTest, ARefreshLoadsTheModuleAgainAndAsksForThePlayerBehindItsView) {
    shell::installGameClearing();
    view::NetDisplay::install();
    global::GlobalRef::root = runtime->stagePtr();
    auto top = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(top);
    // The refresh view and the tip use the same sprite. It has no children before the refresh, so
    // the single child found afterwards is the refresh view.
    global::GlobalRef::topLayer = top;
    ui::TopTip::getInstance().setLayer(top);
    load();
    initReplyOnly(shellPlayer());
    // Taken as weak handles before the refresh, since addresses alone could not tell a reused
    // block from a surviving model.
    const auto before = modelHandles();

    view::GameRefreshControl::refresh();
    EXPECT_TRUE(ModuleManager::getInstance().checkLoad(shell::CoreConfig::NAME));
    const auto after = modelHandles();
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(before[i].expired());  // the old models are gone
        EXPECT_FALSE(after[i].expired());  // and new ones took their place
    }
    // initReplyOnly sends no request of its own, so this one entry belongs to the refresh.
    EXPECT_EQ(sent(), (std::vector<std::string>{"GetUserInitHandler"}));
    // Fatal on purpose, because the next line takes child 0.
    ASSERT_EQ(top->numChildren(), 1);
    auto view = std::dynamic_pointer_cast<view::RefreshView>(top->getChildAt(0));
    ASSERT_TRUE(view);

    // The reply: the store fills, the shell binds again, and the view goes
    // once its 3 s have run.
    msg::VossaS2CProto reply = nettest::replyOf("GetUserInitHandler", 1);
    reply.user = shellPlayer();
    http->reply(0, reply);
    EXPECT_TRUE(view->messageComplete());
    EXPECT_TRUE(Context::getInjectInstance<models::UserModel>()->userVo);
    // The bound of 100 steps of 50 ms is 5 s, well past the 3 s the view needs (60 steps). A view
    // that did not go away would fail the check below and not hang the test.
    for (int i = 0; i < 100 && !view->destroyed(); ++i) {
        runtime->advance(50);
        runtime->frame();
    }
    EXPECT_TRUE(view->destroyed());
    EXPECT_EQ(top->numChildren(), 0);
    // The error display was hooked again by the start command.
    net::S2CHanlder::instance().serverRestart_SN.dispatch();
    EXPECT_TRUE(ui::TopTip::getInstance().hasShow());
    ui::TopTip::getInstance().hideExitTip();
    view::GameRefreshControl::reset();
    global::GlobalRef::topLayer.reset();
    global::GlobalRef::root.reset();
}

}  // namespace
