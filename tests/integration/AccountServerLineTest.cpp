// The account-server line end to end against the devserver on loopback, frame
// by frame: the start-up version check, the maintenance check and the
// web-address request of the chosen zone, and the server list that names it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "global/ApplicationInfoDesc.h"
#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "login/AppUpdateControl.h"
#include "login/AppstoreVerify.h"
#include "login/ServerListManager.h"
#include "net/Communication.h"
#include "net/HttpRequest.h"
#include "net/KWCacheLoadConst.h"
#include "runtime/Browser.h"
#include "runtime/DeviceInfo.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/support/TempDataDir.h"
#include "ui/FontField.h"
#include "ui/TopTip.h"
#include "xmldata/XMLDataManager.h"

namespace {

using devserver::Fault;
using devserver::Route;
using global::KWBaseData;
using global::UrlConfig;
using login::AppstoreVerify;
using login::AppUpdateControl;

// A confirm dialog that was asked for but not drawn. The test answers it by calling ok or cancel.
struct Dialog {
    std::string text;
    std::function<void()> ok;
    std::function<void()> cancel;
};

// Runs the login code against a real HTTP server on loopback. Nothing moves unless a test runs
// frames, so each test starts a request, pumps frames until a condition holds, and then compares
// what the server logged with what the fixture noted in dialogs, exits and outcomes.
class AccountServerLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        install("1.0.0");
        lightmvc::Context::reset();
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        net::Communication::reset();
        net::KWCacheLoadConst::reset();
        xmldata::XMLDataManager::reset();
        KWBaseData::reset();
        UrlConfig::reset();
        AppstoreVerify::reset();
        AppUpdateControl::reset();
        login::ServerListManager::reset();
        rt::Browser::reset();
        global::FlowTextService::install(flows);
        runtime = std::make_unique<rt::Runtime>();
        net::HttpRequest::reset();
        // UrlConfig sends through a hook, and here HttpRequest fills it, so its requests really go
        // over the network. It is set after UrlConfig::reset() above.
        net::HttpRequest::installUrlConfigHook();
        // If the server does not start, this leaves SetUp and the test body is skipped, but
        // TearDown still runs.
        ASSERT_TRUE(server.start());
        UrlConfig::setUnionAccountServer(server.baseUrl());
        AppUpdateControl::setConfirmDialog(
            [this](const std::string& text, std::function<void()> ok, std::function<void()> cancel, bool) {
                dialogs.push_back({text, std::move(ok), std::move(cancel)});
            });
        // Notes the delay instead of ending the process.
        AppUpdateControl::setExitGame([this](double delay) { exits.push_back(delay); });
    }
    // The dialog and exit callbacks capture this fixture, so the classes that hold them are reset
    // while it still exists.
    void TearDown() override {
        net::HttpRequest::reset();
        server.stop();
        AppstoreVerify::reset();
        AppUpdateControl::reset();
        login::ServerListManager::reset();
        runtime.reset();
        UrlConfig::reset();
        KWBaseData::reset();
        xmldata::XMLDataManager::reset();
        net::KWCacheLoadConst::reset();
        net::Communication::reset();
        global::FlowTextService::install(nullptr);
        lightmvc::Logger::setSink(nullptr);
        lightmvc::Context::reset();
        rt::Browser::reset();
        ui::TopTip::reset();
        global::ApplicationInfoDesc::reset();
        rt::DeviceInfo::reset();
    }

    // Makes the app report the given version. The temporary stream is closed at the end of its
    // statement, so the file is complete before the two resets, after which the version can be
    // read afresh. A test that needs another version calls this before startVerify().
    void install(const std::string& version) {
        std::ofstream(data.path / "assets" / "application.xml")
            << "<application><id>app</id><versionNumber>" << version << "</versionNumber></application>";
        rt::DeviceInfo::reset();
        global::ApplicationInfoDesc::reset();
    }

    // Runs frames until the condition holds, or gives up after maxFrames so that a lost reply
    // fails the test instead of hanging it. The condition is evaluated several times per round and
    // must have no side effects. If it holds at the start, no frame is run.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(5);
        }
        return done();
    }
    // The condition never holds, so all the frames are run. This gives a surplus request, callback
    // or dialog time to show up before a test asserts that there was none.
    void settle(int frames = 30) {
        framesUntil([] { return false; }, frames);
    }

    // Counts the version checks on all routes and leaves out other operations.
    std::size_t versionRequests() const {
        std::size_t n = 0;
        for (const auto& r : server.requests())
            if (r.op == "newcheckapp") ++n;
        return n;
    }

    // The preload screen's chain: the maintenance check, then on its result
    // the web-address request; each outcome is noted.
    void runEnterChain() {
        // The inner listener is added only after the maintenance result has arrived, so it hears
        // the web-address result alone. The web-address request is sent for false as well as for
        // true.
        UrlConfig::requstWebResult().addOnce([this](bool ok) {
            outcomes.push_back(ok ? "open" : "closed?");
            UrlConfig::requstWebResult().addOnce(
                [this](bool found) { outcomes.push_back(found ? "addresses" : "network error"); });
            // Gives the web-address request its full number of attempts, whatever the maintenance
            // check has used.
            UrlConfig::resetRepeateCount();
            UrlConfig::requstWebAddress();
        });
        // During maintenance only this signal fires, and the result listener above stays
        // registered.
        UrlConfig::ShowAlert_SN().addOnce([this](bool, double start, double end) {
            // The cast drops the fraction; to_string on the double would write 1700000000.000000.
            outcomes.push_back("maintenance " + std::to_string(static_cast<long long>(start)) + "-" +
                               std::to_string(static_cast<long long>(end)));
        });
        UrlConfig::resetRepeateCount();
        UrlConfig::checkServerUsable();
    }

    // Points both requests at the dev server. The id and the single list entry must name the same
    // zone, or the web-address request would not find its address.
    void chooseZone(int zone) {
        UrlConfig::maintainUrl = server.maintainUrl();
        KWBaseData::serverList = {{zone, "z", 2, server.webAddressUrl(zone)}};
        KWBaseData::serverId = std::to_string(zone);
    }

    // Declared first and so destroyed last: the data directory outlives the runtime and the
    // server.
    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    devserver::DevServer server;
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
    std::vector<Dialog> dialogs;
    std::vector<double> exits;
    std::vector<std::string> outcomes;
};

