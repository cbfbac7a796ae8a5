// The story map and its battles at 640x960 against the 33 ms of a frame at
// 30 frames a second: the encounter map scene opened from home up to its
// first frame (the stage rows sliding in), one frame of the open encounter
// map, the entry into a stage battle (the 2D game torn down, the loading
// clip, the battle screen built) up to the first battle frame rendered, and
// the return (the battle removed, the core module and the layers rebuilt, the
// encounter map with the victory window) up to the rebuilt shell's first
// frame. The player is the devserver's, entered through its game server;
// stage 1003 has no story due.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleSwitchQuery.h"
#include "core/CoreEvent.h"
#include "core/CoreSwitchEvent.h"
#include "core/CoreViewEvent.h"
#include "core/Music.h"
#include "core/TimerManager.h"
#include "devserver/GameServer.h"
#include "gamevo/GameVOManager.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "lightmvc/ViewDispatcher.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "proto/Codec.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/SoundManager.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "shell/CoreConfig.h"
#include "shell/StartupHooks.h"
#include "shell/SwitchSceneController.h"
#include "story/StoryManager.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/GameSession.h"
#include "util/SwitchManager.h"
#include "view/boss/BossWindows.h"
#include "view/common/GameClearHooks.h"
#include "view/common/WindowLinks.h"
#include "view/leitai/LeitaiResultLinks.h"
#include "view/mainui/MDI_UiLayer.h"
#include "view/monvta/MonvtaWindow.h"
#include "view/qiyu/CampaignWindows.h"
#include "view/qiyu/ShengliWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/XmlTableSource.h"

namespace {

namespace fs = std::filesystem;
using shell::SwitchSceneController;

void parseFolder(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(bytes.str()), entry.path().stem().string());
    }
}

// The game entered on the devserver's player, the home scene open and the
// record of a won fight of stage 1003 in the store.
struct Game {
    Game() {
        rt::ClipLibrary::setRoot(fs::path(CLIENT_SOURCE_DIR) / "assets" / "clips");
        const fs::path dir = fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
        parseFolder(dir);
        parseFolder(dir / "huodong");
        xmldata::XMLDataTableReader::install();
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.invalid/zone/GameServer";
        global::UrlConfig::storeWebAddress(address);
        global::KWBaseData::userId = "10001";

        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        root = std::make_shared<rt::Sprite>();
        runtime.stage().addChild(root);
        global::GlobalRef::root = root;
        global::GlobalRef::setStage(runtime.stage());
        util::GameSession::instance().setStageAndRoot(runtime.stage(), root);
        util::GameSession::instance().startTick();
        ui::initDisplayStack(*root);
        core::TimerManager::init();
        shell::installStartupHooks();
        shell::registerMainScenes();
        view::installQiyuWindows();
        view::installMonvtaWindows();
        view::installBossWindows();
        shell::installBattleSwitch();
        view::MDI_UiLayer::isInit = true;

        game.setTimeStart(1600000000000);
        game.setClock([] { return std::uint64_t{1700000000000}; });
        auto& modules = lightmvc::ModuleManager::getInstance();
        modules.registerModule<shell::CoreConfig>(shell::CoreConfig::NAME);
        modules.loadmodule(shell::CoreConfig::NAME);
        core::CoreEvent start(core::CoreEvent::StartInitGame);
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
        serve();
        runtime.runFrames(30);
        // The fight's reply raises the switch 0.1 s later: the first entry.
        net::C2SEmitter::copyFight(1003);
        serve();
        runtime.runFrames(4);
    }
    ~Game() {
        SwitchSceneController::getInstance().leaveBattleCleared();
        battle::BattleManager::resetInstance();
        ui::WindowManager::closeAllWindow();
        ui::WindowManager_New::getInstance().clear();
        ui::LayerController::instance().clear();
        lightmvc::ModuleManager::getInstance().unLoadmodule(shell::CoreConfig::NAME);
        shell::CoreConfig::clearModel();
        lightmvc::ModuleManager::reset();
        http.reset();
        net::Communication::reset();
        story::StoryManager::resetInstance();
        SwitchSceneController::resetInstance();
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
        global::PlayerGuideManager::reset();
        global::UrlConfig::reset();
        util::SwitchManager::reset();
        lightmvc::Logger::setSink(nullptr);
        xmldata::XMLDataManager::reset();
        ui::WindowManager::reset();
        ui::WindowManager_New::reset();
        ui::LayerController::reset();
        lightmvc::Context::reset();
        core::Music::reset();
        rt::SoundManager::reset();
        rt::ClipLibrary::reset();
        global::GlobalRef::reset();
    }
    // Answers every request sent since the last call by the game server.
    void serve() {
        for (; served < http->size(); ++served) {
            const proto::Bytes body = proto::encode(http->request(served));
            const devserver::BinaryReply answer = game.handle(std::string(body.begin(), body.end()));
            http->complete(served, std::vector<std::uint8_t>(answer.body.begin(), answer.body.end()));
        }
    }
    static bool inBattle() { return global::GameStatus::isInBattle; }

