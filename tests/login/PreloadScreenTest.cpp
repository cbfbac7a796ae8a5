// The preload module, its login screen and the loading tips, without servers:
// the module's mappings and once-only commands, the screen's panels and its
// removal, the tips of the loading-tip table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "global/FlowTextService.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "lightmvc/IInjector.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "login/AppstoreVerify.h"
#include "login/LoginControl.h"
#include "login/PlatformManager.h"
#include "login/PreloadConfig.h"
#include "login/PreloadEvent.h"
#include "login/PreloadLayer.h"
#include "login/PreloadMediatorNew.h"
#include "login/SystemMD.h"
#include "login/UserInitialMD.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/support/TempDataDir.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/WaitLayer.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLLoader_MD.h"
#include "xmldata/XmlTableSource.h"

namespace {

using login::PreloadLayer;
using login::PreloadMediatorNew;

// Runs the real module, context and layers on an in-process runtime. Nearly everything under test
// is a process-wide singleton, so the state is cleared both before and after each test.
class PreloadScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        // Clearing comes before the new runtime is made, so nothing left by an earlier test is
        // carried into it.
        resetAll();
        runtime = std::make_unique<rt::Runtime>();
        root = std::make_shared<rt::Sprite>();
        // The order matters: the root must be on the stage and known to GlobalRef before the
        // display stack is built on it.
        runtime->stage().addChild(root);
        global::GlobalRef::root = root;
        global::GlobalRef::setStage(runtime->stage());
        ui::initDisplayStack(*root);
        global::FlowTextService::install(flows);
        // Registering only stores the factory; the module itself is made by load(), which lets a
        // test choose when and how often.
        lightmvc::ModuleManager::getInstance().registerModule(
            login::PreloadConfig::NAME, [] { return std::make_unique<login::PreloadConfig>(); });
    }
    void TearDown() override {
        // The screen and layers are released while the runtime still exists; the runtime goes
        // after them.
        resetAll();
        runtime.reset();
        global::FlowTextService::install(nullptr);
        lightmvc::Logger::setSink(nullptr);
    }
    void resetAll() {
        // The screen goes first, while the module manager, the layers and the context it is tied
        // to are still there to be unbound from.
        PreloadLayer::removeCurrent();
        lightmvc::ModuleManager::reset();
        ui::TopTip::reset();
        ui::ExitGameControl::reset();
        ui::LayerController::reset();
        login::LoginControl::reset();
        login::AppstoreVerify::reset();
        login::LoadingTips::reset();
        login::PlatformManager::reset();
        xmldata::XMLDataManager::reset();
        lightmvc::Context::reset();
        global::KWBaseData::reset();
        global::GlobalRef::reset();
        rt::Random::reset();
    }
    void load() { lightmvc::ModuleManager::getInstance().loadmodule(login::PreloadConfig::NAME); }
    void startPreload() {
        // The preload starts through an event on the context's dispatcher, so nothing happens
        // unless the module has mapped its command.
        login::PreloadEvent start(login::PreloadEvent::StartPreload);
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
    }
    template <class M>
    M* model() {
        // The mapping is tested before the instance is asked for, so a model that is not mapped
        // reads as null. The tests use this to see what an unload took away.
        auto& inject = lightmvc::Context::getInsance().inject();
        return inject.hasMapping<M>() ? lightmvc::Context::getInjectInstance<M>() : nullptr;
    }

    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
};

TEST_F(PreloadScreenTest, TheModuleRunsItsStartOncePerLoadAndKeepsTheSettingsThroughUnloads) {
    load();
    ASSERT_NE(model<xmldata::XMLLoader_MD>(), nullptr);
    ASSERT_NE(model<login::UserInitialMD>(), nullptr);
    login::SystemMD* settings = model<login::SystemMD>();
    ASSERT_NE(settings, nullptr);

    startPreload();
    const auto first = PreloadLayer::current();
    ASSERT_TRUE(first);
    ASSERT_NE(PreloadMediatorNew::live(), nullptr);
    // Having a stage means that the art is really attached to the display tree and not merely
    // created.
    EXPECT_TRUE(first->scLoader()->stage());
    startPreload();  // the command ran once: nothing new
    EXPECT_EQ(PreloadLayer::current(), first);

    // The game's start removes the screen, then unloads the module.
    PreloadLayer::removeCurrent();
    EXPECT_EQ(PreloadMediatorNew::live(), nullptr);
    lightmvc::ModuleManager::getInstance().unLoadmodule(login::PreloadConfig::NAME);
    // The unload takes the loader model's mapping away, while the settings model stays as the same
    // instance.
    EXPECT_EQ(model<xmldata::XMLLoader_MD>(), nullptr);
    EXPECT_EQ(model<login::SystemMD>(), settings);

    load();
    EXPECT_EQ(model<login::SystemMD>(), settings);
    // The command is once-only per load, so after the second load it runs again and makes a new
    // screen.
    startPreload();
    ASSERT_TRUE(PreloadLayer::current());
    // The old screen is still held by first, so its address cannot be reused and a different
    // pointer means a new object.
    EXPECT_NE(PreloadLayer::current(), first);
    EXPECT_NE(PreloadMediatorNew::live(), nullptr);
}

