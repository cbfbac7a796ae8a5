// What the player sees when the game server refuses, the line drops or the
// server restarts, end to end against the devserver on the virtual clock,
// with a screenshot of each screen (ERROR_SCREENSHOT_DIR, or a folder in the
// temporary directory).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/AnimateManager.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "gamevo/GameVOManager.h"
#include "global/FlowTextService.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/ErrorCode.h"
#include "net/INetDisplay.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DeviceInfo.h"
#include "runtime/HttpService.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Flowtext.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "ui/_LayerBase.h"
#include "util/GameSession.h"
#include "view/common/GameClearHooks.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/NetDisplay.h"
#include "view/common/ViewControl.h"

namespace {

namespace fs = std::filesystem;
using devserver::Fault;
using devserver::Route;
using net::C2SEmitter;
using net::Communication;

// The start time the server reports in its replies, in milliseconds. The client takes it from the
// first reply, so a later reply with another value, such as kStart + 1, reads as a restart.
constexpr std::uint64_t kStart = 1600000000000;
constexpr std::uint64_t kNow = 1700000000000;

// An unset variable and an empty one both fall back to the temporary directory; shot creates the
// folder when needed.
fs::path shotDir() {
    if (const char* dir = std::getenv("ERROR_SCREENSHOT_DIR"); dir && *dir) return dir;
    return fs::temp_directory_path() / "error_screens";
}

class ErrorDisplayLineTest : public ::testing::Test {
public:
    // Leaves each test inside the game: the singletons are cleared, the layers built, the server
    // started and the init request answered. The layers are built before the first request goes
    // out, because alerts and floating texts are put on them.
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        rt::HttpService::reset();
        rt::DeviceInfo::reset();
        util::GameSession::reset();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        C2SEmitter::reset();
        Communication::reset();
        global::KWBaseData::reset();
        global::UrlConfig::reset();
        global::PlayerGuideManager::reset();
        view::ViewControl::reset();
        view::GameClearHooks::reset();
        ui::TopTip::reset();
        ui::LayerController::reset();

        // The game root with its layers, and the top layer above it.
        root = std::make_shared<rt::Sprite>();
        top = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        // Added after root, so it is drawn over the game's layers.
        runtime->stage().addChild(top);
        global::GlobalRef::setStage(runtime->stage());
        global::GlobalRef::root = root;
        global::GlobalRef::topLayer = top;
        ui::LayerController::instance().init(*root);
        ui::TopTip::getInstance().setLayer(top);
        view::NetDisplay::install();
        lightmvc::Context::getInsance().inject().mapSingleton<net::TimerModel>();
        lightmvc::Context::getInsance().inject().createInstance<net::TimerModel>();

        game = std::make_unique<devserver::GameServer>();
        game->setTimeStart(kStart);
        game->setClock([] { return kNow; });
        // The server expects the same key that is stored in KWBaseData::author below; the two
        // strings must change together.
        game->expectAuthkey("devserver-key");
        server = std::make_unique<devserver::DevServer>();
        server->setGameHandler(game->handler());
        ASSERT_TRUE(server->start());
        global::UrlConfig::WebAddress address;
        address.serverUrl = server->gameUrl();
        global::UrlConfig::storeWebAddress(address);
        global::KWBaseData::author = "devserver-key";
        global::KWBaseData::userId = "10001";
        global::KWBaseData::accountId = "dev-account";

        renderer = std::make_shared<rt::Renderer>(640, 960);
        runtime->attachRenderer(renderer);

        // In the game: the first reply sets the server's start time, and the
        // start command hooks the display.
        C2SEmitter::startInitGame();
        view::ViewControl::init();
        // The init request has to be finished here, or a reply or fault scripted by a test would
        // be spent on it instead of on the test's own request.
        ASSERT_TRUE(frameUntil([this] { return idle(); }));
    }

    // The server goes first, so nothing new arrives while the client side is taken down, and the
    // runtime goes last, after the global references to its stage are dropped.
    void TearDown() override {
        // A floating text still rising is let go with its animation.
        core::AnimateManager::clear();
        server.reset();
        Communication::reset();
        net::installNetDisplay(nullptr);
        view::ViewControl::reset();
        ui::TopTip::reset();
        ui::LayerController::reset();
        view::GameRefreshControl::reset();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        global::GlobalRef::reset();
        global::FlowTextService::install(nullptr);
        lightmvc::Context::reset();
        util::GameSession::reset();
        rt::HttpService::reset();
        rt::DeviceInfo::reset();
        renderer.reset();
        runtime.reset();
    }