    rt::Runtime runtime{rt::RuntimeOptions{640, 960}};
    std::shared_ptr<rt::Sprite> root;
    std::unique_ptr<nettest::FakeExchanges> http = std::make_unique<nettest::FakeExchanges>();
    devserver::GameServer game;
    std::size_t served = 0;
};

void jumpScene(const std::string& label) {
    core::CoreViewEvent event(core::CoreViewEvent::JumpScene, {{"scene", label}});
    lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(event);
}

bool encounterOpen() {
    return ui::WindowManager_New::getInstance().getCurrentWindowOpened(
               ui::WindowManager_New::QiyuSceneWindow) != nullptr;
}

// Home to the encounter map and its first frame; back home untimed.
void BM_EncounterSceneOpen(benchmark::State& state) {
    Game g;
    battle::enterFlash();
    g.serve();
    ui::WindowManager::closeAllWindow();
    g.runtime.runFrames(30);
    for (auto _ : state) {
        state.PauseTiming();
        jumpScene(view::MDI_UiLayer::Label_DongfuScene);
        g.runtime.runFrames(30);
        state.ResumeTiming();
        jumpScene(view::MDI_UiLayer::Label_QiyuScene);
        g.runtime.runFrames(1);
    }
    if (!encounterOpen()) state.SkipWithError("the encounter map did not open");
}
BENCHMARK(BM_EncounterSceneOpen)->Unit(benchmark::kMillisecond);

// One frame of the encounter map at rest (the merchant door checked each second).
void BM_EncounterSceneFrame(benchmark::State& state) {
    Game g;
    battle::enterFlash();
    g.serve();
    ui::WindowManager::closeAllWindow();
    g.runtime.runFrames(60);
    if (!encounterOpen()) {
        state.SkipWithError("the encounter map is not open");
        return;
    }
    for (auto _ : state) g.runtime.runFrames(1);
}
BENCHMARK(BM_EncounterSceneFrame)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration enters and returns; the benchmark of one half times that half alone.
void run(benchmark::State& state, bool timeEntry) {
    Game g;
    if (!g.inBattle()) {
        state.SkipWithError("the stage fight did not enter the battle");
        return;
    }
    for (auto _ : state) {
        auto start = Clock::now();
        battle::enterFlash();
        g.runtime.runFrames(1);
        const double back = secondsSince(start);
        if (g.inBattle() || !ui::WindowManager::getCurrentOpenedWindowByClass<view::ShengliWindow>()) {
            state.SkipWithError("the return did not rebuild the shell with the victory window");
            return;
        }
        g.serve();
        g.runtime.runFrames(2);
        start = Clock::now();
        SwitchSceneController::getInstance().enterBattle(core::CoreSwitchEvent::Map);
        g.runtime.runFrames(1);
        const double entry = secondsSince(start);
        if (!battle::BattleManager::instance().sceneFight()) {
            state.SkipWithError("the entry built no battle screen");
            return;
        }
        state.SetIterationTime(timeEntry ? entry : back);
    }
}

void BM_EnterBattle(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_EnterBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReturnFromBattle(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_ReturnFromBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
