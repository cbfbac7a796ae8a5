// The line to the game server end to end: sender, transport, dispatcher, store
// and busy layer against the devserver's game server, on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "gamevo/CardVO.h"
#include "gamevo/ChuzhenVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "gamevo/UserVO.h"
#include "gamevo/YunshiVO.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/ErrorCode.h"
#include "net/INetDisplay.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "ui/CommonControlFun.h"
#include "ui/LayerController.h"
#include "util/GameSession.h"
#include "view/common/NetDisplay.h"
#include "view/common/ViewControl.h"

namespace {

using devserver::Fault;
using devserver::Route;
using net::C2SEmitter;
using net::Communication;
using net::ErrorCode;
using net::S2CHanlder;

constexpr std::uint64_t kStart = 1600000000000;
constexpr std::uint64_t kNow = 1700000000000;

class GameServerLineTest : public ::testing::Test {
public:
    // Also called by hand between the cases of the failure test, so it rebuilds everything from
    // nothing; log and events are left for the caller to clear.
    void SetUp() override {
        runtime = std::make_unique<rt::Runtime>();
        lightmvc::Context::reset();
        lightmvc::Logger::setSink([this](const lightmvc::LogEntry& e) { log.push_back(e); });
        util::GameSession::reset();
        S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        C2SEmitter::reset();
        Communication::reset();
        global::KWBaseData::reset();
        global::UrlConfig::reset();
        global::PlayerGuideManager::reset();
        view::ViewControl::reset();
        ui::CommonControlFun::reset();
        ui::LayerController::reset();
        ui::LayerController::instance().init(runtime->stage());
        view::NetDisplay::install();

        auto& inject = lightmvc::Context::getInsance().inject();
        inject.mapSingleton<net::TimerModel>();
        // A borrowed pointer, for use until TearDown resets the context the model is mapped in.
        clock = inject.createInstance<net::TimerModel>().get();

        game = std::make_unique<devserver::GameServer>();
        game->setTimeStart(kStart);
        game->setClock([] { return kNow; });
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

        // The signals write into one list, so a test can compare what fired and in which order.
        // They are hooked after the reset above, on the instance the test will use.
        S2CHanlder& d = S2CHanlder::instance();
        d.initCom_SN.add([this] { events.push_back("initCom"); });
        d.Opt_Message_SN.add([this](const std::string& rce, std::int32_t code) {
            events.push_back("opt " + rce + " " + std::to_string(code));
        });
        d.serverDataError_SN.add(
            [this](std::int32_t code) { events.push_back("dataError " + std::to_string(code)); });
        d.serverRestart_SN.add([this] { events.push_back("restart"); });
        d.authorError_SN.add([this] { events.push_back("author"); });
    }

    // Works when other is null, which it is unless the redirect case made it. The log sink points
    // into the fixture and is removed before the fixture dies.
    void TearDown() override {
        server.reset();
        other.reset();
        Communication::reset();
        net::installNetDisplay(nullptr);
        ui::LayerController::reset();
        S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        lightmvc::Context::reset();
        lightmvc::Logger::setSink(nullptr);
        util::GameSession::reset();
        rt::HttpService::reset();
        runtime.reset();
    }

    // Frames of `msPerFrame` of virtual time, waiting briefly for the socket
    // between them, until done() holds.
    bool frameUntil(const std::function<bool()>& done, double msPerFrame = 33, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            runtime->advance(msPerFrame);
            runtime->frame();
            if (done()) return true;
            rt::HttpService::instance().waitForActivity(10);
        }
        return false;
    }
    bool waiting() const { return ui::LayerController::instance().webWaiterLayer()->isWaiting(); }
    bool idle() const { return Communication::openRequests() == 0; }

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<devserver::GameServer> game;
    std::unique_ptr<devserver::DevServer> server;
    // Another host, for redirects away from the game server.
    std::unique_ptr<devserver::DevServer> other;
    net::TimerModel* clock = nullptr;
    std::vector<lightmvc::LogEntry> log;
    std::vector<std::string> events;
};

