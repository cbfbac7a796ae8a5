// The login road against the devserver on loopback, frame by frame: the
// preload module from "startPreload" through the title, the channel and union
// logins, the server list and the chosen server, the enter button, the
// maintenance check, the web address and "newenter" to the loaded tables and
// "gamestartup"; and the scripted faults, each ending in its dialog or text
// with the screen still usable. Buttons are pressed as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/Fault.h"
#include "global/FlowTextService.h"
#include "global/GameStatus.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "lightmvc/ModuleManager.h"
#include "login/AccountControl.h"
#include "login/AppstoreVerify.h"
#include "login/LoginControl.h"
#include "login/LoginUIControl.h"
#include "login/NetWorkInfoManager.h"
#include "login/PlatformManager.h"
#include "login/PreloadConfig.h"
#include "login/PreloadEvent.h"
#include "login/PreloadLayer.h"
#include "login/PreloadMediatorNew.h"
#include "login/ServerListManager.h"
#include "login/VSPlat_360_Android.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"
#include "net/Communication.h"
#include "net/HttpRequest.h"
#include "net/KWCacheLoadConst.h"
#include "net/S2CHanlder.h"
#include "runtime/ChannelSdk.h"
#include "runtime/DeviceInfo.h"
#include "runtime/Geometry.h"
#include "runtime/HttpService.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/support/TempDataDir.h"
#include "ui/Button.h"
#include "ui/DisplayStack.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/GongaoPreloadPage.h"
#include "ui/LayerController.h"
#include "ui/ProgressManager.h"
#include "ui/TingfuPage.h"
#include "ui/TopTip.h"
#include "ui/WebWaitLayer.h"
#include "xmldata/XMLDataManager.h"

namespace {

using devserver::Fault;
using devserver::Route;
using global::KWBaseData;
using login::PreloadLayer;
using login::PreloadMediatorNew;

// Runs the login module against a local devserver, with a fresh runtime and reset singletons for
// each test. SetUp ends by starting the preload, so a test begins on the title screen with no
// frame run yet; faults scripted in its first line therefore meet the first requests. Time moves
// only through framesUntil, settle, tap and the runtime's own calls.
class LoginRoadLineTest : public ::testing::Test {
public:
    void SetUp() override {
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        // Comes before anything is built, since it clears the global references, addresses and
        // dialog layer that the following lines set.
        resetAll();
        runtime = std::make_unique<rt::Runtime>();
        root = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        global::GlobalRef::root = root;
        global::GlobalRef::setStage(runtime->stage());
        ui::initDisplayStack(*root);
        // After the layers, whose floating texts would take the texts' place.
        global::FlowTextService::install(flows);
        top = std::make_shared<rt::Sprite>();
        // The dialog layer is a second child of the stage, beside root and not inside it.
        runtime->stage().addChild(top);
        ui::TopTip::getInstance().setLayer(top);
        // The listener captures this fixture, so its key is kept and TearDown removes it before
        // the fixture goes.
        exitKey = rt::DeviceInfo::instance().exitRequested.add([this](int) { ++exits; });
        net::HttpRequest::installUrlConfigHook();
        // The addresses below are read from the running server. If it does not start, the
        // assertion leaves SetUp, and gtest skips the test body but still calls TearDown.
        ASSERT_TRUE(server.start());
        global::UrlConfig::setUnionAccountServer(server.baseUrl());
        login::PlatformManager::setWEBIP(server.channelUrl());
        sdk().setAutoLogin("dev-auth-code");
        login::AppstoreVerify::startVerify();
        auto& modules = lightmvc::ModuleManager::getInstance();
        modules.registerModule(login::PreloadConfig::NAME,
                               [] { return std::make_unique<login::PreloadConfig>(); });
        // Loaded before the start event is dispatched, so that the module is in place to answer
        // it. The screen exists as soon as the dispatch returns, without a frame being run.
        modules.loadmodule(login::PreloadConfig::NAME);
        login::PreloadEvent start(login::PreloadEvent::StartPreload);
        lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
    }
    void TearDown() override {
        // The screen and modules go while the runtime and its stage still exist. The runtime is
        // released only after resetAll() has let go of the singletons that may refer to its
        // objects.
        PreloadLayer::removeCurrent();
        lightmvc::ModuleManager::reset();
        rt::DeviceInfo::instance().exitRequested.remove(exitKey);
        server.stop();
        resetAll();
        runtime.reset();
        global::FlowTextService::install(nullptr);
        lightmvc::Logger::setSink(nullptr);
    }
    // Called at both ends of a test, so state left in the process by an earlier test does not
    // reach this one, nor this one's the next.
    void resetAll() {
        PreloadLayer::removeCurrent();
        lightmvc::ModuleManager::reset();
        net::HttpRequest::reset();
        ui::TopTip::reset();
        ui::TingfuPage::reset();
        ui::ExitGameControl::reset();
        ui::LayerController::reset();
        login::LoginControl::reset();
        login::AccountControl::reset();
        login::LoginUIControl::reset();
        login::ServerListManager::reset();
        login::AppstoreVerify::reset();
        login::LoadingTips::reset();
        login::PlatformManager::reset();
        login::NetWorkInfoManager::reset();
        net::S2CHanlder::resetInstance();
        net::Communication::reset();
        net::KWCacheLoadConst::reset();
        xmldata::XMLDataManager::reset();
        lightmvc::Context::reset();
        KWBaseData::reset();
        global::UrlConfig::reset();
        global::GlobalRef::reset();
        global::GameStatus::setStatus(global::GameStatus::ST_NotInit);
    }

