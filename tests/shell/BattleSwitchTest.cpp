// The switch into a battle and back, on the core module with the dev data:
// each mode's request goes out through the transport, the devserver's game
// server answers it with its scripted record, the mode's model asks for the
// battle, and the switch tears the screens down, plays the stage's stories,
// starts the battle and returns to the mode's scene and windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleRoot.h"
#include "battle/BattleSwitchQuery.h"
#include "battle/SceneFightProxy.h"
#include "core/AnimateManager.h"
#include "core/CoreEvent.h"
#include "core/CoreSwitchEvent.h"
#include "core/Music.h"
#include "core/TimerManager.h"
#include "devserver/GameServer.h"
#include "gamevo/GameVOManager.h"
#include "global/FlowTextService.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "models/BossModel.h"
#include "models/CopyData.h"
#include "models/LeitaiModel.h"
#include "models/MaoxianModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/ErrorCode.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "proto/Codec.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "shell/CoreConfig.h"
#include "shell/StartupHooks.h"
#include "shell/SwitchSceneController.h"
#include "story/StoryManager.h"
#include "story/StoryView.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/Flowtext.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TAbDebug.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/_LayerBase.h"
#include "ui/support/UiFixture.h"
#include "util/GameSession.h"
#include "util/SwitchManager.h"
#include "view/boss/BossWindows.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/GameClearHooks.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "view/leitai/LeitaiResultLinks.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/monvta/MonvtaWindow.h"
#include "view/qiyu/CampaignWindows.h"
#include "view/qiyu/ShengliWindow.h"
#include "view/qiyu/ShibaiWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/XmlTableSource.h"

namespace {

namespace fs = std::filesystem;
using shell::SwitchSceneController;
using story::StoryManager;
using WM = ui::WindowManager;

// Loads each .xml file of one folder as a table named after the file without its extension. It
// does not descend into subfolders, so the caller names each folder itself; a missing folder
// throws.
void parseFolder(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        xmldata::XmlTableSource source(bytes.str());
        xmldata::XMLDataManager::parseXml(source, entry.path().stem().string());
    }
}