// A callback given before the check waits for it, and a later one replaces it. A callback given
// after completion still runs. The counts are compared after settle(), so a second run of either
// would be seen.
TEST_F(AccountServerLineTest, VersionCheckPassesAndRunsTheCallbackOnceInEitherOrder) {
    int early = 0, late = 0, replaced = 0;
    AppstoreVerify::setCallBack([&] { ++replaced; });
    AppstoreVerify::setCallBack([&] { ++early; });  // only the last one given runs
    AppstoreVerify::startVerify();
    ASSERT_TRUE(framesUntil([] { return AppstoreVerify::hasVerifyComplete(); }));
    AppstoreVerify::setCallBack([&] { ++late; });
    settle();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_FALSE(AppstoreVerify::inVerify());
    const auto requests = server.requests(Route::UnionAccount);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].params.at("op"), "newcheckapp");
    EXPECT_EQ(requests[0].params.at("appVs"), "1.0.0");
    EXPECT_EQ(requests[0].params.at("platname"), "360");
    EXPECT_EQ(requests[0].params.count("athor"), 0u);
}

TEST_F(AccountServerLineTest, AForcedUpdateShowsItsDialogAndTheGameGoesNoFurther) {
    // The versions are compared part by part: 1.0.5 is older than 1.1 because 0 is less than 1 in
    // the second part. With the dots dropped, 105 against 11 would give the opposite answer.
    install("1.0.5");
    server.setVersionReply("1.1", "https://dl.example/new", 1);
    bool started = false;
    AppstoreVerify::setCallBack([&] { started = true; });
    AppstoreVerify::startVerify();
    ASSERT_TRUE(framesUntil([&] { return !dialogs.empty(); }));
    settle();
    // The callback that would carry the game on is held back while the update is demanded.
    EXPECT_FALSE(started);
    EXPECT_FALSE(AppstoreVerify::inVerify()) << "1.0.5 is older than 1.1";
    EXPECT_EQ(dialogs[0].text, "检测到新版本：1.1\n请在wifi网络下下载安装。");
    dialogs[0].ok();
    EXPECT_EQ(rt::Browser::instance().opened(), std::vector<std::string>{"https://dl.example/new"});
    EXPECT_EQ(exits, std::vector<double>{0.5});
}

