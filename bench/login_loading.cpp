// One frame of the loading panel while the largest data table parses: the
// table into the registry, the bar and its text, a new tip, and the frame
// rendered at 640x960 with the login screen on the wait layer. The frame
// budget at the game's 30 frames per second is 33 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "login/PreloadConfig.h"
#include "login/PreloadEvent.h"
#include "login/PreloadLayer.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "ui/DisplayStack.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/ProgressManager.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

namespace fs = std::filesystem;

// The largest table of the dev data, by bytes.
fs::path largestTable() {
    // Only files larger than the best so far replace it, so the path stays empty when there is no
    // non-empty .xml file, and of two equal sizes the first one visited wins. The iterator throws
    // if the directory is missing.
    fs::path best;
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata"))
        if (entry.path().extension() == ".xml" && entry.file_size() > size) {
            size = entry.file_size();
            best = entry.path();
        }
    return best;
}

// Brings the login module up to the loading panel and tears it down again. `runtime` is declared
// before `root`, so it is built first and destroyed last, and the destructor body runs while both
// still exist.
struct LoadingScreen {
    LoadingScreen() : runtime(rt::RuntimeOptions{640, 960}) {
        // A sink that drops each entry keeps log output out of the measured frames; the destructor
        // takes it out again with nullptr.
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        rt::ClipLibrary::setRoot(std::string(CLIENT_SOURCE_DIR) + "/assets/clips");
        // One sprite is the stage's child, the global root and the parent of the display stack, so
        // what the stack puts under it belongs to the stage that is rendered.
        root = std::make_shared<rt::Sprite>();
        runtime.stage().addChild(root);
        global::GlobalRef::root = root;
        global::GlobalRef::setStage(runtime.stage());
        ui::initDisplayStack(*root);
        auto& modules = lightmvc::ModuleManager::getInstance();
        modules.registerModule(login::PreloadConfig::NAME,
                               [] { return std::make_unique<login::PreloadConfig>(); });
        modules.loadmodule(login::PreloadConfig::NAME);
        // The start event follows the module load and comes before `current()` is dereferenced
        // without a check below, so a layer has to exist once the dispatch returns.
        login::PreloadEvent start(login::PreloadEvent::StartPreload);
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
        login::PreloadLayer::current()->showMC(login::PreloadLayer::McName_Loading);
        runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
        // These two frames run before the benchmark loop starts, so the work of the first
        // renderings is not timed.
        runtime.runFrames(2);
    }
    ~LoadingScreen() {
        // The layer goes first, while the modules, layer controller and context it was set up with
        // are still there; the shared registries are cleared after it, so that no state is left
        // for a later benchmark in the same process.
        login::PreloadLayer::removeCurrent();
        lightmvc::ModuleManager::reset();
        ui::LayerController::instance().clear();
        ui::LayerController::reset();
        lightmvc::Context::reset();
        global::GlobalRef::reset();
        xmldata::XMLDataManager::reset();
        lightmvc::Logger::setSink(nullptr);
    }
    rt::Runtime runtime;
    std::shared_ptr<rt::Sprite> root;
};

void BM_LoadingFrameWithTheLargestTable(benchmark::State& state) {
    const fs::path file = largestTable();
    // The file is read once, ahead of the loop: the timing covers the parsing but not the disk.
    std::ifstream in(file, std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = file.stem().string();
    LoadingScreen screen;
    // The reference holds until `screen` is destroyed at the end of the function, which removes
    // the layer.
    login::PreloadLayer& layer = *login::PreloadLayer::current();
    int parsed = 0;
    for (auto _ : state) {
        xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(xml), name);
        layer._prg_loading->setDevider(100);
        // The remainder is taken before the 1 is added, so the bar runs from 1 to 98 and starts
        // over: `parsed` 97 gives 98, `parsed` 98 gives 1. It never reaches the divider of 100.
        layer._prg_loading->setProgress(1 + parsed++ % 98);
        layer._fnt_loading_tips->setText(login::LoadingTips::getRandomTip());
        screen.runtime.runFrames(1);
    }
    state.SetLabel(name + ".xml, " + std::to_string(xml.size()) + " bytes");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_LoadingFrameWithTheLargestTable)->Unit(benchmark::kMillisecond);

}  // namespace