// One init request carries the whole player, so the test checks the stores against defaultPlayer,
// the state the server starts from.
TEST_F(GameServerLineTest, InitRequestFillsTheStoreAndStartsTheClock) {
    C2SEmitter::startInitGame();
    // The busy layer is up as soon as the request is made, before any frame has run.
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(frameUntil([this] { return idle(); }));

    EXPECT_EQ(events, (std::vector<std::string>{"initCom", "opt GetUserInitHandler 1"}));
    EXPECT_FALSE(waiting());
    auto& store = gamevo::GameVOManager::getInstance();
    ASSERT_TRUE(store.user());
    const devserver::PlayerState player = devserver::defaultPlayer();
    EXPECT_EQ(store.user()->userLevel(), 9);
    EXPECT_EQ(store.cards().size(), player.cards.size());
    // 4294967297 is 2^32 + 1; an id cut to 32 bits would become 1 and this lookup would fail.
    ASSERT_TRUE(store.getCardVOByid(4294967297.0));
    EXPECT_EQ(store.items().size(), player.items.size());
    EXPECT_EQ(store.equips().size(), player.equips.size());
    EXPECT_EQ(store.skills().size(), player.skills.size());
    EXPECT_EQ(store.pets().size(), player.pets.size());
    EXPECT_EQ(store.copys().size(), player.copys.size());
    ASSERT_TRUE(store.chuzhen() && store.nvpu() && store.yunshi());
    EXPECT_EQ(store.chuzhen()->chuzhenData(), player.chuzhen.chuzhenData);
    EXPECT_EQ(store.yunshi()->yids(), player.yunshi.yids);
    EXPECT_EQ(clock->serverTime(), static_cast<double>(kNow));

    const msg::VossaC2SProto sent = game->requests().at(0);
    EXPECT_EQ(sent.protoId, 10001);
    // The user id is set as the text "10001" and goes out as a number.
    EXPECT_EQ(sent.userId, 10001);
    EXPECT_EQ(sent.accountId, "dev-account");
    ASSERT_TRUE(sent.yinDao);
    EXPECT_EQ(sent.yinDao->step, -1);
}