    // Runs one frame at a time until done() holds, waiting briefly for HTTP activity between
    // frames because the server answers in real time. done() is called more than once per frame,
    // so it must have no side effects. If it holds at the start no frame runs; after maxFrames the
    // result is whatever it says then.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(5);
        }
        return done();
    }
    void settle(int frames = 30) {
        // The condition never holds, so exactly this many frames run and the false result is of no
        // interest.
        framesUntil([] { return false; }, frames);
    }

    rt::ChannelSdk& sdk() {
        // A cast to a reference throws std::bad_cast if the platform object is of another type, so
        // a wrong platform fails here at once.
        return dynamic_cast<login::VSPlat_360_Android&>(login::PlatformManager::getInstance().platformObj())
            .sdk();
    }
    // Valid only while a preload layer is current. The same goes for driver(), whose mediator is
    // gone once the layer is removed.
    PreloadLayer& screen() { return *PreloadLayer::current(); }
    PreloadMediatorNew& driver() { return *PreloadMediatorNew::live(); }
    bool dialogShown() { return ui::TopTip::getInstance().hasShow(); }
    std::string dialogText() { return ui::TopTip::getInstance().descField()->text(); }
    // With an empty op every request on the route counts. The numbers cover what the server has
    // recorded since the last clearRequests().
    std::size_t count(Route route, const std::string& op = "") const {
        std::size_t n = 0;
        for (const auto& r : server.requests(route))
            if (op.empty() || r.op == op) ++n;
        return n;
    }
    // Compares whole texts; a longer text that merely contains the wanted one does not count.
    bool flowed(const std::string& text) const {
        for (const auto& t : flows->texts)
            if (t == text) return true;
        return false;
    }

    // A tap at the centre of the object, as the pointer would make it.
    void tap(const rt::DisplayObject& object) {
        rt::Stage& stage = runtime->stage();
        const rt::Rectangle b = object.getBounds(&stage);
        // The pointer takes screen coordinates but the bounds are in stage coordinates, so two
        // sampled points give offset and scale for each axis. If 0 maps to -100 and 1 to -98, the
        // scale is 2, and a centre at stage 300 is pressed at (300 + 100) / 2 = 200.
        const rt::Point origin = stage.screenToStage({0, 0});
        const rt::Point unit = stage.screenToStage({1, 1});
        const double x = (b.x + b.width / 2 - origin.x) / (unit.x - origin.x);
        const double y = (b.y + b.height / 2 - origin.y) / (unit.y - origin.y);
        runtime->pointerDown(x, y);
        // Press and release fall in separate frames, and one more frame runs so the click's
        // effects can be seen on return.
        runtime->runFrames(1);
        runtime->pointerUp(x, y);
        runtime->runFrames(1);
    }
    void answerDialog(bool ok) {
        auto& dialog = ui::TopTip::getInstance();
        tap(ok ? *dialog.okButton() : *dialog.cancelButton());
    }

    // Up to the account panel, the welcome page closed by its OK button.
    void reachAccountPanel() {
        // A failed ASSERT only returns from this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(framesUntil([this] { return screen().curMc() == PreloadLayer::McName_Account; }));
        ASSERT_TRUE(driver().welcomePage());
        settle(5);
        // The page may already have left the display during the frames above, so it is closed only
        // while it still has a parent.
        if (driver().welcomePage()->parent()) driver().welcomePage()->close();
        settle(2);
    }
    void pressEnter() { tap(*screen()._btn_jinru_jinru); }
    bool reachesLoading() {
        return framesUntil([this] { return screen().curMc() == PreloadLayer::McName_Loading; });
    }
    bool entersGame() {
        // A higher limit than the default, as the tables are loaded on the way to this status.
        return framesUntil([] { return global::GameStatus::status() == global::GameStatus::ST_GameOngoing; },
                           4000);
    }

    // Declared first, so it is built before the server and the runtime and outlives them both.
    rt::test::TempDataDir data;
    devserver::DevServer server;
    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Sprite> top;
    // Shared with the text service, which records into it while the tests read and clear its
    // texts.
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
    rt::ListenerKey exitKey;
    int exits = 0;
};