    // Advances the clock and runs a frame before each check, so done sees the result of at least
    // one frame. With the defaults it gives up after 2000 frames of 33 ms, 66 seconds of virtual
    // time, and returns false for the caller to assert on.
    bool frameUntil(const std::function<bool()>& done, double msPerFrame = 33, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            runtime->advance(msPerFrame);
            runtime->frame();
            if (done()) return true;
            rt::HttpService::instance().waitForActivity(10);
        }
        return false;
    }
    static bool idle() { return Communication::openRequests() == 0; }
    // Runs one more frame first, so the picture shows what the latest reply or tap changed.
    void shot(const std::string& name) {
        runtime->frame();
        fs::create_directories(shotDir());
        ASSERT_TRUE(renderer->renderToPng((shotDir() / (name + ".png")).string()));
    }
    // Press and release are each followed by a frame, so both are processed before the caller
    // looks at the result.
    void tap(double x, double y) {
        runtime->pointerDown(x, y);
        runtime->advance(33);
        runtime->frame();
        runtime->pointerUp(x, y);
        runtime->advance(33);
        runtime->frame();
    }
    // The texts floating on the float layer now.
    std::vector<std::string> floating() const {
        std::vector<std::string> texts;
        const auto& scene = ui::LayerController::instance().floatLayer()->scene();
        // The cast skips children that are not floating texts; the rest keep their child order.
        for (const auto& child : scene->children())
            if (auto* text = dynamic_cast<ui::Flowtext*>(child.get())) texts.push_back(text->label()->text());
        return texts;
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<devserver::GameServer> game;
    std::unique_ptr<devserver::DevServer> server;
    std::shared_ptr<rt::Renderer> renderer;
    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Sprite> top;
};

// A scripted reply changes the next answer the server gives. A refusal code is a soft failure: one
// floating text appears and no dialog blocks the screen.
TEST_F(ErrorDisplayLineTest, ARefusedRequestFloatsItsText) {
    game->scriptReply([](msg::VossaS2CProto& r) { r.retCode = net::ErrorCode::HANDLE_FAILED; });
    C2SEmitter::sendMessage("GetMailHandler", {});
    ASSERT_TRUE(frameUntil([this] { return idle(); }));
    EXPECT_EQ(floating(), std::vector<std::string>{"error_操作失败"});
    EXPECT_FALSE(ui::TopTip::getInstance().hasShow());
    shot("error_float");
}

TEST_F(ErrorDisplayLineTest, ADroppedConnectionShowsTheNetworkAlert) {
    // Twice: the line may send again once on a kept-alive connection that died.
    server->scriptFault(Route::Game, Fault::dropped(), 2);
    C2SEmitter::sendMessage("GetMailHandler", {});
    ASSERT_TRUE(frameUntil([this] { return idle(); }));
    auto& tip = ui::TopTip::getInstance();
    ASSERT_TRUE(tip.hasShow());
    EXPECT_EQ(tip.descField()->text(), "error_网络错误");
    shot("error_network_alert");
    tap(430, 580);  // cancel only closes it
    EXPECT_FALSE(tip.hasShow());
    // Cancelling leaves the client running, with no exit asked for.
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
}

TEST_F(ErrorDisplayLineTest, ARestartedServerEndsTheClientThroughTheExitDialog) {
    // One millisecond off the start time from the init reply is enough to count as a restart.
    game->scriptReply([](msg::VossaS2CProto& r) { r.timeStart = proto::UInt64::fromValue(kStart + 1); });
    C2SEmitter::sendMessage("GetMailHandler", {});
    ASSERT_TRUE(frameUntil([this] { return idle(); }));
    auto& tip = ui::TopTip::getInstance();
    ASSERT_TRUE(tip.hasShow());
    EXPECT_EQ(tip.descField()->text(), "error_服务器重启");
    shot("error_restart_dialog");

    // The button left of the one the alert test uses to cancel; it closes the dialog and brings up
    // the exit notice.
    tap(210, 580);
    EXPECT_FALSE(tip.hasShow());
    ASSERT_GT(root->numChildren(), 0);
    // The last child is the topmost one, so the notice lies over the rest of root.
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1)->name(), "window_dengchu_tishi");
    shot("error_exit_notice");
    // The exit is not asked for at once, so the notice can be seen. Ten frames of 100 ms then give
    // it one second of virtual time, after which the list holds a single exit with code 0.
    EXPECT_TRUE(rt::DeviceInfo::instance().exitRequests().empty());
    ASSERT_TRUE(frameUntil([] { return !rt::DeviceInfo::instance().exitRequests().empty(); }, 100, 10));
    EXPECT_EQ(rt::DeviceInfo::instance().exitRequests(), std::vector<int>{0});
}

}  // namespace