// Joins the client to the devserver's game server inside one process. Requests collect in http,
// serve() passes them to game and hands the answers back, and frames() lets time pass, so nothing
// happens until a test asks for it. Most of the state lies in singletons, which is why both SetUp
// and TearDown reset them. The two are public because the table tests call them between cases.
class BattleSwitchTest : public UiTest {
public:
    // The order matters: the tables and singletons are reset first, then the stage, root and
    // layers are built, then the scenes, windows and the battle switch are installed on top. An
    // install placed before its reset would be wiped again.
    void SetUp() override {
        UiTest::SetUp();
        xmldata::XMLDataManager::reset();
        const fs::path dir = fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
        parseFolder(dir);
        parseFolder(dir / "huodong");
        // Installed after both folders are parsed, so that the tables are complete by then.
        xmldata::XMLDataTableReader::install();
        // The sink holds a pointer to this fixture, so TearDown must take it out again before the
        // fixture goes away.
        lightmvc::Logger::setSink([this](const lightmvc::LogEntry& e) { logs.push_back(e.text); });
        flows = std::make_shared<global::FlowTextRecorder>();
        global::FlowTextService::install(flows);
        lightmvc::ModuleManager::reset();
        net::Communication::reset();
        net::C2SEmitter::reset();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        // A host under the reserved .invalid domain can never resolve, so a request that slipped
        // past the fake transport could not reach a real server.
        address.serverUrl = "http://game.invalid/zone/GameServer";
        global::UrlConfig::storeWebAddress(address);
        global::KWBaseData::reset();
        global::KWBaseData::userId = "10001";
        global::PlayerGuideManager::reset();
        global::GameStatus::reset();
        util::SwitchManager::reset();
        view::WindowLinks::reset();
        view::LeitaiResultLinks::reset();
        view::GameClearHooks::reset();
        StoryManager::resetInstance();
        battle::BattleManager::resetInstance();
        SwitchSceneController::resetInstance();
        core::TimerManager::reset();

        // The root must be on the stage and known to the globals before the display stack is built
        // into it.
        root = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        global::GlobalRef::root = root;
        global::GlobalRef::setStage(runtime->stage());
        util::GameSession::reset();
        util::GameSession::instance().setStageAndRoot(runtime->stage(), root);
        util::GameSession::instance().startTick();
        ui::initDisplayStack(*root);
        core::TimerManager::init();

        shell::registerMainScenes();
        view::installQiyuWindows();
        view::installMonvtaWindows();
        view::installBossWindows();
        shell::installBattleSwitch();
        view::MDI_UiLayer::isInit = true;

        // served counts positions in this list of requests, so the two always start over together.
        http = std::make_unique<nettest::FakeExchanges>();
        served = 0;
        // Cleared after the installs, so a test sees only the lines logged by its own actions.
        logs.clear();
        game = std::make_unique<devserver::GameServer>();
        game->setTimeStart(1600000000000);
        // A fixed clock, so the server's answers do not depend on when the test runs.
        game->setClock([] { return std::uint64_t{1700000000000}; });
    }
    // Goes from the outside in: the battle is left first, while the layers, the module and the
    // transport still exist; then windows and layers go, then the module, then the transport and
    // the remaining singletons. The base fixture comes last, since it owns the runtime that the
    // display objects were put on.
    void TearDown() override {
        SwitchSceneController::getInstance().leaveBattleCleared();
        battle::BattleManager::resetInstance();
        WM::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        lightmvc::ModuleManager::getInstance().unLoadmodule(shell::CoreConfig::NAME);
        shell::CoreConfig::clearModel();
        lightmvc::ModuleManager::reset();
        http.reset();
        net::Communication::reset();
        StoryManager::resetInstance();
        SwitchSceneController::resetInstance();
        // Both hooks are global functions set by the switch; clearing them keeps a later test from
        // calling into a controller that has been reset.
        battle::installEnterFlash(nullptr);
        battle::installCouldShowBaoyifu(nullptr);
        view::LeitaiResultLinks::reset();
        view::GameClearHooks::reset();
        view::WindowLinks::reset();
        core::TimerManager::reset();
        util::GameSession::reset();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        global::GameStatus::reset();
        global::KWBaseData::reset();
        util::SwitchManager::reset();
        lightmvc::Logger::setSink(nullptr);
        xmldata::XMLDataManager::reset();
        UiTest::TearDown();
    }