TEST_F(LoginRoadLineTest, AKnownPlayerGoesFromTheTitleThroughEveryStepToTheGame) {
    // The title: the login button waits for the movie's end and the version check.
    ASSERT_TRUE(PreloadLayer::current());
    EXPECT_EQ(screen().curMc(), PreloadLayer::MCName_PreLogin);
    EXPECT_FALSE(screen()._btn_login_denglu->visible());
    EXPECT_TRUE(ui::ExitGameControl::exitQuite());
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());

    // The union login's last server is the newest open zone: chosen and shown.
    const int zone = devserver::DevServer::kLastOpenZone;
    // The id is kept as text, while the server list is searched by number.
    EXPECT_EQ(KWBaseData::serverId, std::to_string(zone));
    const auto chosen = login::ServerListManager::getInstance().getServerDataById(zone);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(screen()._fnt_jinru_xuanqu->text(), chosen->zoneName);
    EXPECT_FALSE(screen()._btn_jinru_zhanghao->visible());  // the channel keeps its own accounts

    pressEnter();
    ASSERT_TRUE(reachesLoading());
    // The lambda runs at once and returns a pointer into a static copy, which stays valid after
    // the request list it was taken from is gone. With several matches the last one is kept.
    const auto* enter = [&]() -> const devserver::RecordedRequest* {
        static devserver::RecordedRequest found;
        for (const auto& r : server.requests(Route::Account))
            if (r.op == "newenter") found = r;
        return found.op.empty() ? nullptr : &found;
    }();
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->method, "POST");
    EXPECT_EQ(enter->params.at("sid"), std::to_string(zone));
    EXPECT_EQ(enter->params.at("aid"), KWBaseData::accountId.value_or(""));
    EXPECT_FALSE(enter->params.at("deviceToken").empty());
    EXPECT_FALSE(screen()._fnt_loading_tips->text().empty());

    ASSERT_TRUE(entersGame());
    EXPECT_EQ(driver().enterCode(), PreloadMediatorNew::EnterCode_Game);
    EXPECT_EQ(KWBaseData::userId, "10001");
    EXPECT_EQ(KWBaseData::userName, "dev");
    // The bar over N + 2 stops one short of full; the back key now asks first.
    const auto& bar = *screen()._prg_loading;
    // With N = 10 the bar has 12 parts and stands at 11, so its text cannot yet read 100%.
    EXPECT_EQ(bar.progress() + 1, bar.devider());
    EXPECT_NE(screen()._fnt_prg_loading->text(), "100%");
    EXPECT_TRUE(screen()._mc_anim->visible());
    EXPECT_FALSE(ui::ExitGameControl::exitQuite());
    // The hand-over registers the push token with the union-account server.
    EXPECT_TRUE(framesUntil([this] { return count(Route::UnionAccount, "jpushtoken") > 0; }, 300));
    // The screen stays until the game's init reply removes it.
    EXPECT_TRUE(screen().scLoader()->stage());
    // Stands in for the game's init reply. Taking the layer away must end its mediator too.
    PreloadLayer::removeCurrent();
    EXPECT_EQ(PreloadMediatorNew::live(), nullptr);
}

