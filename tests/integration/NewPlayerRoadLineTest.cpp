// A new player's login road against the devserver on loopback, frame by
// frame, through the executable's own start-up: a full server's queue with
// its way to the server choice and back, naming (a refused name, then an
// accepted one), the first card (a refused request, start usable again,
// then accepted) into the main shell; and a named player without a card
// straight to the first card.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AnimateManager.h"
#include "core/Music.h"
#include "core/TickerDispatcher.h"
#include "core/TimerManager.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/NewenterScripts.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "global/FlowTextService.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "login/AccountControl.h"
#include "login/AppstoreVerify.h"
#include "login/Item_Xuanqu_Login.h"
#include "login/Jpush_Android.h"
#include "login/LoginControl.h"
#include "login/MC_Denglu.h"
#include "login/MC_Name_Login.h"
#include "login/MC_Server.h"
#include "login/MC_XuanquWindow.h"
#include "login/MC_Zhuce.h"
#include "login/Mc_ChooseKapai_Login_New2.h"
#include "login/PaiduiControl.h"
#include "login/PaiduiWindow.h"
#include "login/PlatformManager.h"
#include "login/PreloadConfig.h"
#include "login/PreloadLayer.h"
#include "login/PreloadMediatorNew.h"
#include "login/VSPlat_360_Android.h"
#include "net/HttpRequest.h"
#include "runtime/AppFolders.h"
#include "runtime/ChannelSdk.h"
#include "runtime/DeviceInfo.h"
#include "runtime/HttpService.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/StorageFile.h"
#include "runtime/TextField.h"
#include "shell/Game.h"
#include "shell/StartupHooks.h"
#include "shell/Vossa.h"
#include "tutorial/TutorialFlow.h"
#include "ui/Button.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/GongaoPreloadPage.h"
#include "ui/GridView.h"
#include "ui/InputField.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/TopTip.h"
#include "ui/UiLayer.h"
#include "ui/WaitLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "util/AsyExcute.h"
#include "util/GameSession.h"
#include "view/common/KapaiMc.h"

namespace {

// The build's channel, but without accounts of its own: the login screen
// offers the game-account login.
class AccountlessPlat : public login::VSPlat_360_Android {
public:
    bool supportPlatAccount() const override { return false; }
};

using devserver::Route;
using login::PaiduiControl;
using login::PreloadMediatorNew;

class NewPlayerRoadLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        dir = std::filesystem::temp_directory_path() / ("road-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        rt::AppFolders::reset();
        rt::StorageFile::reset();
        // A fresh process's channel object and session data: the one an
        // earlier test logged in with skips its channel's init and start.
        login::PlatformManager::reset();
        global::KWBaseData::reset();
        rt::AppFolders::instance().configure(dir / "data",
                                             std::filesystem::path(CLIENT_SOURCE_DIR) / "assets");
        server.setGameHandler(game.handler());
        ASSERT_TRUE(server.start());
        runtime = std::make_unique<rt::Runtime>(rt::RuntimeOptions{640, 960, 640, 960, false});
    }
    void TearDown() override {
        if (vossa) {
            // The new player's tutorial runs over the shell: its flow goes first.
            tutorial::TutorialFlow::reset();
            core::AnimateManager::clear();
            ui::TopTip::reset();
            ui::ExitGameControl::reset();
            ui::LayerController::instance().clear();
            // The main shell's scenes and the store go too: a scene left open
            // listens to the store's player, whose next init would reach it.
            ui::WindowManager::closeAllWindow();
            ui::WindowManager_New::getInstance().clear();
            gamevo::GameVOManager::getInstance().reset();
            login::PreloadLayer::removeCurrent();
            lightmvc::ModuleManager::reset();
            lightmvc::Context::reset();
            runtime->stage().removeChild(vossa);
            vossa.reset();
            util::GameSession::reset();
            util::AsyExcute::reset();
            core::TimerManager::reset();
            core::TickerDispatcher::reset();
            global::GlobalRef::reset();
            login::Jpush_Android::reset();
            login::AppstoreVerify::reset();
            net::HttpRequest::reset();
            shell::Game::setPreloadConfig(nullptr);
        }
        global::FlowTextService::install(nullptr);
        // Its channel extension leaves the runtime's list while both live.
        login::PlatformManager::reset();
        server.stop();
        runtime.reset();
        rt::AppFolders::reset();
        rt::StorageFile::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        lightmvc::Logger::setSink(nullptr);
    }

