// The player-state models against the devserver's game server, frame by
// frame on the virtual clock: registered in the model map as the core module
// registers them, initialised by the init reply, refreshing on the server's second.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/MaoxianOps.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/NvpuVO.h"
#include "gamevo/UserVO.h"
#include "gamevo/UsertreeVO.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/ItemModel.h"
#include "models/NvpuModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "util/GameSession.h"

namespace {

using net::C2SEmitter;

// Both are in milliseconds, the unit in which frame() adds its step to the server's time. The
// server's start time lies 100000000000 ms before kNow, where each test begins.
constexpr std::uint64_t kStart = 1600000000000;
constexpr std::uint64_t kNow = 1700000000000;

// Joins the client's singletons to a game server behind a DevServer, with two clocks that move
// through frame(). Time is steered by hand while replies arrive over HTTP, so the helpers mix
// virtual frames with waitForActivity().
class PlayerModelsLineTest : public ::testing::Test {
public:
    void SetUp() override {
        // The runtime comes first because GameSession takes its stage. The resets that follow
        // clear singletons whose state would otherwise carry over from one test to the next.
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        util::GameSession::reset();
        util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
        util::GameSession::instance().startTick();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        C2SEmitter::reset();
        net::Communication::reset();
        net::TimerModel::clearTimerEvents();
        global::KWBaseData::reset();
        global::UrlConfig::reset();
        global::PlayerGuideManager::reset();

        auto& context = lightmvc::Context::getInsance();
        context.inject().mapSingleton<net::TimerModel>();
        // Mapping alone creates no instance, so createInstance() has to run for clock to point at
        // a timer.
        clock = context.inject().createInstance<net::TimerModel>().get();

        game = std::make_unique<devserver::GameServer>();
        game->setTimeStart(kStart);
        serverNow = kNow;
        // The server asks for the time through this callback, so a new value of serverNow counts
        // from the next call on. The member is atomic so that another thread may read it while the
        // test writes.
        game->setClock([this] { return serverNow.load(); });
        server = std::make_unique<devserver::DevServer>();
        server->setGameHandler(game->handler());
        ASSERT_TRUE(server->start());
        global::UrlConfig::WebAddress address;
        address.serverUrl = server->gameUrl();
        global::UrlConfig::storeWebAddress(address);
        global::KWBaseData::userId = "10001";
    }

    void TearDown() override {
        // The server goes before game, whose handler it was given. The runtime goes last, after
        // the singletons that were set up on it have been reset.
        server.reset();
        net::Communication::reset();
        lightmvc::Context::reset();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        net::TimerModel::clearTimerEvents();
        lightmvc::Logger::setSink(nullptr);
        util::GameSession::reset();
        rt::HttpService::reset();
        runtime.reset();
    }

    // The models as the core module registers them, in its order.
    void registerModels() {
        auto& models = lightmvc::Context::getInsance().modelMap();
        models.map<models::UserModel>();
        models.map<models::UserTreeModel>();
        models.map<models::ItemModel>();
        models.map<models::NvpuModel>();
        user = lightmvc::Context::getInjectInstance<models::UserModel>();
        user->yongqiFreshSN.add([this] { ++fresh; });
    }

    // One frame of `ms` on the client's and the server's clocks.
    void frame(double ms = 100) {
        // The server's clock moves before the client's frame runs, so a request sent in this frame
        // meets the new time. The cast drops fractions; the steps used here, 100 and 1, are whole.
        serverNow += static_cast<std::uint64_t>(ms);
        runtime->advance(ms);
        runtime->frame();
    }
    // Runs a frame before it first asks done(), so even a condition that already holds costs one
    // step of time. With the defaults it gives up after 2000 frames, 200 s of virtual time, and
    // returns false; the caller has to assert on that.
    bool frameUntil(const std::function<bool()>& done, double ms = 100, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            frame(ms);
            if (done()) return true;
            rt::HttpService::instance().waitForActivity(10);
        }
        return false;
    }
    bool idle() const { return net::Communication::openRequests() == 0; }
    void enterGame() {
        // The models are registered before the init request goes out, so that they are there to
        // take their records when the reply comes.
        registerModels();
        C2SEmitter::startInitGame();
        ASSERT_TRUE(frameUntil([this] { return idle(); }));
    }
    // Counts what reached the server since SetUp() made it, refused requests included. The
    // comparison adds 1 for a match and 0 otherwise.
    int sentCount(std::string_view handler) const {
        int n = 0;
        for (const auto& request : game->requests()) n += request.req == handler;
        return n;
    }
    // Runs frames for `ms` of time, letting every reply in.
    void run(double ms) {
        // Each step takes 100 ms plus at least one 1 ms frame from frameUntil(), so run(5000)
        // makes 50 steps and moves time by at least 5050 ms. The small frames let replies in
        // without moving time much.
        for (double t = 0; t < ms; t += 100) {
            frame(100);
            rt::HttpService::instance().waitForActivity(5);
            frameUntil([this] { return idle(); }, 1);
        }
    }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<devserver::GameServer> game;
    std::unique_ptr<devserver::DevServer> server;
    std::atomic<std::uint64_t> serverNow{kNow};
    net::TimerModel* clock = nullptr;
    models::UserModel* user = nullptr;
    int fresh = 0;
};