TEST_F(AccountServerLineTest, ReviewModeSendsLaterUnionRequestsToTheReviewServer) {
    // The last parts compare as numbers, so 1.0.10 is newer than 1.0.9, although as text it would
    // sort before it. An app newer than the version the server names enters review mode.
    install("1.0.10");
    server.setVersionReply("1.0.9", "https://dl.example/new", 1);
    // Gives the later union request an operation that the server can answer.
    server.unionAccount().set("echo", [](const devserver::Params&) { return devserver::Json{{"ok", 1}}; });
    AppstoreVerify::startVerify();
    ASSERT_TRUE(framesUntil([] { return AppstoreVerify::hasVerifyComplete(); }));
    EXPECT_TRUE(AppstoreVerify::inVerify());
    EXPECT_TRUE(dialogs.empty());
    bool answered = false;
    // The address is asked for after the check has completed, since it depends on the review mode
    // found by then. The check itself had already gone to the live route, hence one request on
    // each.
    net::HttpRequest::getInstance().getRequest(UrlConfig::UnionAccountUrl(),
                                               net::HttpRequest::Fields{{"op", std::string("echo")}},
                                               [&](const std::string&) { answered = true; });
    ASSERT_TRUE(framesUntil([&] { return answered; }));
    EXPECT_EQ(server.requests(Route::ReviewUnionAccount).size(), 1u);
    EXPECT_EQ(server.requests(Route::UnionAccount).size(), 1u) << "only the version check went live";
}

TEST_F(AccountServerLineTest, EachTransportFailureIsRetriedHalfASecondLater) {
    // The drop comes first, on a fresh connection: on a kept-alive one the
    // HTTP client sends the request again by itself.
    const std::vector<Fault> faults = {Fault::dropped(),
                                       Fault::withStatus(500),
                                       Fault::withStatus(404),
                                       Fault::answered("<html>busy</html>"),
                                       Fault::answered(R"({"code":"9"})"),
                                       Fault::delayed(std::chrono::minutes(2))};
    // A broken connection, an error status, a body that is no JSON and a JSON body with a "code"
    // member all count as failures, even when the HTTP status itself is good.
    for (const Fault& fault : faults) {
        server.clearRequests();
        // Without this the completed state of the previous round would end the wait below at once,
        // before any request was sent.
        AppstoreVerify::reset();
        // The fault strikes once, so the first request fails and the retry gets the normal reply:
        // two requests in all.
        server.scriptFault(devserver::ScriptedFault{Route::UnionAccount, fault.forName("newcheckapp"), 1});
        AppstoreVerify::startVerify();
        ASSERT_TRUE(framesUntil([] { return AppstoreVerify::hasVerifyComplete(); }, 4000)) << fault.body;
        EXPECT_EQ(versionRequests(), 2u) << fault.body;
        EXPECT_TRUE(dialogs.empty());
        server.clearFaults();
    }
    // A page address that merely holds the letters "code" is a good reply.
    server.clearRequests();
    AppstoreVerify::reset();
    server.setVersionReply("1.0.0", "https://dl.example/qrcode.html", 0);
    AppstoreVerify::startVerify();
    ASSERT_TRUE(framesUntil([] { return AppstoreVerify::hasVerifyComplete(); }));
    EXPECT_EQ(versionRequests(), 1u);
}

// One chain is two requests. The four scripted failures therefore cover two chains: requests 1 and
// 2 lead to the first dialog, OK starts requests 3 and 4, and these lead to the second dialog,
// which is cancelled.
TEST_F(AccountServerLineTest, TwoFailuresAskToCheckAgainOnTheTopDialogAndOkStartsANewChain) {
    // The real top dialog, pressed where a player presses.
    AppUpdateControl::setConfirmDialog(nullptr);
    ui::TopTip::reset();
    auto top = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(top);
    ui::TopTip::getInstance().setLayer(top);
    // Press and release fall in separate frames, so each is handled by a frame of its own.
    const auto tap = [this](double x, double y) {
        runtime->pointerDown(x, y);
        runtime->runFrames(1);
        runtime->pointerUp(x, y);
        runtime->runFrames(1);
    };
    // Stage positions of the two buttons. They depend on the layout of the dialog and must be
    // changed along with it.
    constexpr double kOkX = 210, kCancelX = 430, kButtonY = 580;
    const auto shown = [] { return ui::TopTip::getInstance().hasShow(); };

    server.scriptFault(
        devserver::ScriptedFault{Route::UnionAccount, Fault::withStatus(500).forName("newcheckapp"), 4});
    AppstoreVerify::startVerify();
    ASSERT_TRUE(framesUntil([&] { return versionRequests() == 1; }));
    // Five frames stay well short of the half second, so a retry sent at once would show up in the
    // count.
    runtime->runFrames(5);  // the retry waits half a second
    EXPECT_EQ(versionRequests(), 1u);
    ASSERT_TRUE(framesUntil(shown));
    EXPECT_EQ(versionRequests(), 2u);
    EXPECT_EQ(ui::TopTip::getInstance().descField()->text(), "版本检测失败，是否重新检测");
    settle();
    EXPECT_EQ(versionRequests(), 2u) << "no third request before the answer";

    tap(kOkX, kButtonY);
    // The dialog must be gone before the next wait, or that wait would be met by the old dialog
    // instead of the second one.
    EXPECT_FALSE(shown());
    ASSERT_TRUE(framesUntil(shown));
    EXPECT_EQ(versionRequests(), 4u);
    tap(kCancelX, kButtonY);
    EXPECT_EQ(exits, std::vector<double>{0.5});
    // Cancelling leaves the check incomplete, so the game is not let through.
    EXPECT_FALSE(AppstoreVerify::hasVerifyComplete());
    ui::TopTip::reset();
}

