// The login driver's windows: shown by the rule (built once, raised to the
// top), closed on their messages and steps (destroyed, built anew next time),
// the queue of a full server with one refresh listener, and the driver's
// destroy taking every window and the queue with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/QorEvent.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "login/AccountControl.h"
#include "login/AppstoreVerify.h"
#include "login/LoginControl.h"
#include "login/LoginUIControl.h"
#include "login/MC_Denglu.h"
#include "login/MC_Name_Login.h"
#include "login/MC_XuanquWindow.h"
#include "login/MC_Zhuce.h"
#include "login/Mc_ChooseKapai_Login_New2.h"
#include "login/PaiduiControl.h"
#include "login/PaiduiWindow.h"
#include "login/PlatformManager.h"
#include "login/PreloadConfig.h"
#include "login/PreloadEvent.h"
#include "login/PreloadLayer.h"
#include "login/PreloadMediatorNew.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/support/TempDataDir.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/ExitGameControl.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/WaitLayer.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using login::AccountControl;
using login::LoginUIControl;
using login::PaiduiControl;
using login::PreloadMediatorNew;

// Loads the preload module as the program would and leaves a live driver for the tests. The wait
// layer is where they look for the windows, by type, because the driver is asked only to show them
// and returns none.
class LoginWindowsDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        // Resetting at the start too clears what an earlier test in the same process may have left
        // in the singletons.
        resetAll();
        runtime = std::make_unique<rt::Runtime>();
        root = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        // The root and the stage are published before the module is loaded and the display stack
        // is built on that root, so windows have layers to go to.
        global::GlobalRef::root = root;
        global::GlobalRef::setStage(runtime->stage());
        ui::initDisplayStack(*root);
        for (const char* name : {"init", "kapai", "name"}) {
            std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets" / "devdata" /
                             (std::string(name) + ".xml"));
            std::stringstream text;
            text << in.rdbuf();
            xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(text.str()), name);
        }
        lightmvc::ModuleManager::getInstance().registerModule(
            login::PreloadConfig::NAME, [] { return std::make_unique<login::PreloadConfig>(); });
        // The module has to be registered under its name before it can be loaded by that name, and
        // loaded before the start event is sent.
        lightmvc::ModuleManager::getInstance().loadmodule(login::PreloadConfig::NAME);
        login::PreloadEvent start(login::PreloadEvent::StartPreload);
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
        // One frame passes after the start event; the tests then dereference
        // PreloadMediatorNew::live() without a check, so the driver must exist by now.
        runtime->runFrames(1);
    }
    void TearDown() override {
        // The singletons and the windows go while the runtime and its stage still exist; the
        // runtime is released after them.
        resetAll();
        runtime.reset();
        lightmvc::Logger::setSink(nullptr);
    }
    void resetAll() {
        // The queue and the preload layer are taken down first, before the layers, controls and
        // context below are reset.
        if (PaiduiControl::isActive()) PaiduiControl::getInstance().destory();
        login::PreloadLayer::removeCurrent();
        lightmvc::ModuleManager::reset();
        ui::TopTip::reset();
        ui::ExitGameControl::reset();
        ui::LayerController::reset();
        login::LoginControl::reset();
        AccountControl::reset();
        LoginUIControl::reset();
        login::AppstoreVerify::reset();
        login::LoadingTips::reset();
        login::PlatformManager::reset();
        xmldata::XMLDataManager::reset();
        lightmvc::Context::reset();
        global::KWBaseData::reset();
        global::GlobalRef::reset();
        rt::Random::reset();
    }
    // Searches from the topmost child downwards, so with two windows of one type the upper one is
    // returned. An empty layer starts the loop at -1 and gives null.
    template <class T>
    static std::shared_ptr<T> onWaitLayer() {
        const auto& layer = ui::LayerController::instance().waitLayer();
        for (int i = layer->numChildren() - 1; i >= 0; --i)
            if (auto found = std::dynamic_pointer_cast<T>(layer->getChildAt(i))) return found;
        return nullptr;
    }
    // Needs at least one child on the layer, as the index is the count less one. It compares
    // object identity, not type, so a rebuilt window doesn't pass for the old one.
    static bool onTop(const rt::DisplayObject& window) {
        const auto& layer = ui::LayerController::instance().waitLayer();
        return layer->getChildAt(layer->numChildren() - 1).get() == &window;
    }

    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<rt::Sprite> root;
};