    // The core module loaded and the devserver's player entered, as after login.
    void enterGame(const std::function<void(devserver::PlayerState&)>& edit = {}) {
        // Edited before the module starts, so that the very first answers already carry the
        // changed player.
        if (edit) game->editPlayer(edit);
        auto& modules = lightmvc::ModuleManager::getInstance();
        modules.registerModule<shell::CoreConfig>(shell::CoreConfig::NAME);
        modules.loadmodule(shell::CoreConfig::NAME);
        core::CoreEvent start(core::CoreEvent::StartInitGame);
        // Starting the game sends the first requests; serve() answers them, and the two frames let
        // the main scene come up.
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
        serve();
        frames(2);
    }
    // Answers every request sent since the last call by the game server.
    void serve() {
        // The size is read again at each pass, because an answer can make the client send another
        // request. Such follow-ups land at the end of the list and are answered in the same call,
        // so on return nothing is left waiting.
        for (; served < http->size(); ++served) {
            // The fake transport keeps the decoded request, so it is encoded again: the game
            // server receives bytes, as it would over the network.
            const proto::Bytes body = proto::encode(http->request(served));
            const devserver::BinaryReply answer = game->handle(std::string(body.begin(), body.end()));
            http->complete(served, std::vector<std::uint8_t>(answer.body.begin(), answer.body.end()));
        }
    }
    // The handlers of the requests sent so far.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < http->size(); ++i) out.push_back(http->request(i).req);
        return out;
    }
    int sentCount(const std::string& handler) const {
        // The comparison adds 1 for an exact match of the handler's name and 0 otherwise.
        int n = 0;
        for (const auto& h : sent()) n += h == handler;
        return n;
    }
    // "won", "lost" or a named script.
    void outcome(const std::string& script) {
        // A named script leaves battleWon as it is, and "won" or "lost" leave battleScript alone.
        // Call it after SetUp, which makes a new game server, and before the battle request is
        // served.
        game->editPlayer([&](devserver::PlayerState& p) {
            if (script == "won" || script == "lost")
                p.battleWon = script == "won";
            else
                p.battleScript = script;
        });
    }
    // The request answered, then the 0.1 s until the switch enters.
    void fight(const std::function<void()>& request) {
        // A frame is about 0.033 s, so four frames are about 0.133 s and pass the delay; two would
        // stop at 0.067 s.
        request();
        serve();
        frames(4);
    }
    // The battle screen's return (its end and its skip both call it).
    void leave() {
        // Calls the hook that the switch installed. Requests sent while leaving are answered at
        // once, and the frames let the scene and its windows open.
        battle::enterFlash();
        serve();
        frames(2);
    }
    SwitchSceneController& sw() { return SwitchSceneController::getInstance(); }
    bool inBattle() const { return global::GameStatus::isInBattle; }
    bool sceneOpen(const std::string& name) {
        return ui::WindowManager_New::getInstance().getWindowLabel(name);
    }
    template <class W>
    bool windowOpen() {
        return WM::getCurrentOpenedWindowByClass<W>() != nullptr;
    }
    // Clicks the centre of the story's skip button through real pointer events. A story must be
    // up, as the view is used without a check. The bounds are copied before the click, since the
    // click may take the view away.
    void skipStory() {
        const auto& button = StoryManager::instance().view()->skipButton()->container();
        const rt::Rectangle b = button->getBounds(&runtime->stage());
        runtime->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        // Press and release fall into separate frames, as they would for a player.
        frames(1);
        runtime->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        // Skipping can send the request that marks the story as seen; it is answered here, before
        // the last frame.
        serve();
        frames(1);
    }
    bool storyUp() const { return StoryManager::instance().view() != nullptr; }
    // The floating text on the rebuilt layers, or "".
    static std::string floatingText() {
        const auto& layer = ui::LayerController::instance().floatLayer();
        // The layers are gone during a battle, so an absent layer or scene counts as no text.
        if (!layer || !layer->scene()) return {};
        for (const auto& child : layer->scene()->children())
            if (auto tip = std::dynamic_pointer_cast<ui::Flowtext>(child)) return tip->label()->text();
        return {};
    }

    std::shared_ptr<rt::Sprite> root;
    std::unique_ptr<nettest::FakeExchanges> http;
    std::unique_ptr<devserver::GameServer> game;
    // Index of the first request not answered yet; everything below it has had its reply.
    std::size_t served = 0;
    std::vector<std::string> logs;
    std::shared_ptr<global::FlowTextRecorder> flows;
};

