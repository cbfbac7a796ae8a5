/*
 * Gives a shell test a fresh start and a clock it controls. start() clears the shared services,
 * makes a new runtime and installs a preload module that writes into PreloadTrace; tests then make
 * the entry object, add it to the stage and step time with runUntil(). TearDown() undoes this
 * while the runtime still exists. A test's own service settings must follow start(), which would
 * wipe them.
 */
#include "ShellFixture.h"

#include "core/AnimateManager.h"
#include "core/Music.h"
#include "core/TickerDispatcher.h"
#include "core/TimerManager.h"
#include "global/ApplicationInfoDesc.h"
#include "global/DeviceType.h"
#include "global/FlowTextService.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/TableReader.h"
#include "lightmvc/Command.h"
#include "lightmvc/CommandMap.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModuleCofig.h"
#include "lightmvc/ModuleManager.h"
#include "login/Jpush_Android.h"
#include "login/PlatformManager.h"
#include "login/PreloadEvent.h"
#include "net/INetDisplay.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Shape.h"
#include "runtime/SoundManager.h"
#include "runtime/Stage.h"
#include "runtime/TweenEngine.h"
#include "shell/Game.h"
#include "shell/Vossa.h"
#include "ui/ExitGameControl.h"
#include "ui/LayerController.h"
#include "ui/TAbDebug.h"
#include "ui/TopTip.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/AsyExcute.h"
#include "util/GameSession.h"
#include "view/common/GameClearHooks.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/ViewControl.h"

namespace {

void note(std::string line) {
    PreloadTrace::lines.push_back(std::move(line));
}

class RecordStart : public lightmvc::Command {
public:
    void excute() override {
        // The check on root keeps numChildren() from being called on null, so a start without a
        // root is recorded as "layers 0" instead of crashing.
        note("start: root " + std::string(global::GlobalRef::root ? "set" : "none") + ", layers " +
             std::to_string(global::GlobalRef::root ? global::GlobalRef::root->numChildren() : 0) +
             ", top layer " + (global::GlobalRef::topLayer ? "set" : "none"));
    }
};

class RecordingPreload : public lightmvc::ModuleCofig {
public:
    RecordingPreload() : ModuleCofig("preload") {}

protected:
    void registerModel() override { note("models: status " + global::GameStatus::status()); }
    void regitserCommand() override {
        commandMap->map<login::PreloadEvent, RecordStart>(login::PreloadEvent::StartPreload, true);
    }
};

void resetServices() {
    core::AnimateManager::clear();
    ui::TopTip::reset();
    ui::ExitGameControl::reset();
    net::installNetDisplay(nullptr);
    global::TableReader::install(nullptr);
    // clear() runs only when the layers have been built, which the wait layer shows, and ahead of
    // the controller's own reset.
    if (ui::LayerController::instance().waitLayer()) ui::LayerController::instance().clear();
    ui::LayerController::reset();
    ui::WindowManager::reset();
    ui::WindowManager_New::reset();
    lightmvc::ModuleManager::reset();
    lightmvc::Context::reset();
    net::S2CHanlder::resetInstance();
    login::PlatformManager::reset();
    login::Jpush_Android::reset();
    util::GameSession::reset();
    util::AsyExcute::reset();
    core::TimerManager::reset();
    core::TickerDispatcher::reset();
    core::Music::reset();
    rt::SoundManager::reset();
    rt::DeviceInfo::reset();
    rt::ClipLibrary::reset();
    global::GameStatus::reset();
    global::GlobalRef::reset();
    global::DeviceType::setManufacturerSource(nullptr);
    global::FlowTextService::install(nullptr);
    shell::Game::setPreloadConfig(nullptr);
    PreloadTrace::lines.clear();
    ui::TAbDebug::reset();
    global::ApplicationInfoDesc::reset();
    view::ViewControl::reset();
    view::GameClearHooks::reset();
    view::GameRefreshControl::reset();
}

}  // namespace

TestPlat::PicClass TestPlat::platSplashPicClass() const {
    // Hands back a factory, so each call makes a new shape.
    return [] {
        auto pic = std::make_shared<rt::Shape>();
        pic->graphics().beginFill(0x00FF00, 1);
        pic->graphics().drawRect(0, 0, 160, 240);
        pic->graphics().endFill();
        return pic;
    };
}

void ShellTest::start(int width, int height) {
    // Tests with a case table call start() again for each case; the old entry object must leave
    // its stage before that runtime is replaced. The preload factory is set last because
    // resetServices() clears it.
    if (runtime) TearDown();
    resetServices();
    runtime = std::make_unique<rt::Runtime>(rt::RuntimeOptions{width, height});
    shell::Game::setPreloadConfig([] { return std::make_unique<RecordingPreload>(); });
}

// The entry object goes first and the runtime last, because the entry object was built on the
// runtime's stage.
void ShellTest::TearDown() {
    if (vossa && vossa->parent()) vossa->parent()->removeChild(vossa);
    vossa.reset();
    resetServices();
    runtime.reset();
}

void ShellTest::useChannel(std::shared_ptr<TestPlat> plat) {
    login::PlatformManager::reset(std::move(plat));
}

std::shared_ptr<shell::Vossa> ShellTest::makeVossa() {
    // The fixture stays a second owner, through which TearDown() takes the object off its parent;
    // a further call replaces it with the newer object.
    vossa = std::make_shared<shell::Vossa>(runtime->stage());
    return vossa;
}

// The time is absolute and must not lie before now(), since the last step advances by the plain
// difference. From 0 to 1000 the loop makes 24 steps to 984, stops because 1025 is not below 1000,
// and the final step adds 16, so a frame falls exactly on the asked time.
void ShellTest::runUntil(std::int64_t ms) {
    while (runtime->now() + 41 < ms) {
        runtime->advance(41);
        runtime->frame();
    }
    runtime->advance(static_cast<double>(ms - runtime->now()));
    runtime->frame();
}

std::vector<std::string> ShellTest::childrenOf(const shell::Vossa& v) const {
    std::vector<std::string> names;
    for (const auto& child : v.children()) {
        // Compared by pointer, not by name; before the client is built game() is null and a splash
        // falls through to its own name.
        if (child == v.game())
            names.push_back("game");
        else if (child == v.topLayer())
            names.push_back("top");
        else
            names.push_back(child->name());
    }
    return names;
}