TEST_F(LoginRoadLineTest, EachEnterFaultEndsInItsDialogOrTextAndEnterWorksAfterwards) {
    // script sets up the fault, shows is polled until its effect is visible, and mend may be null
    // when the effect needs no undoing. All cases share one login, so each must leave the account
    // panel ready for the next.
    struct Case {
        const char* name;
        std::function<void(devserver::DevServer&)> script;
        std::function<bool(LoginRoadLineTest&)> shows;
        // Undoes what the script left that is not a one-time fault.
        std::function<void(devserver::DevServer&)> mend;
    };
    const std::vector<Case> cases = {
        {"maintenance", [](devserver::DevServer& s) { s.setMaintenance(0, 1000, 2000); },
         [](LoginRoadLineTest& t) {
             // No "newenter" request may have gone out: the chain has to stop at the maintenance
             // check and not merely cover the screen.
             return ui::TingfuPage::exists() && ui::TingfuPage::getInstance()->parent() &&
                    t.count(Route::Account, "newenter") == 0;
         },
         [](devserver::DevServer& s) {
             s.setMaintenance(1);
             ui::TingfuPage::getInstance()->close();
         }},
        {"params error",
         [](devserver::DevServer& s) {
             // An answer with an unexpected result stops the chain, whereas no answer at all lets
             // it go on, as the next test shows.
             s.scriptFault(Route::Maintenance, Fault::answered(R"({"result":7})"));
         },
         [](LoginRoadLineTest& t) {
             return t.flowed("params error") && t.count(Route::Account, "newenter") == 0;
         },
         nullptr},
        {"web address failing",
         [](devserver::DevServer& s) { s.scriptFault(Route::WebAddress, Fault::withStatus(500), 3); },
         [](LoginRoadLineTest& t) {
             return t.dialogShown() && t.dialogText() == PreloadMediatorNew::WEB_ADDRESS_ERROR;
         },
         [](devserver::DevServer&) { ui::TopTip::getInstance().hideExitTip(); }},
        {"newenter 500",
         [](devserver::DevServer& s) { s.scriptFault(Route::Account, Fault::withStatus(500)); },
         [](LoginRoadLineTest& t) { return t.flowed(PreloadMediatorNew::NET_ERROR); }, nullptr},
    };
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // shows() looks at recorded requests and texts, so those of the case before would
        // otherwise decide this one.
        server.clearRequests();
        flows->texts.clear();
        c.script(server);
        pressEnter();
        EXPECT_TRUE(framesUntil([&] { return c.shows(*this); }));
        // Extra frames after the effect appears, so that a chain still running would have time to
        // leave the account panel and be noticed.
        settle(10);
        EXPECT_EQ(screen().curMc(), PreloadLayer::McName_Account);
        if (c.mend) c.mend(server);
        // Drops scripted faults that were not used up, so they cannot hit the next case's
        // requests.
        server.clearFaults();
        settle(2);
    }
    // After every fault, enter still leads on.
    pressEnter();
    EXPECT_TRUE(reachesLoading());
}

