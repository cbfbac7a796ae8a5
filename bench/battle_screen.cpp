// What the battle screen costs the frame loop, ten cards a side (the
// devserver's 30-round record): building it (the screen's init with the
// entry timeline, then its first frame updated and rendered at 640x960) and
// one rendered frame of the running screen, against the 33 ms of one frame
// at 30 fps ("frame_pct" is the share of that frame, in percent).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "battle/BattleManager.h"
#include "gamevo/GameVOManager.h"
#include "messages/VossaS2CProto.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "util/GameSession.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Tables, the record in the store, a runtime with a renderer and a game root.
struct Scene {
    Scene() {
        const fs::path dir = fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
        for (const fs::path& folder : {dir, dir / "huodong"})
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".xml")
                    xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(readFile(entry.path())),
                                                      entry.path().stem().string());
        const std::string bytes =
            readFile(fs::path(CLIENT_SOURCE_DIR) / "fuzz" / "corpus" / "battle_replay" / "long_30.bin");
        gamevo::GameVOManager::getInstance().reset();
        gamevo::GameVOManager::getInstance().setMessage(
            proto::decode<msg::VossaS2CProto>(proto::asBytes(bytes)));
        rt::ClipLibrary::setRoot(fs::path(CLIENT_SOURCE_DIR) / "assets" / "clips");
        runtime = std::make_unique<rt::Runtime>();
        util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
        util::GameSession::instance().startTick();
        root = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        runtime->attachRenderer(std::make_shared<rt::Renderer>(640, 960));
    }
    ~Scene() {
        battle::BattleManager::resetInstance();
        util::GameSession::reset();
    }
    void start() {
        battle::BattleManager::instance().startBattle(battle::BattleManager::BT_Leitai, runtime->stage(),
                                                      root);
    }
    void frame() {
        runtime->advance(1000.0 / 30);
        runtime->frame();
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<rt::Sprite> root;
};

void frameShare(benchmark::State& state) {
    state.counters["frame_pct"] = benchmark::Counter(
        1.0 / 3000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildScreenTenCards(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.start();
        if (!battle::BattleManager::instance().sceneFight()) {
            state.SkipWithError("the record built no screen");
            break;
        }
        scene.frame();
        state.PauseTiming();
        battle::BattleManager::instance().removeBattle();
        state.ResumeTiming();
    }
    frameShare(state);
}
BENCHMARK(BM_BuildScreenTenCards)->Unit(benchmark::kMicrosecond);

void BM_ScreenFrameTenCards(benchmark::State& state) {
    Scene scene;
    scene.start();
    for (int i = 0; i < 20; ++i) scene.frame();  // the strips sliding in
    for (auto _ : state) scene.frame();
    frameShare(state);
}
BENCHMARK(BM_ScreenFrameTenCards)->Unit(benchmark::kMicrosecond);

}  // namespace