    // The executable's start-up against the stand-in.
    void startClient() {
        shell::installStartupHooks();
        shell::Game::setPreloadConfig([] { return std::make_unique<login::PreloadConfig>(); });
        global::UrlConfig::setUnionAccountServer(server.baseUrl());
        login::PlatformManager::setWEBIP(server.channelUrl());
        vossa = std::make_shared<shell::Vossa>(runtime->stage());
        dynamic_cast<login::VSPlat_360_Android&>(login::PlatformManager::getInstance().platformObj())
            .sdk()
            .setAutoLogin("dev-auth-code");
        runtime->stage().addChild(vossa);
    }
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(2);
        }
        return done();
    }
    void frames(int n) {
        framesUntil([] { return false; }, n);
    }
    void tap(const rt::DisplayObject& object) {
        const rt::Rectangle box = object.getBounds(&runtime->stage());
        runtime->pointerDown(box.x + box.width / 2, box.y + box.height / 2);
        runtime->runFrames(1);
        runtime->pointerUp(box.x + box.width / 2, box.y + box.height / 2);
        runtime->runFrames(2);
    }
    void drag(const rt::DisplayObject& object, double dx) {
        const rt::Rectangle box = object.getBounds(&runtime->stage());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        runtime->pointerDown(x, y);
        runtime->runFrames(1);
        for (int i = 1; i <= 4; ++i) {
            runtime->pointerMove(x + dx * i / 4, y);
            runtime->runFrames(1);
        }
        runtime->pointerUp(x + dx, y);
        runtime->runFrames(1);
    }
    // The topmost object of that class on the wait layer.
    template <class T>
    static std::shared_ptr<T> onWaitLayer() {
        const auto& layer = ui::LayerController::instance().waitLayer();
        if (!layer) return nullptr;
        for (int i = layer->numChildren() - 1; i >= 0; --i)
            if (auto found = std::dynamic_pointer_cast<T>(layer->getChildAt(i))) return found;
        return nullptr;
    }
    static std::shared_ptr<ui::Button> button(const rt::DisplayObjectContainer& root,
                                              const std::string& name) {
        for (int i = root.numChildren() - 1; i >= 0; --i) {
            const auto& c = root.getChildAt(i);
            if (!c->visible()) continue;
            if (auto b = std::dynamic_pointer_cast<ui::Button>(c); b && b->view()->name() == name) return b;
            if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(c.get()))
                if (auto found = button(*inner, name)) return found;
        }
        return nullptr;
    }
    static bool onAccountPanel() {
        const auto& layer = login::PreloadLayer::current();
        return layer && layer->curMc() == login::PreloadLayer::McName_Account &&
               !onWaitLayer<login::PaiduiWindow>() && !onWaitLayer<login::MC_XuanquWindow>();
    }
    // From the start to the account panel, the welcome page closed.
    void toAccountPanel() {
        startClient();
        ASSERT_TRUE(framesUntil([] {
            auto* driver = PreloadMediatorNew::live();
            return driver && driver->welcomePage() && driver->welcomePage()->parent();
        }));
        frames(20);
        tap(*button(runtime->stage(), "btn_queding"));
        ASSERT_TRUE(framesUntil(onAccountPanel));
        // The display layers put the floating texts on the screen; the test
        // reads them instead from here on.
        global::FlowTextService::install(flows);
    }
    void pressEnter() { tap(*button(*login::PreloadLayer::current()->scLoader(), "btn_jinru")); }
    std::size_t count(const std::string& op) const {
        std::size_t n = 0;
        for (const auto& r : server.requests(Route::Account))
            if (r.op == op) ++n;
        return n;
    }
    static bool mainShellShown() {
        const auto& ui = ui::LayerController::instance().uiLayer();
        return ui && ui->tab_bar() && ui->stage();
    }
    static bool hasCard(int xid) {
        for (const auto& card : gamevo::GameVOManager::getInstance().cards())
            if (card->xid() == xid) return true;
        return false;
    }

    // Focus by a tap, then the text as the keyboard types it.
    void type(const ui::InputField& field, const std::string& text) {
        tap(*field.textField());
        runtime->textInput(text);
        runtime->runFrames(1);
    }

    std::filesystem::path dir;
    devserver::DevServer server;
    devserver::GameServer game;
    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<shell::Vossa> vossa;
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
};