TEST_F(LoginRoadLineTest, AMaintenanceCheckWithoutAnswerLetsTheRoadGoOn) {
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());
    server.scriptFault(Route::Maintenance, Fault::withStatus(500), 3);
    pressEnter();
    EXPECT_TRUE(reachesLoading());
    // Three requests for one press: each failure is followed by another try until the third, and
    // then the road goes on without an answer.
    EXPECT_EQ(count(Route::Maintenance), 3u);
}

TEST_F(LoginRoadLineTest, AnAccountThatMayNotPlayGetsOnlyTheExitDialog) {
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());
    // The request itself is answered normally here, so the dialog comes from the reply's content
    // and not from the network-error path.
    server.scriptReplies(Route::Account, "newenter", {{{"avaliable", -1}, {"result", 1}, {"ue", 1}}});
    pressEnter();
    ASSERT_TRUE(framesUntil([this] { return dialogShown(); }));
    EXPECT_EQ(dialogText(), PreloadMediatorNew::ACCOUNT_INVALID);
    // Gives the chain time to go on by mistake; the panel must still be the account panel.
    settle(10);
    EXPECT_EQ(screen().curMc(), PreloadLayer::McName_Account);
    // The cancel button leads to the exit request, which the listener added in SetUp counts.
    answerDialog(false);
    EXPECT_TRUE(framesUntil([this] { return exits > 0; }, 100));
}

TEST_F(LoginRoadLineTest, APressWhileTheEnterChainRunsStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());
    // The delayed answer keeps the chain open long enough for the later presses to fall inside it.
    server.scriptFault(Route::Account, Fault::delayed(std::chrono::milliseconds(300)));
    pressEnter();
    // The second press waits until the driver reports itself busy, so it surely meets a running
    // chain.
    ASSERT_TRUE(framesUntil([this] { return driver().enterBusy(); }));
    pressEnter();
    settle(3);
    pressEnter();
    ASSERT_TRUE(reachesLoading());
    // One web address request as well as one "newenter" shows that the extra presses did not
    // restart even the early steps.
    EXPECT_EQ(count(Route::WebAddress), 1u);
    EXPECT_EQ(count(Route::Account, "newenter"), 1u);
}

TEST_F(LoginRoadLineTest, ServerListAndArchiveFailuresOfferARetryThatLoads) {
    // Set before any frame has run, so the server list request meets it. The fault is used up by
    // one reply, and the retry gets the real list.
    server.scriptFault(Route::Cdn, Fault::answered("garbage"));
    ASSERT_TRUE(framesUntil([this] { return dialogShown(); }));
    EXPECT_EQ(dialogText(), PreloadMediatorNew::SERVER_LIST_ERROR);
    // The wait layer must have ended by the time the dialog is up, as the player now has to press
    // a button.
    EXPECT_FALSE(ui::LayerController::instance().webWaiterLayer()->isWaiting());
    answerDialog(true);
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());

    // The archive comes over the same route as the server list. Three faults cover the repeated
    // tries of one load, so the dialog appears, and the retry after it finds none left.
    server.scriptFault(Route::Cdn, Fault::withStatus(500), 3);
    pressEnter();
    ASSERT_TRUE(framesUntil([this] { return dialogShown(); }));
    EXPECT_EQ(dialogText(), PreloadMediatorNew::XML_LOAD_ERROR);
    EXPECT_FALSE(ui::LayerController::instance().webWaiterLayer()->isWaiting());
    answerDialog(true);
    EXPECT_TRUE(entersGame());
}