TEST_F(PreloadScreenTest, OnePanelAtATimeAnnouncedBeforeAnyVisibilityChanges) {
    load();
    startPreload();
    PreloadLayer& screen = *PreloadLayer::current();
    for (const char* name : {"login", "account", "server", "loading"})
        EXPECT_EQ(screen.panel(name)->visible(), std::string(name) == "login") << name;
    EXPECT_EQ(screen._fnt_prg_loading->text(), "0%");
    // The title hides the login button until the version check lets the login start.
    EXPECT_FALSE(screen._btn_login_denglu->visible());
    EXPECT_TRUE(ui::ExitGameControl::exitQuite());

    std::vector<std::string> heard;
    // The listener reads the panel's visibility at the moment of the signal, which is what shows
    // the order of the announcement and the change.
    screen.changState_SN->add([&](const std::string& name) {
        heard.push_back(name + (screen.panel(name) && screen.panel(name)->visible() ? " shown" : " hidden"));
    });
    screen.showMC("account");
    screen.showMC("account");
    // The first call announces account while it is still hidden, the second while it is already
    // shown. A name without a panel is announced too and then hides all four panels.
    screen.showMC("nothing");
    EXPECT_EQ(heard, (std::vector<std::string>{"account hidden", "account shown", "nothing hidden"}));
    for (const char* name : {"login", "account", "server", "loading"})
        EXPECT_FALSE(screen.panel(name)->visible());
    screen.showMC("account");
    // The channel keeps its own accounts: no account button or name.
    EXPECT_FALSE(screen._btn_jinru_zhanghao->visible());
    EXPECT_FALSE(screen._fnt_jinru_zhanghao->visible());
}

TEST_F(PreloadScreenTest, RemovalUnbindsTheDriverAlsoWhenTheArtIsOffTheLayer) {
    load();
    startPreload();
    auto screen = PreloadLayer::current();
    const auto& layer = ui::LayerController::instance().waitLayer();
    // This copy keeps the art alive for the checks below, because the screen lets go of its own
    // reference on removal.
    const auto art = screen->scLoader();
    // The art itself is left out of the count. It is taken off the layer by hand next, so the
    // removal must find it gone and take no other child in its place.
    const int others = layer->numChildren() - 1;
    layer->removeChild(*art);
    PreloadLayer::removeCurrent();
    EXPECT_EQ(PreloadMediatorNew::live(), nullptr);
    EXPECT_FALSE(screen->scLoader());
    EXPECT_EQ(screen->changState_SN, nullptr);
    EXPECT_EQ(layer->numChildren(), others);
    // The art is emptied even though it was no longer on the layer.
    EXPECT_EQ(art->numChildren(), 0);
}

TEST_F(PreloadScreenTest, TheTitleWaitsForItsEndAndTheVersionCheck) {
    load();
    startPreload();
    PreloadLayer& screen = *PreloadLayer::current();
    // 80 frames are enough for the title to reach its end label, so from then on only the version
    // check holds the login button back.
    runtime->runFrames(80);
    EXPECT_EQ(screen._mc_donghua->currentFrameLabel(), "end");
    // The check has not completed: no login yet.
    EXPECT_FALSE(screen._btn_login_denglu->visible());
}

TEST_F(PreloadScreenTest, TipsComeFromTheTableOnceAndAreEmptyWithoutOne) {
    // Without rows at the first collection the list stays empty for good.
    EXPECT_EQ(login::LoadingTips::getRandomTip(), "");
    // The table arrives after the first collection, so the empty list already kept is used and
    // these two tips are not seen.
    xmldata::XMLDataManager::parseXml(
        xmldata::XmlTableSource(R"(<root><node id="1" tips="a"/><node id="2" tips="b"/></root>)"),
        "loadingtip");
    EXPECT_EQ(login::LoadingTips::getRandomTip(), "");

    // Only a reset makes the tips be collected again, now from the table parsed below.
    login::LoadingTips::reset();
    xmldata::XMLDataManager::parseXml(
        xmldata::XmlTableSource(
            R"(<root><node id="1" tips="一"/><node id="2" tips="二"/><node id="3" tips="三"/></root>)"),
        "loadingtip");
    // A fixed seed makes the 30 draws the same in each run, so the check for all three tips cannot
    // fail by chance.
    rt::Random::seed(7);
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        const std::string tip = login::LoadingTips::getRandomTip();
        EXPECT_TRUE(tip == "一" || tip == "二" || tip == "三") << tip;
        // Each tip is noted once, so the final size counts the different tips and not the draws.
        if (std::find(seen.begin(), seen.end(), tip) == seen.end()) seen.push_back(tip);
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
