// What the battle screen costs the frame loop, ten cards a side (the
// devserver's 30-round record), against the 33 ms of one frame at 30 fps
// ("frame_pct" is the share of that frame, in percent): building it (the
// screen's init with the entry timeline, then its first frame updated and
// rendered at 640x960), one rendered frame of the running screen, and one
// frame while its animations run (a strike with its number, a projectile
// with the red flash, a strip scrolling to the next portrait, both panels
// counting and a shake; laid out again, untimed, every second).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "battle/ActionShow.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxiang.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"
#include "battle/BattleManager.h"
#include "battle/BattleSkill.h"
#include "battle/KapaiAttr.h"
#include "battle/SceneFightProxy.h"
#include "battle/ShakeParticle.h"
#include "gamevo/GameVOManager.h"
#include "messages/VossaS2CProto.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Timeline.h"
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

using benchsupport::frameShare;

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

std::shared_ptr<battle::BattleSkill> skillRow(std::int32_t id, const std::string& clip, std::int32_t color) {
    auto s = std::make_shared<battle::BattleSkill>();
    s->xid = id;
    s->movieName = clip;
    s->type = "putong";
    s->music = "atk1";
    s->color = color;
    return s;
}

// The running animations over the two fighting cards; `turn` picks the
// portrait the strips scroll to.
void layOut(battle::SceneFightProxy& fight, int turn, std::shared_ptr<battle::ActionShow>& show,
            std::vector<std::shared_ptr<void>>& kept) {
    kept.clear();
    const auto down = fight.curDownKapai()->enityData();
    const auto up = fight.curUpKapai()->enityData();
    auto strike = std::make_shared<battle::BattleAction>(battle::BattleAction::AT_Skill,
                                                         skillRow(0, "skill_swc_0", 0xff0000));
    strike->setInitAttr(down, up);
    strike->setFinallyAttr(down, up);
    strike->derMinorKapaiAttr->xueliang = -120;
    strike->finalMinorKapaiAttr->xueliang -= 120;
    // The strike counts the top panel; the show lives on its own timeline.
    if (show) show->destory();
    show = battle::ActionShow::createShow(strike, fight, 3);

    auto shot = rt::Timeline::create();
    battle::ActionShow::dandaoSkill(*shot, fight.curUpKapai(), fight.curDownKapai(),
                                    *skillRow(1006, "skill_swc_1006", 0x00c0ff), "hit");

    battle::KapaiAttr counted = fight.shuxinProxyDown()->cardData();
    counted.xueliang = turn % 2 ? counted.totalXueliang : counted.totalXueliang / 2;
    kept.push_back(shot);
    kept.push_back(fight.shuxinProxyDown()->showFinalAttr(counted, battle::ActionShow::TimeScale));

    for (const auto& bar : {fight.upTouxiangBar(), fight.downTouxiangBar()}) {
        const auto& row = bar->touxiangArray;
        if (row.size() > 1)
            kept.push_back(bar->cardBirth(row[static_cast<std::size_t>(turn) % row.size()]->data()->id));
    }
    battle::ShakeParticle::Shake(fight.curDownKapai(), 30);
}

void BM_AnimatedFrameTenCards(benchmark::State& state) {
    Scene scene;
    scene.start();
    auto fight = battle::BattleManager::instance().sceneFight();
    for (int i = 0; i < 400 && fight && fight->stepsLaidOut() < 2; ++i) scene.frame();
    if (!fight || fight->stepsLaidOut() < 2 || !fight->curDownKapai() || !fight->curUpKapai()) {
        state.SkipWithError("the record reached no fight");
        battle::ShakeParticle::reset();
        return;
    }
    // The record's own steps are held; only the animations below run.
    fight->stepTimeline()->clear();
    fight->stepTimeline()->pause();
    int turn = 0;
    std::shared_ptr<battle::ActionShow> show;
    std::vector<std::shared_ptr<void>> kept;
    int frame = 0;
    layOut(*fight, turn++, show, kept);
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            layOut(*fight, turn++, show, kept);
            state.ResumeTiming();
        }
        scene.frame();
    }
    if (show) show->destory();
    // The shake listens on this scene's stage, which goes with the scene.
    battle::ShakeParticle::reset();
    frameShare(state);
}
BENCHMARK(BM_AnimatedFrameTenCards)->Unit(benchmark::kMicrosecond);

}  // namespace