TEST_F(LoginRoadLineTest, TheLoginButtonKeepsItsGapFromTheLastAcceptedPress) {
    ASSERT_TRUE(framesUntil([this] { return screen()._btn_login_denglu->visible(); }));
    // Counted before the press because the automatic start may already have logged in; the last
    // check asks only for more than this.
    const std::size_t logins = count(Route::UnionAccount, "unionlogin");
    // The automatic start set no press time: the first press is measured from the start.
    runtime->advance(3500);
    // 3500 after the start lies outside the gap, so this press is accepted and becomes the time
    // the next one is measured from.
    tap(*screen()._btn_login_denglu);
    EXPECT_FALSE(flowed(PreloadMediatorNew::CLICK_TOO_OFTEN));
    runtime->advance(2000);
    // The accepted login may already have moved the screen on and hidden the button; the second
    // press is tried only if it is still there. At about 2000 after the first it falls inside the
    // gap.
    if (screen()._btn_login_denglu->visible()) {
        tap(*screen()._btn_login_denglu);
        EXPECT_TRUE(flowed(PreloadMediatorNew::CLICK_TOO_OFTEN));
    }
    framesUntil([this] { return screen().curMc() == PreloadLayer::McName_Account; });
    EXPECT_GT(count(Route::UnionAccount, "unionlogin"), logins);
}

TEST_F(LoginRoadLineTest, ALaterLastServerIsChosenByTheSameRule) {
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());
    const auto& list = KWBaseData::serverList;
    // The list's front is the newest zone and is used as the fallback below. With at least two
    // entries the front and the back are different servers.
    ASSERT_FALSE(list.empty());
    ASSERT_GE(list.size(), 2u);
    const std::string older = std::to_string(list.back().zoneId);
    const std::string second = std::to_string(list[1].zoneId);
    struct Case {
        std::string last;
        int chosen;  // 0: the newest shown server
    };
    // The oldest zone comes first so that "99", which is not in the list, has to replace an
    // earlier choice with the newest and not just leave it. "0" also falls back to the newest, and
    // the second zone then moves the choice away from it again.
    for (const Case& c :
         {Case{older, list.back().zoneId}, Case{"99", 0}, Case{"0", 0}, Case{second, list[1].zoneId}}) {
        SCOPED_TRACE(c.last);
        // No frame is run before the checks: the chosen id and the name on both panels must change
        // within this call.
        KWBaseData::setLastServerId(c.last);
        const int zone = c.chosen ? c.chosen : list.front().zoneId;
        EXPECT_EQ(KWBaseData::serverId, std::to_string(zone));
        const auto listed = login::ServerListManager::getInstance().getServerDataById(zone);
        ASSERT_TRUE(listed);
        EXPECT_EQ(screen()._fnt_jinru_xuanqu->text(), listed->zoneName);
        EXPECT_EQ(screen()._fnt_denglu_xuanqu->text(), listed->zoneName);
    }
}

TEST_F(LoginRoadLineTest, EnteringAnotherGameServerForgetsTheLastServersStartTime) {
    ASSERT_NO_FATAL_FAILURE(reachAccountPanel());
    // A start time kept from a server entered before, whose address differs.
    global::UrlConfig::WebAddress before;
    // Stored as the current address, so that entering the devserver's zone counts as a change of
    // game server.
    before.serverUrl = "http://elsewhere.test/zone/GameServer";
    global::UrlConfig::storeWebAddress(before);
    msg::VossaS2CProto earlier;
    earlier.rce = "GetUserInitHandler";
    earlier.timeStart = proto::UInt64::fromValue(12345);
    // Without its clock the reply stops after the start time is kept.
    EXPECT_ANY_THROW(net::S2CHanlder::instance().processMessage(earlier, msg::VossaC2SProto{}));
    // Makes sure the old value really is there, as a zero at the end would otherwise prove
    // nothing.
    ASSERT_EQ(net::S2CHanlder::instance().serverStartRunTime(), 12345);
    pressEnter();
    ASSERT_TRUE(reachesLoading());
    // Checked on reaching the loading panel: entering clears the old time, and 12345 must not be
    // carried over to the new server.
    EXPECT_EQ(net::S2CHanlder::instance().serverStartRunTime(), 0);
}

}  // namespace