TEST_F(GameServerLineTest, FailuresOnTheWayEndInTheNetworkErrorOnce) {
    // One way for a request to fail and what it must leave behind: the signals fired, the number
    // of codes shown to the player and a piece of the single error entry logged.
    struct Case {
        const char* name;
        std::function<void(GameServerLineTest&)> script;
        // Virtual time per frame. The case without an answer uses 1000 ms, so the client's timeout
        // comes after fewer frames and without a long real wait.
        double msPerFrame;
        std::vector<std::string> events;
        std::size_t netErrors;
        std::string failure;
    };
    // One dropped connection is enough here, since each case starts on a fresh line with no
    // kept-alive connection to send again on. The undecodable body is built with an explicit
    // length of 4, because it holds zero bytes at which a plain literal would end.
    const Case cases[] = {
        {"status 500",
         [](GameServerLineTest& t) { t.server->scriptFault(Route::Game, Fault::withStatus(500)); },
         33,
         {},
         1,
         R"({"code":"102","desc":500})"},
        {"status 404",
         [](GameServerLineTest& t) { t.game->scriptAnswer(404, "gone"); },
         33,
         {},
         1,
         R"({"code":"102","desc":404})"},
        {"connection dropped",
         [](GameServerLineTest& t) { t.server->scriptFault(Route::Game, Fault::dropped()); },
         33,
         {},
         1,
         R"({"code":"101","desc":"IOError"})"},
        {"no answer",
         [](GameServerLineTest& t) { t.server->scriptFault(Route::Game, Fault::delayed(Fault::kMaxDelay)); },
         1000,
         {},
         1,
         R"({"code":"103","desc":"time out"})"},
        {"a reply over the line's cap",
         [](GameServerLineTest& t) {
             // Just past the cap; a reply of exactly maxReplyBytes is accepted, as the next test
             // shows.
             t.server->scriptFault(Route::Game, Fault::big(Communication::maxReplyBytes + 4096));
         },
         33,
         {},
         1,
         R"({"code":"101","desc":"IOError"})"},
        {"a redirect to another host",
         [](GameServerLineTest& t) {
             // A second server, so that a followed redirect would show up in its request count.
             t.other = std::make_unique<devserver::DevServer>();
             ASSERT_TRUE(t.other->start());
             t.server->scriptFault(Route::Game, Fault::redirected(t.other->gameUrl()));
         },
         33,
         {},
         1,
         R"({"code":"102","desc":307})"},
        {"a body that does not decode",
         [](GameServerLineTest& t) { t.game->scriptAnswer(200, std::string("\x32\x00\x32\x00", 4)); },
         33,
         {"dataError " + std::to_string(ErrorCode::NET_ERROR)},
         0,
         "Bad data format: VossaS2CProto.user cannot be set twice."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once, so each case first takes that state down. The lists
        // are cleared between the two calls, and the script comes after SetUp because it acts on
        // the new server.
        TearDown();
        log.clear();
        events.clear();
        SetUp();
        c.script(*this);
        C2SEmitter::sendMessage("GetMailHandler", {});
        ASSERT_TRUE(frameUntil([this] { return idle(); }, c.msPerFrame));

        EXPECT_EQ(events, c.events);
        // ViewControl is reset in SetUp, so the number belongs to this case alone. The undecodable
        // body shows none: it raises serverDataError instead.
        EXPECT_EQ(view::ViewControl::shownCodes().size(), c.netErrors);
        EXPECT_FALSE(waiting());
        EXPECT_EQ(Communication::webTick, 0);
        std::size_t errors = 0;
        // Entries of other levels are passed over. Exactly one error must remain, so a failure
        // that is logged twice on its way up fails the test.
        for (const auto& e : log) {
            if (e.level != lightmvc::LogLevel::ERROR) continue;
            ++errors;
            EXPECT_NE(e.text.find(c.failure), std::string::npos) << e.text;
        }
        EXPECT_EQ(errors, 1u);
        // Set in the redirect case alone, since TearDown drops it. A count of 0 means the 307 was
        // not followed.
        if (other) {
            EXPECT_EQ(other->requestCount(Route::Game), 0u) << "the envelope stays home";
        }
    }
}

TEST_F(GameServerLineTest, LargestReplyTheCapLetsThroughIsAppliedWithShortLogEntries) {
    server->scriptFault(Route::Game, Fault::big(Communication::maxReplyBytes));
    C2SEmitter::startInitGame();
    ASSERT_TRUE(frameUntil([this] { return idle(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"initCom", "opt GetUserInitHandler 1"}));
    // The reply is filled up with cards, and finding over 200000 of them in the store shows that
    // it was applied rather than turned away for its size.
    EXPECT_GT(gamevo::GameVOManager::getInstance().cards().size(), 200000u);
    std::size_t logged = 0;
    for (const auto& e : log) {
        // Log entries hold a bounded part of a message, so their size must not grow with the
        // reply. All together they stay under 64 << 10, or 65536 bytes.
        EXPECT_LT(e.text.size(), 3 * Communication::logTextBytes + 1000);
        logged += e.text.size();
    }
    EXPECT_LT(logged, 64u << 10);
}

TEST_F(GameServerLineTest, ErrorRepliesAndARestartedServer) {
    C2SEmitter::startInitGame();
    ASSERT_TRUE(frameUntil([this] { return idle(); }));
    // Scripted replies are used up in order, one per request, so each pass of the loop below meets
    // one of the three.
    game->scriptReply([](msg::VossaS2CProto& r) { r.retCode = ErrorCode::AUTHKEY_WRONG; });
    game->scriptReply([](msg::VossaS2CProto& r) { r.retCode = ErrorCode::HUODONG_XML_ERROR; });
    game->scriptReply([](msg::VossaS2CProto& r) { r.timeStart = proto::UInt64::fromValue(kStart + 1); });
    for (const char* handler : {"GetMailHandler", "GetMailHandler", "GetMailHandler"}) {
        C2SEmitter::sendMessage(handler, {});
        ASSERT_TRUE(frameUntil([this] { return idle(); }));
    }
    // The wrong key and the changed start time each raise their own signal; the middle reply
    // raises none of the recorded ones, and none of the three adds a further opt event.
    EXPECT_EQ(events, (std::vector<std::string>{"initCom", "opt GetUserInitHandler 1", "author", "restart"}));
    EXPECT_EQ(ui::CommonControlFun::reLoadGameCount(), 1);
    EXPECT_TRUE(view::ViewControl::shownCodes().empty());
    // The init request is 10001, so the fourth request is 10004: the number goes up by one per
    // message, whatever the reply was.
    EXPECT_EQ(game->requests().back().protoId, 10004);
}

}  // namespace
