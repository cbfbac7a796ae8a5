// One frame of the first-card scene while its carousel turns: the four card
// faces tweening to their new slots, then the stage rendered at 640x960. A
// drag of the front card starts a new turn whenever the last one has ended,
// so every measured frame has the four tweens running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/AnimateManager.h"
#include "lightmvc/Context.h"
#include "login/Mc_ChooseKapai_Login_New2.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/LayerController.h"
#include "ui/ViewBuild.h"
#include "ui/WaitLayer.h"
#include "view/common/KapaiMc.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using Scene = login::Mc_ChooseKapai_Login_New2;

void loadTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "devdata" / (name + ".xml"));
    std::stringstream text;
    text << in.rdbuf();
    xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(text.str()), name);
}

struct FirstCard {
    FirstCard() : runtime(rt::RuntimeOptions{640, 960}) {
        rt::ClipLibrary::setRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "clips");
        for (const char* table : {"init", "kapai", "wuxing"}) loadTable(table);
        ui::initDisplayStack(runtime.stage());
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        scene = ui::newView<Scene>();
        ui::LayerController::instance().waitLayer()->addChild(scene);
        runtime.runFrames(2);
    }
    ~FirstCard() {
        scene->destory();
        core::AnimateManager::clear();
        ui::LayerController::instance().clear();
        ui::LayerController::reset();
        lightmvc::Context::reset();
        xmldata::XMLDataManager::reset();
        rt::ClipLibrary::reset();
    }
    // A drag of 20 points to the left on the front card, over two frames.
    void turn() {
        const rt::Rectangle box = scene->card(scene->currentIndex() + 1)->getBounds(&runtime.stage());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        runtime.pointerDown(x, y);
        runtime.runFrames(1);
        runtime.pointerMove(x - 20, y);
        runtime.pointerUp(x - 20, y);
        runtime.runFrames(1);
    }

    rt::Runtime runtime;
    std::shared_ptr<Scene> scene;
};

void BM_FirstCardFrameWhileTurning(benchmark::State& state) {
    FirstCard f;
    for (auto _ : state) {
        if (f.scene->effect()->visible()) {
            state.PauseTiming();
            f.turn();
            state.ResumeTiming();
        }
        f.runtime.runFrames(1);
    }
}
BENCHMARK(BM_FirstCardFrameWhileTurning)->Unit(benchmark::kMillisecond);

}  // namespace