TEST_F(PlayerModelsLineTest, DueWarFlagRefreshGoesOnTheFirstTickAndRefillsTheFlags) {
    enterGame();
    auto& store = gamevo::GameVOManager::getInstance();
    ASSERT_EQ(user->userVo, store.user());
    EXPECT_EQ(store.user()->currentFlag(), 2);
    EXPECT_EQ(global::PlayerGuideManager::getInstance().getCurrentStep(), 1041);
    // The other models took their records from the same reply.
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::UserTreeModel>()->userTree, store.usertree());
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::NvpuModel>()->nvpuVo, store.nvpu());

    // Stops as soon as the server has seen the request, when the client may still be waiting for
    // its reply. That is why webTick is checked before the wait for idle().
    ASSERT_TRUE(frameUntil([this] { return sentCount(C2SEmitter::REQ_GetUserFlagHandler) == 1; }));
    EXPECT_EQ(net::Communication::webTick, 0);  // silent
    ASSERT_TRUE(frameUntil([this] { return idle(); }));
    EXPECT_EQ(store.user()->currentFlag(), 10);
    EXPECT_FALSE(user->flagRefreshInFlight());

    // Full now, with no next time: nothing more is asked, courage included.
    run(5000);
    EXPECT_EQ(sentCount(C2SEmitter::REQ_GetUserFlagHandler), 1);
    EXPECT_EQ(sentCount(C2SEmitter::REQ_GetYongqiHandler), 0);
}

TEST_F(PlayerModelsLineTest, RefusedCourageRefreshIsAskedAgainAfterThirtySecondsOfServerTime) {
    game->editPlayer([](devserver::PlayerState& p) {
        // A zero time keeps the flag refresh from being asked, while the courage refresh is
        // already one second overdue at kNow. Both must be set before enterGame(), since the init
        // reply carries them to the client.
        p.user.flagRefreshTime = proto::UInt64::fromValue(0);
        p.user.yongqiRefreshTime = proto::UInt64::fromValue(kNow - 1000);
    });
    enterGame();
    // The first courage refresh is refused.
    game->scriptReply([](msg::VossaS2CProto& r) {
        // Scripted after enterGame(), so that it is the courage request and not the init request
        // that meets this reply. It carries no user record, and the listeners counted by fresh
        // must not be told.
        r.retCode = -2;
        r.user.reset();
    });
    ASSERT_TRUE(frameUntil([this] { return sentCount(C2SEmitter::REQ_GetYongqiHandler) == 1 && idle(); }));
    EXPECT_FALSE(user->yongqiRefreshInFlight());
    EXPECT_EQ(fresh, 0);
    // 250 steps of at least 101 ms bring the clock to about 25 s after the refusal, short of the
    // thirty. The 7000 ms that follow bring it past 32 s, so the second request falls between the
    // two checks.
    run(25000);
    EXPECT_EQ(sentCount(C2SEmitter::REQ_GetYongqiHandler), 1);
    run(7000);
    EXPECT_EQ(sentCount(C2SEmitter::REQ_GetYongqiHandler), 2);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(gamevo::GameVOManager::getInstance().user()->currentYongqi(), 20);
}

TEST_F(PlayerModelsLineTest, CouragePurchaseRefusalsComeBackAsNegativeCodes) {
    struct Case {
        const char* name;
        // The first three are the server's figures before the purchase, and code is the result
        // expected. Each refused row breaks one condition alone: the cap row, for instance, has
        // room for courage and 999 cash.
        std::int32_t bought, courage, cash;
        std::int32_t code;
    };
    const Case cases[] = {
        {"sold", 0, 10, 20, 1},
        {"the day's cap", 7, 10, 999, devserver::kCourageBuyCapCode},
        {"courage full", 0, 20, 999, devserver::kCourageFullCode},
        {"cash short", 1, 10, 39, devserver::kCourageCashShortCode},
    };
    game->editPlayer([](devserver::PlayerState& p) { p.user.flagRefreshTime = proto::UInt64::fromValue(0); });
    enterGame();
    std::vector<std::int32_t> codes;
    // Keeps the codes of the purchase request alone, in order of arrival, so that they can be
    // compared with the cases one to one.
    net::S2CHanlder::instance().Opt_Message_SN.add([&](const std::string& rce, std::int32_t code) {
        if (rce == C2SEmitter::REQ_BuYongqiHandler) codes.push_back(code);
    });
    for (const Case& c : cases) {
        // Changes the server's player and not the client's record. Waiting for idle() below keeps
        // the next edit from touching a purchase still under way.
        game->editPlayer([&](devserver::PlayerState& p) {
            p.user.yongqiGoumaiCount = c.bought;
            p.user.currentYongqi = c.courage;
            p.user.userCash = c.cash;
        });
        C2SEmitter::buyYongyi();
        ASSERT_TRUE(frameUntil([this] { return idle(); })) << c.name;
    }
    std::vector<std::int32_t> expected;
    for (const Case& c : cases) expected.push_back(c.code);
    EXPECT_EQ(codes, expected);
    // Only the sale told the courage listeners, and the record took its figures.
    EXPECT_EQ(fresh, 1);
    // The sale took the count from 0 to 1 and the cash from 20 to 0. The server's cash was set to
    // 999 and 39 afterwards, so a 0 here also shows that the refusals left the client's record
    // alone.
    EXPECT_EQ(gamevo::GameVOManager::getInstance().user()->yongqiGoumaiCount(), 1);
    EXPECT_EQ(gamevo::GameVOManager::getInstance().user()->userCash(), 0);
}

}  // namespace