// Follows one battle from request to return and sorts the state into three kinds: what the switch
// removes (layers, windows, timers, animations), what survives it (models, the player's store),
// and what is built anew afterwards (the main interface).
TEST_F(BattleSwitchTest, EnteringTearsTheScreensDownAndKeepsTheModelsAndTheStore) {
    enterGame();
    ASSERT_TRUE(sceneOpen(ui::WindowManager_New::DongfuSceneWindow));
    // Kept as a plain pointer for its identity: if the same address is injected during and after
    // the battle, the model was not rebuilt.
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    ASSERT_NE(user, nullptr);
    net::C2SEmitter::copyFight(1003);
    serve();
    frames(2);  // 0.067 s: not yet
    EXPECT_FALSE(inBattle());
    // During the delay the main screens must still stand; tearing them down belongs to the moment
    // of entering.
    EXPECT_NE(ui::LayerController::instance().uiLayer(), nullptr);
    frames(2);
    EXPECT_TRUE(inBattle());
    EXPECT_EQ(sw().battleType, "map");
    EXPECT_EQ(ui::LayerController::instance().uiLayer(), nullptr);
    EXPECT_EQ(ui::LayerController::instance().windowLayer(), nullptr);
    EXPECT_FALSE(WM::hasWindowOpen());
    EXPECT_FALSE(sceneOpen(ui::WindowManager_New::DongfuSceneWindow));
    EXPECT_EQ(lightmvc::Context::getInjectInstance<view::MDI_UiLayer>(), nullptr);
    // A timer or animation left running would call into screens that no longer exist.
    EXPECT_EQ(core::TimerManager::count(), 0u);
    EXPECT_EQ(core::AnimateManager::activeCount() + core::AnimateManager::waitingCount(), 0u);
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::UserModel>(), user);
    EXPECT_TRUE(gamevo::GameVOManager::getInstance().user());
    // The loading clip went once the battle built its screen.
    EXPECT_EQ(sw().waitDisplay(), nullptr);
    ASSERT_TRUE(battle::BattleManager::instance().sceneFight());
    EXPECT_EQ(core::Music::curBackMusic, core::Music::BattleBackground);

    leave();
    EXPECT_FALSE(inBattle());
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::UserModel>(), user);
    EXPECT_NE(lightmvc::Context::getInjectInstance<view::MDI_UiLayer>(), nullptr);
    EXPECT_EQ(core::Music::curBackMusic, core::Music::MC_Background);
    EXPECT_FALSE(battle::BattleManager::instance().battleRoot());
}