TEST_F(NewPlayerRoadLineTest, AFullServerQueuesThenNamingAndTheFirstCardLeadIntoTheMainShell) {
    devserver::applyNewenterScript(server, game, devserver::NewenterScript::FullThenNew);
    toAccountPanel();
    pressEnter();
    ASSERT_TRUE(framesUntil([] { return onWaitLayer<login::PaiduiWindow>() != nullptr; }));
    EXPECT_EQ(onWaitLayer<login::PaiduiWindow>()->serverFull()->text(), "七区 西凉爆满");

    // The queue's way to the server choice, and back by its close button.
    tap(*PaiduiControl::getInstance().window()->chooseServer());
    auto choice = onWaitLayer<login::MC_XuanquWindow>();
    ASSERT_TRUE(choice);
    EXPECT_FALSE(PaiduiControl::getInstance().running());
    EXPECT_FALSE(onWaitLayer<login::PaiduiWindow>());
    tap(*choice->closeButton());
    EXPECT_FALSE(onWaitLayer<login::MC_XuanquWindow>());
    EXPECT_TRUE(PaiduiControl::getInstance().running());
    ASSERT_TRUE(onWaitLayer<login::PaiduiWindow>());

    // Another server: the queue stays stopped; enter again is answered "full"
    // once more, then admitted without a player.
    tap(*PaiduiControl::getInstance().window()->chooseServer());
    choice = onWaitLayer<login::MC_XuanquWindow>();
    ASSERT_TRUE(choice);
    const auto second = std::dynamic_pointer_cast<login::Item_Xuanqu_Login>(
        choice->scroller()->gridView()->getItemByIndex(0));
    tap(*second->right());
    EXPECT_EQ(global::KWBaseData::serverId, "6");
    ASSERT_TRUE(framesUntil(onAccountPanel));
    EXPECT_FALSE(PaiduiControl::getInstance().running());
    pressEnter();
    ASSERT_TRUE(framesUntil([] { return onWaitLayer<login::PaiduiWindow>() != nullptr; }));
    EXPECT_EQ(onWaitLayer<login::PaiduiWindow>()->serverFull()->text(), "六区 江东爆满");
    EXPECT_EQ(PaiduiControl::getInstance().fresh_SN.numListeners(), 1u);  // one refresh listener
    // The countdown runs out: refreshes bring the admission and the loading.
    ASSERT_TRUE(framesUntil([] { return onWaitLayer<login::MC_Name_Login>() != nullptr; }));
    EXPECT_FALSE(PaiduiControl::isActive());
    EXPECT_EQ(count("newenter"), 3u);

    // A refused name keeps the screen; the next is accepted.
    auto naming = onWaitLayer<login::MC_Name_Login>();
    EXPECT_EQ(core::Music::curBackMusic, core::Music::MC_Xuanren_Background);
    server.scriptReplies(Route::Account, "registeruser", {devserver::Json{{"result", -2}}});
    tap(*button(*naming, "btn_suiji"));
    const std::string name = naming->nameField()->text();
    tap(*button(*naming, "btn_jinru"));
    ASSERT_TRUE(framesUntil([&] { return count("registeruser") == 1 && !flows->texts.empty(); }));
    frames(5);
    EXPECT_EQ(flows->texts.back(), login::AccountControl::NAME_ERROR);
    EXPECT_EQ(onWaitLayer<login::MC_Name_Login>(), naming);
    tap(*button(*naming, "btn_jinru"));
    ASSERT_TRUE(framesUntil([] { return onWaitLayer<login::Mc_ChooseKapai_Login_New2>() != nullptr; }));
    EXPECT_FALSE(onWaitLayer<login::MC_Name_Login>());

    // The first card: turned once to the second heroine; refused, then taken.
    auto scene = onWaitLayer<login::Mc_ChooseKapai_Login_New2>();
    drag(*scene->card(1), -30);
    frames(40);
    server.scriptReplies(Route::Account, "inituser", {devserver::Json{{"result", -1}}});
    tap(*scene->startButton());
    ASSERT_TRUE(framesUntil([&] { return count("inituser") == 1 && scene->startButton()->isEnabled(); }));
    EXPECT_EQ(flows->texts.back(), login::AccountControl::CARD_ERROR);
    tap(*scene->startButton());
    ASSERT_TRUE(framesUntil(mainShellShown));
    // The name travels escaped; the account server keeps and answers it as typed,
    // which the user bar shows.
    EXPECT_EQ(global::KWBaseData::userName, name);
    // The init row 2's card, in the init reply.
    EXPECT_TRUE(framesUntil([] { return hasCard(201); }, 300));
}