TEST_F(AccountServerLineTest, MaintenanceAndWebAddressChainEndsInItsSignal) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::vector<std::string> outcomes;
        bool paramsError = false;
    };
    // Each script changes the server only where the case differs from an open server without
    // faults. After three failures the maintenance check signals false, noted as "closed?", and
    // the chain still goes on to fetch the addresses. A single unreadable reply is made good by
    // the retry.
    const std::vector<Case> cases = {
        {"open", [] {}, {"open", "addresses"}},
        {"maintenance",
         [this] { server.setMaintenance(0, 1700000000, 1700003600); },
         {"maintenance 1700000000-1700003600"}},
        {"params error", [this] { server.setMaintenance(2); }, {}, true},
        {"three failures",
         [this] { server.scriptFault(Route::Maintenance, Fault::withStatus(500), 3); },
         {"closed?", "addresses"}},
        {"no json",
         [this] { server.scriptFault(Route::Maintenance, Fault::answered("<html>")); },
         {"open", "addresses"}},
        {"web address fails thrice",
         [this] { server.scriptFault(Route::WebAddress, Fault::answered("oops"), 3); },
         {"open", "network error"}},
    };
    for (const Case& c : cases) {
        server.setMaintenance(1);
        server.clearFaults();
        server.clearRequests();
        // A listener added with addOnce goes away only when it fires. After the maintenance case
        // the result listener is still waiting and would note the next case a second time.
        UrlConfig::requstWebResult().removeAll();
        UrlConfig::ShowAlert_SN().removeAll();
        outcomes.clear();
        flows->texts.clear();
        chooseZone(5);
        c.script();
        runEnterChain();
        // The "params error" case expects no outcomes, so comparing sizes alone would hold before
        // any reply had come. The second part makes the wait last until an outcome or a flow text
        // appears.
        ASSERT_TRUE(framesUntil([&] {
            return outcomes.size() == c.outcomes.size() && (!outcomes.empty() || !flows->texts.empty());
        })) << c.name;
        settle();
        EXPECT_EQ(outcomes, c.outcomes) << c.name;
        EXPECT_EQ(!flows->texts.empty() && flows->texts.back() == "params error", c.paramsError) << c.name;
        // The count must be back at 0 after failed chains as well as good ones.
        EXPECT_EQ(net::Communication::webTick, 0) << c.name;
    }
    // The last case fetched no addresses, so these are left from an earlier one: a failed request
    // does not wipe what is stored.
    EXPECT_EQ(UrlConfig::accountServerUrl(), server.accountUrl());
    EXPECT_EQ(UrlConfig::serverUrl(), server.gameUrl());
    const auto maintenance = server.requests(Route::Maintenance);
    // The request log is cleared for each case, so this is the single check of the last one.
    ASSERT_EQ(maintenance.size(), 1u);
    EXPECT_EQ(maintenance[0].params.at("sid"), "5");
}

TEST_F(AccountServerLineTest, TheServedListLeadsToTheChosenZonesAddresses) {
    UrlConfig::serverListZip = server.serverListUrl();
    UrlConfig::serverListVersion = server.serverListVersion();
    UrlConfig::maxServerId = std::to_string(devserver::DevServer::kLastOpenZone);
    bool loaded = false;
    login::ServerListManager::getInstance().loadServerList([&] { loaded = true; });
    // The list arrives over HTTP, so it may be read only after the callback has run.
    ASSERT_TRUE(framesUntil([&] { return loaded; }));
    KWBaseData::serverList = login::ServerListManager::getInstance().serverDataList();
    // The first zone of the served list is chosen, and the path checked at the end expects it to
    // be zone 7.
    KWBaseData::serverId = std::to_string(KWBaseData::serverList.front().zoneId);
    UrlConfig::maintainUrl = server.maintainUrl();
    runEnterChain();
    ASSERT_TRUE(framesUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"open", "addresses"}));
    const auto web = server.requests(Route::WebAddress);
    ASSERT_EQ(web.size(), 1u);
    // The test never builds a zone address itself, unlike chooseZone(), so this path can only have
    // come from the served list.
    EXPECT_EQ(web[0].path, "/zone/7/WebAddress");
}

}  // namespace