// One table for all battle modes. Each row names the outcome, the request that starts the battle,
// the scene expected afterwards and a check of the windows, so a new mode needs only a new row.
TEST_F(BattleSwitchTest, EachModeReturnsToItsSceneWithItsWindows) {
    // request runs only after enterGame(), so it may use the injected models. check gets the
    // fixture as an argument, because the rows are built without capturing anything.
    struct Case {
        std::string name;
        std::string script;
        std::function<void()> request;
        std::string scene;
        std::function<void(BattleSwitchTest&)> check;
    };
    using Scenes = ui::WindowManager_New;
    const std::vector<Case> cases = {
        {"stage won", "won", [] { net::C2SEmitter::copyFight(1003); }, Scenes::QiyuSceneWindow,
         [](BattleSwitchTest& t) {
             auto win = WM::getCurrentOpenedWindowByClass<view::ShengliWindow>();
             ASSERT_TRUE(win);
             ASSERT_TRUE(win->copyData());
             EXPECT_EQ(win->copyData()->xid(), 1003);
             EXPECT_FALSE(t.windowOpen<view::ShibaiWindow>());
         }},
        {"stage lost", "lost", [] { net::C2SEmitter::copyFight(1003); }, Scenes::QiyuSceneWindow,
         [](BattleSwitchTest& t) {
             EXPECT_TRUE(t.windowOpen<view::ShibaiWindow>());
             EXPECT_FALSE(t.windowOpen<view::ShengliWindow>());
         }},
        {"arena won", "won",
         [] {
             // The window that normally starts a challenge is not open here, so the rank it would
             // remember is set by hand.
             lightmvc::Context::getInjectInstance<models::LeitaiModel>()->setCacheRank(5);
             net::C2SEmitter::TiaozhanLeitai(20002, 5, 0);
         },
         Scenes::LeitaiSceneWindow,
         [](BattleSwitchTest&) {
             auto win = WM::getCurrentOpenedWindowByClass<view::LeitaiShengliWindow>();
             ASSERT_TRUE(win);
             // as() gives a pointer to the held shared_ptr, or null for another type, so both the
             // pointer and what it points to are tested.
             const auto* row = win->_params.as<std::shared_ptr<const xmldata::Node_rank>>();
             ASSERT_TRUE(row && *row);
             EXPECT_GE((*row)->id, 5);
         }},
        {"arena lost", "lost", [] { net::C2SEmitter::TiaozhanLeitai(20002, 5, 0); },
         Scenes::LeitaiSceneWindow,
         [](BattleSwitchTest& t) { EXPECT_TRUE(t.windowOpen<view::LeitaiShibaiWindow>()); }},
        {"plunder", "won", [] { net::C2SEmitter::lueduoPerson(20002, 3001, 1); }, Scenes::DongfuSceneWindow,
         [](BattleSwitchTest&) {
             auto win = WM::getCurrentOpenedWindowByClass<view::LeitaiShengliWindow>();
             ASSERT_TRUE(win);
             // The arena's victory window serves several modes; the kind of parameters tells them
             // apart. Plunder passes an object, where the arena passes a table row.
             EXPECT_TRUE(win->_params.isObject());
         }},
        {"adventure", "won",
         [] {
             // The two values are what the adventure's windows would have left behind; the return
             // uses them to find the stage again, and 7 comes back below as "bid".
             auto* adventure = lightmvc::Context::getInjectInstance<models::MaoxianModel>();
             adventure->cacheChallengeGuadiId = 103;
             adventure->lastShowBid = 7;
             // The adventure's replies count once its progress is built.
             adventure->initGuanka();
             net::C2SEmitter::challengeGuandi(103);
         },
         Scenes::QiyuSceneWindow,
         [](BattleSwitchTest&) {
             // Two windows are expected together: the stage the player came from and the result of
             // the fight.
             auto stage = WM::getCurrentOpenedWindowByClass<view::Maoxian2Window>();
             ASSERT_TRUE(stage);
             EXPECT_EQ(*stage->_params.get<std::int32_t>("bid"), 7);
             EXPECT_EQ(*stage->_params.get<int>("zid"), 1);
             auto win = WM::getCurrentOpenedWindowByClass<view::LeitaiShengliWindow>();
             ASSERT_TRUE(win);
             EXPECT_TRUE(win->_params.as<std::shared_ptr<const xmldata::Node_copy_maoxian>>());
         }},
        {"boss", "lost",
         [] {
             // The remembered id must return as "bossXid", so that the boss window opens on the
             // boss just fought.
             lightmvc::Context::getInjectInstance<models::BossModel>()->cacheXid = 1;
             net::C2SEmitter::tiaozhanBoss(1);
         },
         Scenes::DongfuSceneWindow,
         [](BattleSwitchTest& t) {
             auto boss = WM::getCurrentOpenedWindowByClass<view::BossWindow>();
             ASSERT_TRUE(boss);
             EXPECT_EQ(*boss->_params.get<std::int32_t>("bossXid"), 1);
             EXPECT_TRUE(*boss->_params.get<bool>("openAtk"));
             // A boss fight goes back to the boss window itself and shows neither result window,
             // although this record is lost.
             EXPECT_FALSE(t.windowOpen<view::LeitaiShengliWindow>());
             EXPECT_FALSE(t.windowOpen<view::LeitaiShibaiWindow>());
         }},
        // The tower's state decides: this record is lost, the floor is won.
        {"tower", "won", [] { net::C2SEmitter::monvtaTiaozhan(1); }, Scenes::QiyuSceneWindow,
         [](BattleSwitchTest& t) {
             EXPECT_TRUE(t.windowOpen<view::MonvtaWindow>());
             auto win = WM::getCurrentOpenedWindowByClass<view::LeitaiShengliWindow>();
             ASSERT_TRUE(win);
             EXPECT_TRUE(win->_params.as<std::shared_ptr<const xmldata::Node_monvta>>());
         }},
        {"mine expel", "won", [] { net::C2SEmitter::occupyKuang(1, 1); }, Scenes::DongfuSceneWindow,
         [](BattleSwitchTest& t) {
             // Expelling ends with both mine windows and a floating text instead of a result
             // window; the plunder row below expects a reward window.
             EXPECT_TRUE(t.windowOpen<view::JinkuangRukouWindow>());
             EXPECT_TRUE(t.windowOpen<view::JinkuangWindow>());
             EXPECT_FALSE(t.windowOpen<view::LeitaiShengliWindow>());
             EXPECT_EQ(t.floatingText(), "驱赶成功");
         }},
        {"mine plunder", "won", [] { net::C2SEmitter::lveduoKuang(1, 1); }, Scenes::DongfuSceneWindow,
         [](BattleSwitchTest& t) {
             EXPECT_TRUE(t.windowOpen<view::JinkuangWindow>());
             EXPECT_TRUE(t.windowOpen<view::CommonRewardWindow>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a complete restart. The first TearDown matches the SetUp that the
        // framework ran before the test, and the last SetUp is matched by the framework's own
        // TearDown, so the calls stay paired.
        TearDown();
        SetUp();
        outcome(c.script);
        // At the arena's level, so that its scene opens; the bosses open at any time of day.
        enterGame([](devserver::PlayerState& p) {
            p.user.userLevel = 20;
            p.bossWindows.clear();
            // The opponent the arena's challenges name, at the rank they send.
            p.opponents = {{20002, 5}};
        });
        // A scene the table does not name, left open before the battle.
        ui::WindowManager_New::getInstance().openWindow(Scenes::JishiSceneWindow);
        fight(c.request);
        // Fatal, because leaving a battle that never began would make the checks below
        // meaningless; it also ends the remaining cases.
        ASSERT_TRUE(inBattle());
        leave();
        EXPECT_FALSE(inBattle());
        EXPECT_TRUE(sceneOpen(c.scene));
        EXPECT_FALSE(sceneOpen(Scenes::JishiSceneWindow));
        // A fatal assertion inside a check returns only from that check, so the loop goes on with
        // the next case.
        c.check(*this);
    }
}

// A story is due when the stage lies above the player's seen mark. Stage 1010 with mark 1008 plays
// both its stories, while with mark 1010 it plays none. An end story also plays after a lost
// battle, as the row for 1009 shows.
TEST_F(BattleSwitchTest, StoriesPlayWhenDueAndTheSeenRequestGoesOnce) {
    struct Case {
        int stage;
        int seenMark;
        std::string script;
        bool startStory;
        bool endStory;
    };
    for (const Case& c : {Case{1002, 1000, "won", true, false}, Case{1009, 1008, "won", false, true},
                          Case{1009, 1008, "lost", false, true}, Case{1010, 1008, "won", true, true},
                          Case{1010, 1010, "won", false, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " seen " + std::to_string(c.seenMark) + " " +
                     c.script);
        TearDown();
        SetUp();
        outcome(c.script);
        // The mark goes in before the login, so the client learns it from the server's answer.
        enterGame([&](devserver::PlayerState& p) { p.extrdata.copy = c.seenMark; });
        fight([&] { net::C2SEmitter::copyFight(c.stage); });
        ASSERT_TRUE(inBattle());
        if (c.startStory) {
            // Over the loading clip, no battle yet.
            ASSERT_TRUE(storyUp());
            ASSERT_TRUE(sw().waitDisplay());
            // Both are children of root, and a higher index is drawn later, so the story covers
            // the loading clip.
            EXPECT_GT(root->getChildIndex(*StoryManager::instance().view()->display()),
                      root->getChildIndex(*sw().waitDisplay()));
            EXPECT_FALSE(battle::BattleManager::instance().battleRoot());
            skipStory();
            EXPECT_TRUE(battle::BattleManager::instance().sceneFight());
            // The seen request goes out with the last story of the visit. Stage 1002 has only a
            // start story and sends it now; 1010 still has an end story to come, so nothing may be
            // sent yet.
            EXPECT_EQ(sentCount("CopyStoryHandler"), c.endStory ? 0 : 1);
        } else {
            EXPECT_FALSE(storyUp());
            EXPECT_TRUE(battle::BattleManager::instance().sceneFight());
        }
        leave();
        if (c.endStory) {
            // Over the new, empty layers; nothing of the main shell yet.
            ASSERT_TRUE(storyUp());
            // The battle counts as running until the end story is over, which holds back the main
            // interface and the result window.
            EXPECT_TRUE(inBattle());
            EXPECT_NE(ui::LayerController::instance().uiLayer(), nullptr);
            EXPECT_EQ(lightmvc::Context::getInjectInstance<view::MDI_UiLayer>(), nullptr);
            EXPECT_FALSE(WM::hasWindowOpen());
            EXPECT_EQ(sentCount("CopyStoryHandler"), 0);
            skipStory();
        }
        EXPECT_FALSE(storyUp());
        EXPECT_FALSE(inBattle());
        // One request for a visit with any story, even with two of them, and none for a visit
        // without.
        EXPECT_EQ(sentCount("CopyStoryHandler"), c.startStory || c.endStory ? 1 : 0);
        EXPECT_TRUE(sceneOpen(ui::WindowManager_New::QiyuSceneWindow));
        EXPECT_TRUE(c.script == "won" ? windowOpen<view::ShengliWindow>() : windowOpen<view::ShibaiWindow>());
    }
}

// The first row meets every condition; the others each lack something: a win, an unseen stage, a
// start story, or any story at all. The switch is then turned off within each case.
TEST_F(BattleSwitchTest, TheClothesBurstNeedsAStartStoryAWinAnUnseenStageAClothRowAndTheSwitch) {
    struct Case {
        int stage;
        int seenMark;
        std::string script;
        bool needs;
    };
    // 1010 has both stories and a cloth row; 1009 only an end story; 1005 a
    // cloth row and no story.
    for (const Case& c :
         {Case{1010, 1008, "won", true}, Case{1010, 1008, "lost", false}, Case{1010, 1010, "won", false},
          Case{1009, 1008, "won", false}, Case{1005, 1000, "won", false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " " + c.script);
        TearDown();
        SetUp();
        outcome(c.script);
        enterGame([&](devserver::PlayerState& p) { p.extrdata.copy = c.seenMark; });
        fight([&] { net::C2SEmitter::copyFight(c.stage); });
        // Read while the battle is still on, since the decision is made on entering.
        EXPECT_EQ(sw().needShowBoayi, c.needs);
        EXPECT_EQ(battle::couldShowBaoyifu(), c.needs);  // the switch is on in the dev data
        // The query looks at the switch at each call, so turning it off changes the answer at
        // once, even in the row that needs the burst. The restart before the next case undoes
        // this.
        util::SwitchManager::getInstance().Switch_Baoyifu = false;
        EXPECT_FALSE(battle::couldShowBaoyifu());
    }
}

// Plays the same stage twice, once to its natural end and once by the skip button, and compares
// which windows and scene come up. The first run's results are kept in local values, as the
// restart between the runs clears everything else.
TEST_F(BattleSwitchTest, TheSkipButtonOpensTheSameWindowsAsTheEnd) {
    // To the end of the replay.
    enterGame();
    fight([] { net::C2SEmitter::copyFight(1003); });
    // Up to 6000 rounds of 10 frames, about 2000 s of game time. The limit turns a replay that
    // never ends into a failed assertion instead of a hanging test.
    for (int i = 0; i < 6000 && inBattle(); ++i) {
        frames(10);
        serve();
    }
    ASSERT_FALSE(inBattle());
    const bool endWin = windowOpen<view::ShengliWindow>();
    const bool endQiyu = sceneOpen(ui::WindowManager_New::QiyuSceneWindow);

    // The skip button, as soon as it shows.
    TearDown();
    SetUp();
    enterGame();
    fight([] { net::C2SEmitter::copyFight(1003); });
    const auto screen = battle::BattleManager::instance().sceneFight();
    ASSERT_TRUE(screen);
    // The button may not exist yet or may still be hidden, so both are tested at each frame, for
    // at most 600 frames or about 20 s of game time.
    for (int i = 0; i < 600 && !(screen->skipButton() && screen->skipButton()->visible()); ++i) frames(1);
    ASSERT_TRUE(screen->skipButton() && screen->skipButton()->visible());
    const rt::Rectangle b = screen->skipButton()->container()->getBounds(&runtime->stage());
    runtime->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    frames(1);
    runtime->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    frames(2);
    serve();
    EXPECT_FALSE(inBattle());
    EXPECT_EQ(windowOpen<view::ShengliWindow>(), endWin);
    EXPECT_EQ(sceneOpen(ui::WindowManager_New::QiyuSceneWindow), endQiyu);
    // Without this, the comparison above would also pass if neither run opened the victory window.
    EXPECT_TRUE(endWin);
}

// The record is checked before anything is torn down, so after a refusal the player still stands
// in the same scene with the main interface intact.
TEST_F(BattleSwitchTest, ARefusedRecordTearsNothingDownAndShowsTheDataError) {
    outcome("refused_no_rounds");
    enterGame();
    std::vector<std::int32_t> errors;
    // Added after the login, so only errors raised by the battle request are collected.
    net::S2CHanlder::instance().serverDataError_SN.add([&](std::int32_t code) { errors.push_back(code); });
    fight([] { net::C2SEmitter::copyFight(1003); });
    EXPECT_FALSE(inBattle());
    EXPECT_FALSE(storyUp());
    EXPECT_EQ(sw().waitDisplay(), nullptr);
    EXPECT_NE(ui::LayerController::instance().uiLayer(), nullptr);
    EXPECT_TRUE(sceneOpen(ui::WindowManager_New::DongfuSceneWindow));
    EXPECT_NE(lightmvc::Context::getInjectInstance<view::MDI_UiLayer>(), nullptr);
    EXPECT_FALSE(battle::BattleManager::instance().battleRoot());
    // Compares the whole list, so a second report of the same error would fail as well.
    EXPECT_EQ(errors, std::vector<std::int32_t>{net::ErrorCode::NET_ERROR});
    // The log must say that the record was refused, since the error code alone does not tell why.
    bool logged = false;
    for (const auto& line : logs) logged = logged || line.find("refused") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The battle request must not depend on the core module being loaded, and loading the module again
// must not register its command a second time.
TEST_F(BattleSwitchTest, TheBattleRequestRunsWhileTheModuleIsUnloaded) {
    enterGame();
    lightmvc::ModuleManager::getInstance().unLoadmodule(shell::CoreConfig::NAME);
    net::C2SEmitter::copyFight(1003);
    serve();
    frames(4);
    EXPECT_TRUE(inBattle());
    leave();
    // Loaded again: one event runs the command once.
    int entries = 0;
    // Counts finished battle entries; a command registered twice would bring this to 2 for a
    // single request.
    battle::BattleManager::instance().battleInitCompleteSN.add([&] { ++entries; });
    fight([] { net::C2SEmitter::copyFight(1003); });
    EXPECT_EQ(entries, 1);
}

// Clears the game at an awkward moment: the battle has been entered, but its start story is still
// up and the battle's own screen does not exist. The story, the loading clip and the battle flag
// must all go, and empty layers must be in place afterwards.
TEST_F(BattleSwitchTest, ClearingTheGameMidBattleLeavesNoBattle) {
    enterGame([](devserver::PlayerState& p) { p.extrdata.copy = 1000; });
    fight([] { net::C2SEmitter::copyFight(1002); });  // the start story is up
    ASSERT_TRUE(storyUp());
    view::Util::clearGame();
    EXPECT_FALSE(inBattle());
    EXPECT_FALSE(storyUp());
    EXPECT_EQ(sw().waitDisplay(), nullptr);
    EXPECT_FALSE(battle::BattleManager::instance().battleRoot());
    EXPECT_NE(ui::LayerController::instance().uiLayer(), nullptr);
    EXPECT_FALSE(WM::hasWindowOpen());
}

// Runs without enterGame(): neither the core module nor a player is needed to play the story,
// which is attached directly to the root.
TEST_F(BattleSwitchTest, TheDebugCommandPlaysTheFirstStagesStartStory) {
    shell::installStoryDebugCommand();
    EXPECT_TRUE(ui::TAbDebug::hasCommand("story"));
    shell::playDebugStory();
    ASSERT_TRUE(storyUp());
    EXPECT_EQ(StoryManager::instance().stageId(), 1001);
    EXPECT_EQ(StoryManager::instance().type(), StoryManager::Type_Start);
    EXPECT_EQ(StoryManager::instance().view()->display()->parent(), root.get());
}

}  // namespace