TEST_F(LoginWindowsDriverTest, WindowsAreBuiltOnceRaisedAndBuiltAnewAfterTheirClose) {
    PreloadMediatorNew& driver = *PreloadMediatorNew::live();
    driver.showXuanqu();
    // This shared pointer keeps the closed window alive. That allows the look at its scroller
    // after the close, and makes the later comparison sound, since a new window can't reuse the
    // address of a living one.
    const auto first = onWaitLayer<login::MC_XuanquWindow>();
    ASSERT_TRUE(first);
    // Another screen has to cover the server choice first; otherwise the check after the second
    // showXuanqu would pass without any raise.
    driver.showYindao1Scene();
    EXPECT_FALSE(onTop(*first));
    driver.showXuanqu();  // the open one comes to the top
    EXPECT_EQ(onWaitLayer<login::MC_XuanquWindow>(), first);
    EXPECT_TRUE(onTop(*first));

    LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_CloseXuanqu);
    EXPECT_FALSE(onWaitLayer<login::MC_XuanquWindow>());
    EXPECT_FALSE(first->scroller());  // destroyed
    driver.showXuanqu();
    EXPECT_NE(onWaitLayer<login::MC_XuanquWindow>(), first);
    AccountControl::getInstance().setServerId(3);  // a choice closes it
    EXPECT_FALSE(onWaitLayer<login::MC_XuanquWindow>());

    // Naming done: the naming screen goes, the first card comes.
    AccountControl::getInstance().loginStep_SN.dispatch(AccountControl::Login_Step_Name_Complete);
    // The naming screen meant here is the one showYindao1Scene opened near the start of this test.
    EXPECT_FALSE(onWaitLayer<login::MC_Name_Login>());
    EXPECT_TRUE(onWaitLayer<login::Mc_ChooseKapai_Login_New2>());

    // The account window hands over to the register window.
    driver.showDengluWindow();
    // Asserted first, so that the absence checked after the message can't pass merely because the
    // window never opened.
    ASSERT_TRUE(onWaitLayer<login::MC_Denglu>());
    LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_FromDengluToZhuce);
    EXPECT_FALSE(onWaitLayer<login::MC_Denglu>());
    EXPECT_TRUE(onWaitLayer<login::MC_Zhuce>());
    LoginUIControl::getInstance().uiMessage_SN.dispatch(LoginUIControl::UI_MSG_CloseZhuce);
    EXPECT_FALSE(onWaitLayer<login::MC_Zhuce>());
}

TEST_F(LoginWindowsDriverTest, TheQueueHasOneRefreshListenerAndTheDriversDestroyTakesEveryWindow) {
    PreloadMediatorNew& driver = *PreloadMediatorNew::live();
    // The place is entered twice with different numbers. A listener added on each entry would make
    // the count below 2 instead of 1.
    driver.enterQueue("一区", 30, 5);
    driver.enterQueue("一区", 20, 4);
    ASSERT_TRUE(PaiduiControl::isActive());
    EXPECT_EQ(PaiduiControl::getInstance().fresh_SN.numListeners(), 1u);
    EXPECT_TRUE(driver.inQueue());

    // The queue's button: stopped, the server choice over the screen.
    PaiduiControl::getInstance().window()->chooseServer()->view()->dispatchEvent(
        *std::make_unique<core::QorEvent>(core::QorEvent::BUTTON_CLICK, std::string("btn_choose_server"),
                                          true));
    // The button ends the running and removes the window. That the control itself is no longer
    // active is asserted only after the driver's destroy.
    EXPECT_FALSE(PaiduiControl::getInstance().running());
    EXPECT_FALSE(onWaitLayer<login::PaiduiWindow>());
    EXPECT_TRUE(onWaitLayer<login::MC_XuanquWindow>());

    // With the server choice opened by the queue's button, these calls bring several windows up
    // together, so the destroy has more than one to remove.
    driver.showYindao1Scene();
    driver.showYindao2Scene();
    driver.showDengluWindow();
    login::PreloadLayer::removeCurrent();  // unbinds the driver
    // From here the tests ask live() and no longer use the driver reference taken at the top.
    EXPECT_EQ(PreloadMediatorNew::live(), nullptr);
    EXPECT_FALSE(PaiduiControl::isActive());
    EXPECT_FALSE(onWaitLayer<login::PaiduiWindow>());
    EXPECT_FALSE(onWaitLayer<login::MC_XuanquWindow>());
    EXPECT_FALSE(onWaitLayer<login::MC_Name_Login>());
    EXPECT_FALSE(onWaitLayer<login::Mc_ChooseKapai_Login_New2>());
    EXPECT_FALSE(onWaitLayer<login::MC_Denglu>());
}

}  // namespace