TEST_F(NewPlayerRoadLineTest, ANamedPlayerWithoutACardGoesStraightToTheFirstCard) {
    devserver::applyNewenterScript(server, game, devserver::NewenterScript::NamedWithoutCard);
    toAccountPanel();
    pressEnter();
    ASSERT_TRUE(framesUntil([] { return onWaitLayer<login::Mc_ChooseKapai_Login_New2>() != nullptr; }));
    EXPECT_FALSE(onWaitLayer<login::MC_Name_Login>());
    EXPECT_EQ(count("registeruser"), 0u);
    tap(*onWaitLayer<login::Mc_ChooseKapai_Login_New2>()->startButton());
    ASSERT_TRUE(framesUntil(mainShellShown));
    EXPECT_EQ(global::KWBaseData::userName, devserver::kNamedPlayerName);
    EXPECT_TRUE(framesUntil([] { return hasCard(101); }, 300));
}

TEST_F(NewPlayerRoadLineTest, AChannelWithoutAccountsOffersTheAccountAndRegisterWindows) {
    login::PlatformManager::reset(std::make_shared<AccountlessPlat>());
    server.loginOps().addAccount("erin", login::LoginControl::createToken("pw1"));
    toAccountPanel();
    const auto account = button(*login::PreloadLayer::current()->scLoader(), "btn_zhanghao");
    ASSERT_TRUE(account);
    tap(*account);
    auto denglu = onWaitLayer<login::MC_Denglu>();
    ASSERT_TRUE(denglu);
    type(*denglu->account(), "erin");
    type(*denglu->password(), "wrong");
    tap(*button(*denglu, "btn_queding"));
    ASSERT_TRUE(framesUntil([&] {
        for (const auto& r : server.requests(Route::UnionAccount))
            if (r.op == "denglu") return net::HttpRequest::getInstance().pendingCount() == 0;
        return false;
    }));
    frames(5);
    EXPECT_EQ(onWaitLayer<login::MC_Denglu>(), denglu);  // refused with -1008: kept open
    denglu->password()->setText("pw1");
    tap(*button(*denglu, "btn_queding"));
    ASSERT_TRUE(framesUntil([] { return onWaitLayer<login::MC_Denglu>() == nullptr; }));

    // The account window again, and from it the register window.
    tap(*account);
    tap(*button(*onWaitLayer<login::MC_Denglu>(), "btn_zhuce"));
    EXPECT_FALSE(onWaitLayer<login::MC_Denglu>());
    auto zhuce = onWaitLayer<login::MC_Zhuce>();
    ASSERT_TRUE(zhuce);
    type(*zhuce->account(), "newbie");
    type(*zhuce->password1(), "abc123");
    type(*zhuce->password2(), "abc124");
    tap(*button(*zhuce, "btn_queding"));
    EXPECT_EQ(flows->texts.back(), login::MC_Zhuce::PASSWORDS_DIFFER);
    zhuce->password2()->setText("abc123");
    tap(*button(*zhuce, "btn_queding"));
    ASSERT_TRUE(framesUntil([] { return onWaitLayer<login::MC_Zhuce>() == nullptr; }));
    EXPECT_EQ(flows->texts.back(), login::LoginControl::REGISTER_OK);
}

}  // namespace
