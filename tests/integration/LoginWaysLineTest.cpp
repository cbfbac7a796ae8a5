// The channel login, the login ways, naming and first card, the activation
// report and the push token against the devserver on loopback, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Logger.h"
#include "login/AccountControl.h"
#include "login/GameServerManager.h"
#include "login/JPushControl.h"
#include "login/LoginControl.h"
#include "login/LoginUIControl.h"
#include "login/NetWorkInfoManager.h"
#include "login/PersistentObj.h"
#include "login/PlatformManager.h"
#include "login/VSPlat_360_Android.h"
#include "net/Communication.h"
#include "net/HttpRequest.h"
#include "net/S2CHanlder.h"
#include "runtime/Base64.h"
#include "runtime/ChannelSdk.h"
#include "runtime/DeviceInfo.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/support/TempDataDir.h"

namespace {

using devserver::Route;
using global::KWBaseData;
using global::UrlConfig;
using login::AccountControl;
using login::LoginControl;
using login::PlatformManager;

// The user-info request answers this code with an account; another one, such as "unknown" in a
// later test, is refused.
constexpr const char* kAuthCode = "dev-auth-code";

// The build's channel, or one that asks for the session check.
class CheckedPlat : public login::VSPlat_360_Android {
public:
    // Without a flag object, a login goes on to the checkSession request, and the reply to that
    // decides what union_login_SN reports.
    const Flags* ExtrFlagObj() const override { return nullptr; }
};

// The singletons under test are process-wide, so the fixture clears them on both sides of each
// test. A test drives the client itself: nothing moves until frames are run, so each request is
// followed by framesUntil, settle or settleRequests before its effects are checked against the
// server's records, the recorded texts or the stored session data.
class LoginWaysLineTest : public ::testing::Test {
protected:
    // The state is cleared before the hooks go in, because resetAll would remove the exit callback
    // again. The server must be started before its addresses are handed to the client. If start()
    // fails, googletest skips the test body but still runs TearDown.
    void SetUp() override {
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        resetAll();
        global::FlowTextService::install(flows);
        runtime = std::make_unique<rt::Runtime>();
        net::HttpRequest::installUrlConfigHook();
        ASSERT_TRUE(server.start());
        UrlConfig::setUnionAccountServer(server.baseUrl());
        PlatformManager::setWEBIP(server.channelUrl());
        PlatformManager::setExitGame([this](double delay) { exits.push_back(delay); });
    }
    // Pending requests are dropped before the server stops, and resetAll runs while the runtime is
    // still alive, because the platform object's channel extension has to leave the runtime's list
    // first. The text service and the log sink come off last, after the code that could still
    // report through them.
    void TearDown() override {
        net::HttpRequest::reset();
        server.stop();
        resetAll();
        runtime.reset();
        global::FlowTextService::install(nullptr);
        lightmvc::Logger::setSink(nullptr);
    }
    // Also used in the middle of a test to imitate a fresh start. It wipes the server addresses in
    // UrlConfig, so a test that goes on afterwards has to set them again. Clearing the exit
    // callback matters too, since that lambda holds the fixture's this pointer.
    void resetAll() {
        net::HttpRequest::reset();
        LoginControl::reset();
        AccountControl::reset();
        login::LoginUIControl::reset();
        login::JPushControl::reset();
        PlatformManager::reset();
        PlatformManager::setExitGame(nullptr);
        login::NetWorkInfoManager::reset();
        net::S2CHanlder::resetInstance();
        net::Communication::reset();
        KWBaseData::reset();
        UrlConfig::reset();
        rt::DeviceInfo::reset();
    }

    // Runs one frame at a time and, while the condition is still false, waits briefly for HTTP
    // activity, so that replies get a chance to arrive between frames. The condition is evaluated
    // several times per round and once more for the result, so it must not change anything itself.
    // False means that maxFrames ran out.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(5);
        }
        return done();
    }
    // The condition never holds, so exactly the given number of frames runs. It serves to show
    // that something does not happen, or to let status events raised on the SDK be handled.
    void settle(int frames = 40) {
        framesUntil([] { return false; }, frames);
    }
    bool idle() { return net::HttpRequest::getInstance().pendingCount() == 0; }
    // Waits for the queue to empty twice: handling a reply can start a follow-up request a few
    // frames later, which a single check would miss. The five frames between give it time to
    // appear. A failed assertion here leaves this helper but not the calling test.
    void settleRequests() {
        ASSERT_TRUE(framesUntil([this] { return idle(); }));
        settle(5);
        ASSERT_TRUE(framesUntil([this] { return idle(); }));
    }

    // Looks the platform object up on each call, so after PlatformManager::reset it gives the new
    // object's SDK. The reference cast throws std::bad_cast if the platform is of an unrelated
    // class; CheckedPlat passes because it derives from the expected one.
    rt::ChannelSdk& sdk() {
        return dynamic_cast<login::VSPlat_360_Android&>(PlatformManager::getInstance().platformObj()).sdk();
    }
    // Counts requests as the server received them, whatever it answered, so refused ones and those
    // hit by a scripted fault are included.
    std::size_t count(Route route, const std::string& op) const {
        std::size_t n = 0;
        for (const auto& r : server.requests(route))
            if (r.op == op) ++n;
        return n;
    }
    // Returns the newest matching request, as later matches overwrite earlier ones, or null if
    // there is none. The pointer leads to one static copy shared by all calls: the next call that
    // finds something replaces its content, so finish with one result before asking for another.
    const devserver::RecordedRequest* last(Route route, const std::string& op) const {
        static devserver::RecordedRequest found;
        bool any = false;
        for (const auto& r : server.requests(route))
            if (r.op == op) found = r, any = true;
        return any ? &found : nullptr;
    }
    // Counts back from the newest text: with "a" then "b" recorded, flowAt() is "b" and flowAt(1)
    // is "a". Asking too far back gives an empty string instead of reading out of range.
    std::string flowAt(std::size_t back = 0) const {
        return flows->texts.size() > back ? flows->texts[flows->texts.size() - 1 - back] : "";
    }

    // The channel login through the SDK's automatic answer, up to "unionlogin".
    int unionLogins = 0;
    // The SDK's answer is prepared and the listener added before the login is started, so no
    // result can come ahead of them. Each call adds another listener to union_plataccount_com_SN,
    // so a second call on the same LoginControl would count one login twice.
    void startUnionLogin() {
        sdk().setAutoLogin(kAuthCode);
        PlatformManager::getInstance().init();
        LoginControl::getInstance().union_plataccount_com_SN.add([this] { ++unionLogins; });
        LoginControl::getInstance().showLoginInterface();
    }

    // Declared ahead of the runtime and the server, so it is constructed before them and destroyed
    // after them.
    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    devserver::DevServer server;
    // Shared with FlowTextService, which is given it in SetUp. The texts pile up over the whole
    // test, and resetAll does not empty them.
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
    std::vector<double> exits;
};

// Follows one login through both servers: the SDK's code goes to the channel server as
// accessToken, and the uid and token from that reply go to the union server as openid and token.
// The union reply then fills UrlConfig and KWBaseData.
TEST_F(LoginWaysLineTest, TheSdksAutoLoginEndsInTheUnionDataOnce) {
    startUnionLogin();
    ASSERT_TRUE(framesUntil([this] { return unionLogins > 0; }));
    settleRequests();
    // Checked after the requests have settled, so that a second, late signal would show up here as
    // 2.
    EXPECT_EQ(unionLogins, 1);
    EXPECT_EQ(sdk().functionsCalled(), (std::vector<std::string>{"init", "login"}));  // one screen after init

    const auto* info = last(Route::Channel, login::GameServerManager::KEY_GetUserInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(count(Route::Channel, login::GameServerManager::KEY_GetUserInfo), 1u);
    EXPECT_EQ(info->params.at("accessToken"), kAuthCode);
    EXPECT_EQ(info->params.at("platformflag"), "360");
    EXPECT_EQ(info->params.at("gameid"), "10002");
    EXPECT_EQ(info->params.at("country"), "CN");
    EXPECT_EQ(info->params.at("paytypeflag"), "360");
    EXPECT_FALSE(info->params.contains("athor"));  // the game's session key stays with the game
    EXPECT_TRUE(info->params.contains("loginPlat"));

    // From here on info points to the same static record as unionLogin, so the checks on the
    // channel request had to be finished above.
    const auto* unionLogin = last(Route::UnionAccount, "unionlogin");
    ASSERT_NE(unionLogin, nullptr);
    EXPECT_EQ(unionLogin->params.at("openid"), devserver::LoginOps::kChannelUid);
    EXPECT_EQ(unionLogin->params.at("token"), devserver::LoginOps::kChannelAccessToken);
    EXPECT_EQ(unionLogin->params.at("platname"), "360");
    EXPECT_EQ(unionLogin->params.at("os"), "2");
    EXPECT_FALSE(unionLogin->params.at("deviceToken").empty());

    EXPECT_EQ(UrlConfig::serverListZip, server.serverListUrl());
    EXPECT_EQ(UrlConfig::serverListVersion, server.serverListVersion());
    EXPECT_EQ(UrlConfig::maxServerId, std::to_string(devserver::DevServer::kLastOpenZone));
    EXPECT_EQ(UrlConfig::maintainUrl, server.maintainUrl());
    EXPECT_EQ(UrlConfig::cdnCaheImg_PreUrl, server.pictureUrl());
    EXPECT_TRUE(UrlConfig::huodongXmlVersion.has_value());
    EXPECT_EQ(KWBaseData::accountId, "7");
    EXPECT_EQ(KWBaseData::author, server.loginOps().lastIssuedKey());
    EXPECT_EQ(KWBaseData::LastServerId, "7");
    EXPECT_EQ(LoginControl::getInstance().loginWay(), "unionlogin");

    // The account store: the name in the plain store, the token only in the protected one.
    LoginControl& control = LoginControl::getInstance();
    EXPECT_TRUE(control.checkIfHasAccount());
    EXPECT_EQ(control.getOpenId(), devserver::LoginOps::kChannelUid);
    EXPECT_EQ(control.storedToken(), devserver::LoginOps::kChannelAccessToken);
    EXPECT_FALSE(login::PersistentObj(LoginControl::Path).getValueByKey(LoginControl::UserPasswordKey));
    // Clears both stores: the account name and the protected token are gone afterwards.
    control.clearCache();
    EXPECT_FALSE(control.checkIfHasAccount());
    EXPECT_FALSE(control.storedToken());

    // Another SDK login (an account switch on the channel's own screens) raises the union login again.
    int unionResults = 0;
    // Counts successful results alone, so a refused switch would leave the wait below to run out.
    PlatformManager::getInstance().union_login_SN.add([&](bool ok) { unionResults += ok ? 1 : 0; });
    PlatformManager::getInstance().switchAccount();
    ASSERT_TRUE(framesUntil([&] { return unionResults == 1; }));
}

// A failed union login must leave nothing behind: no account id, no server list and no stored
// account. The same client must then be able to log in without being reset.
TEST_F(LoginWaysLineTest, AFailedUnionLoginLeavesTheSessionAndStoreAndCanStartAgain) {
    struct Case {
        const char* name;
        std::function<void(devserver::DevServer&)> script;
        std::string shown;
    };
    // The text shown is a fixed prefix followed by a code. A refusal shows the server's own
    // result, here -1008; an HTTP error status shows 102 and a body that does not parse shows 101.
    // Each script spoils a single reply, which is why the second login of a case passes without
    // any clean-up on the server.
    const std::vector<Case> cases{
        {"refused",
         [](auto& s) {
             s.scriptReplies(Route::UnionAccount, "unionlogin", {{{"result", -1008}}});
         },
         "帐号登录信息-1008"},
        {"status 500", [](auto& s) { s.scriptFault(*devserver::parseFault("union/unionlogin:status=500")); },
         "帐号登录信息102"},
        {"not JSON", [](auto& s) { s.scriptFault(*devserver::parseFault("union/unionlogin:body=<html>")); },
         "帐号登录信息101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a new LoginControl before startUnionLogin adds its listener; with the
        // previous one still attached, the wait for exactly one union login could fail.
        resetAll();
        UrlConfig::setUnionAccountServer(server.baseUrl());
        unionLogins = 0;
        c.script(server);
        startUnionLogin();
        // Being idle is not enough as a condition, since the queue is also empty before the first
        // request goes out. The count makes sure that the union login was really sent.
        ASSERT_TRUE(framesUntil([this] { return count(Route::UnionAccount, "unionlogin") > 0 && idle(); }));
        settleRequests();
        EXPECT_EQ(flowAt(), c.shown);
        EXPECT_EQ(unionLogins, 0);
        EXPECT_FALSE(KWBaseData::accountId);
        EXPECT_FALSE(UrlConfig::serverListZip);
        EXPECT_FALSE(LoginControl::getInstance().checkIfHasAccount());
        // The player presses login again: a new channel login passes.
        LoginControl::getInstance().showLoginInterface();
        ASSERT_TRUE(framesUntil([this] { return unionLogins == 1; }));
        // Both lines prepare the next case: the account just stored would break its check for an
        // empty store, and the old records would satisfy its wait for a union login at once.
        LoginControl::getInstance().clearCache();
        server.clearRequests();
    }
}

// Raises the SDK's status events by hand instead of using the automatic answer, so that each kind
// of bad result can be fed in by itself.
TEST_F(LoginWaysLineTest, AnEmptyOrRefusedChannelLoginReachesNoUnionLogin) {
    PlatformManager::getInstance().init();
    int unionResults = 0;
    PlatformManager::getInstance().union_login_SN.add([&](bool) { ++unionResults; });
    PlatformManager::getInstance().newLogin();  // waits for the SDK's init
    sdk().raiseStatus(rt::ChannelSdk::CODE_INIT, "");
    settle(3);
    EXPECT_EQ(sdk().functionsCalled(), (std::vector<std::string>{"init", "login"}));
    sdk().raiseStatus(rt::ChannelSdk::CODE_LOGIN, "");                                // the player cancelled
    sdk().raiseStatus(rt::ChannelSdk::CODE_LOGIN, R"({"data":{"code":"unknown"}})");  // user info refused
    settle(3);
    settleRequests();
    // Scripted after the refused request has settled, because the fault would otherwise hit that
    // one. This time the code is good and the transport fails.
    server.scriptFault(*devserver::parseFault("channel/user!getUserInfo.action:status=500"));
    sdk().raiseStatus(rt::ChannelSdk::CODE_LOGIN, std::string(R"({"data":{"code":")") + kAuthCode + "\"}}");
    settle(3);
    settleRequests();
    // Two requests: one for the "unknown" code and one that got status 500. The cancelled login,
    // with its empty result, sent none.
    EXPECT_EQ(count(Route::Channel, login::GameServerManager::KEY_GetUserInfo), 2u);
    EXPECT_EQ(unionResults, 0);
    EXPECT_FALSE(PlatformManager::getInstance().platformObj().openId());
    // An empty switch result keeps the account and asks nothing.
    sdk().raiseStatus(rt::ChannelSdk::CODE_SWITCH_ACCOUNT, "");
    settle(3);
    EXPECT_EQ(count(Route::Channel, login::GameServerManager::KEY_GetUserInfo), 2u);
    // A later good result still logs in.
    sdk().raiseStatus(rt::ChannelSdk::CODE_LOGIN, std::string(R"({"data":{"code":")") + kAuthCode + "\"}}");
    ASSERT_TRUE(framesUntil([&] { return unionResults == 1; }));
    EXPECT_EQ(PlatformManager::getInstance().platformObj().openId(), devserver::LoginOps::kChannelUid);
}

TEST_F(LoginWaysLineTest, TheSessionCheckDecidesWhenTheChannelAsksForIt) {
    // The platform is swapped before sdk() is used, because the automatic login has to be set on
    // the SDK of the new object.
    PlatformManager::reset(std::make_shared<CheckedPlat>());
    PlatformManager::setWEBIP(server.channelUrl());
    sdk().setAutoLogin(kAuthCode);
    std::vector<bool> results;
    PlatformManager::getInstance().union_login_SN.add([&](bool ok) { results.push_back(ok); });
    PlatformManager::getInstance().init();
    PlatformManager::getInstance().newLogin();
    ASSERT_TRUE(framesUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(flowAt(), "帐号验证成功");
    const auto* check = last(Route::Channel, login::GameServerManager::KEY_CheckSession);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->params.at("sessionId"), devserver::LoginOps::kChannelAccessToken);
    EXPECT_EQ(check->params.at("uid"), devserver::LoginOps::kChannelUid);

    // With code 3 the channel server answers properly but denies the session, so listeners get
    // false. That differs from the failed transport further down, where they are not called at
    // all.
    server.loginOps().setChannelResult("checkResult", {{"code", 3}});
    PlatformManager::getInstance().newLogin();  // still one listener
    ASSERT_TRUE(framesUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results.back(), false);
    EXPECT_EQ(flowAt(), "账号验证出错");

    server.scriptFault(*devserver::parseFault("channel/user!checkSession.action:status=500"));
    PlatformManager::getInstance().newLogin();
    // No signal can be waited for here, so the wait is on the number of requests: one accepted,
    // one denied and this failing one make 3.
    ASSERT_TRUE(
        framesUntil([&] { return count(Route::Channel, login::GameServerManager::KEY_CheckSession) == 3; }));
    settleRequests();
    EXPECT_EQ(results.size(), 2u);  // a transport failure raises nothing
}

TEST_F(LoginWaysLineTest, AccountLoginAndRegistrationCheckTheToken) {
    server.loginOps().addAccount("alice", LoginControl::createToken("pw"));
    // Encodes the password that is typed for bob below, but not with createToken. The client's
    // token therefore does not match the stored one, and the login is refused although the
    // password is the same.
    server.loginOps().addAccount("bob", rt::Base64::encode(std::string("pw") + "####"));
    LoginControl& control = LoginControl::getInstance();
    // Three signals write into one list, so the order between them can be checked as well as their
    // content: the data is set first, then the login way is announced, then the window is told to
    // close.
    std::vector<std::string> events;
    control.loginDataSet_SN.add([&](const std::string& s) { events.push_back(s); });
    control.loginWayChange_SN.add([&](const std::string& s) { events.push_back(s); });
    login::LoginUIControl::getInstance().uiMessage_SN.add([&](const std::string& s) { events.push_back(s); });

    control.denglu("alice", "pw");
    ASSERT_TRUE(framesUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"LoginDataSet_Complete", "denglu", "UI_MSG_CloseDenglu"}));
    EXPECT_EQ(control.getOpenId(), "alice");
    EXPECT_EQ(control.storedToken(), LoginControl::createToken("pw"));

    control.denglu("bob", "pw");  // stored with another suffix
    settleRequests();
    EXPECT_EQ(flowAt(), "帐号登录信息-1008");
    // The refused login for bob has not overwritten the account stored for alice.
    EXPECT_EQ(control.getOpenId(), "alice");
    control.denglu("carol", "pw");
    settleRequests();
    EXPECT_EQ(flowAt(), "帐号登录信息-1007");

    // Emptied so that the wait for three events counts the registration's own and not those of the
    // earlier login.
    events.clear();
    control.zhuce("dave", "secret");
    ASSERT_TRUE(framesUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events.back(), "UI_MSG_CloseZhuce");
    EXPECT_EQ(flowAt(), "注册成功");
    // The name is taken now, so the same call that just succeeded is refused with -1001.
    control.zhuce("dave", "secret");
    settleRequests();
    EXPECT_EQ(flowAt(), "帐号登录信息-1001");

    // A bind sends a registration's request and handles the reply as a bind.
    int binds = 0;
    control.bindComplete_SN.add([&] { ++binds; });
    control.bindAccount("erin", "pw2");
    ASSERT_TRUE(framesUntil([&] { return binds == 1; }));
    EXPECT_TRUE(KWBaseData::hasBindAccount);
    EXPECT_EQ(flowAt(), "绑定成功");
    // Registrations use the same operation, so dave's two requests are recorded under it as well;
    // the newest one is the bind.
    const auto* bind = last(Route::UnionAccount, "registerAccount");
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->params.at("openid"), "erin");
    EXPECT_EQ(bind->params.at("token"), LoginControl::createToken("pw2"));
    EXPECT_EQ(KWBaseData::author, server.loginOps().lastIssuedKey());  // renewed by the helper
}

// No login runs here, so the account id, the server id and the addresses that a login would have
// left are put in by hand.
TEST_F(LoginWaysLineTest, NamingAndFirstCardAcceptedRefusedAndFailed) {
    KWBaseData::accountId = "7";
    KWBaseData::serverId = "3";
    UrlConfig::WebAddress address;
    address.accountServerUrl = server.accountUrl();
    address.serverUrl = server.gameUrl();
    UrlConfig::storeWebAddress(address);
    // The game server expects the key issued last.
    devserver::GameServer game;
    server.setGameHandler(game.handler());
    std::vector<std::string> keys;
    // The key hook fills the list and the test reads it, so both take this mutex.
    std::mutex keysMutex;
    server.loginOps().setKeyIssued([&](const std::string& key) {
        const std::lock_guard lock(keysMutex);
        keys.push_back(key);
        game.expectAuthkey(key);
    });
    AccountControl& account = AccountControl::getInstance();
    std::vector<std::string> steps;
    account.loginStep_SN.add([&](const std::string& s) { steps.push_back(s); });

    // A space, an ampersand and a letter outside ASCII: each of them would damage a query string
    // if it were sent unescaped.
    const std::string name = "小 a&b";
    account.nameGame(name);
    ASSERT_TRUE(framesUntil([&] { return !steps.empty(); }));
    EXPECT_EQ(steps.back(), AccountControl::Login_Step_Name_Complete);
    const auto* named = last(Route::Account, "registeruser");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->params.at("un"), AccountControl::encodeURI(name));  // escaped once more on the way
    // The account server keeps and answers the name as typed.
    EXPECT_EQ(KWBaseData::userName, name);
    EXPECT_EQ(KWBaseData::author, server.loginOps().lastIssuedKey());

    account.nameGame(name);  // taken on this server
    settleRequests();
    EXPECT_EQ(flowAt(), AccountControl::NAME_ERROR);
    account.nameGame("");
    settleRequests();
    EXPECT_EQ(flowAt(1), AccountControl::NAME_ERROR);
    server.scriptFault(*devserver::parseFault("account/registeruser:status=500"));
    account.nameGame("other");
    settleRequests();
    // Still the single step from the accepted name: the taken name, the empty one and the failed
    // request raised none, so the player stays on the naming screen's step.
    EXPECT_EQ(steps.size(), 1u);

    account.chooseCard(5);  // no such first card
    settleRequests();
    EXPECT_EQ(flowAt(), AccountControl::CARD_ERROR);
    server.scriptFault(*devserver::parseFault("account/inituser:status=500"));
    account.chooseCard(2);
    settleRequests();
    EXPECT_EQ(steps.size(), 1u);
    // The same card again after the failed request: the failure has not blocked the choice, and
    // this time the step is raised.
    account.chooseCard(2);
    ASSERT_TRUE(framesUntil([&] { return steps.size() == 2; }));
    EXPECT_EQ(steps.back(), AccountControl::Login_Step_Role_Complete);
    // Here the name arrives plain, without the additional encodeURI layer that registeruser
    // carries.
    EXPECT_EQ(last(Route::Account, "inituser")->params.at("un"), name);
    EXPECT_EQ(KWBaseData::userId, "10007");
    EXPECT_EQ(KWBaseData::author, server.loginOps().lastIssuedKey());
    const std::lock_guard lock(keysMutex);
    // Keys were issued for the accepted requests alone. The refused and failed tries in between
    // added none, so the client's key and the one the game server expects stay the same.
    ASSERT_EQ(keys.size(), 2u);  // naming, then the first card
    EXPECT_EQ(keys.back(), KWBaseData::author);
    // The hook holds references to the local list, mutex and game server, while the devserver
    // belongs to the fixture and lives longer, so the hook is taken off here.
    server.loginOps().setKeyIssued(nullptr);
}

TEST_F(LoginWaysLineTest, ThePushTokenIsTheAccountIdThenTheUserId) {
    login::JPushControl::initJpush();  // no account id: nothing is sent
    KWBaseData::accountId = "7";
    KWBaseData::userId = "25";
    login::JPushControl::initJpush();
    settleRequests();
    // Account id "7" and user id "25" are joined as text without a separator. A single entry also
    // shows that the call made before there was an account id sent nothing.
    EXPECT_EQ(server.loginOps().pushTokens(), std::vector<std::string>{"725"});
    KWBaseData::userId = "26";  // a second entry after an account switch
    login::JPushControl::initJpush();
    settleRequests();
    EXPECT_EQ(server.loginOps().pushTokens(), (std::vector<std::string>{"725", "726"}));
    EXPECT_EQ(net::Communication::webTick, 0);
}

// Needs no login, just an initialised platform and a server id. The channel server is set to
// answer with code 1, which the client takes as not activated and so asks again.
TEST_F(LoginWaysLineTest, TheActivationIsTriedTenTimesInTheRunThenOncePerEntry) {
    sdk().setAutoLogin(kAuthCode);
    PlatformManager& platforms = PlatformManager::getInstance();
    platforms.init();
    KWBaseData::serverId = "7";
    server.loginOps().setChannelResult("activeResult", {{"code", 1}});
    const std::string key = login::GameServerManager::KEY_GameActivate;
    platforms.activeGameAccount();
    ASSERT_TRUE(framesUntil([&] { return count(Route::Channel, key) == 10 && idle(); }));
    // Runs on after the tenth request to show that no eleventh follows by itself.
    settleRequests();
    EXPECT_EQ(count(Route::Channel, key), 10u);
    EXPECT_EQ(last(Route::Channel, key)->params.at("serverid"), "7");
    platforms.activeGameAccount();
    settleRequests();
    // The repeats are used up, so another entry sends one request and stops, although the answer
    // is still code 1: 10 + 1 = 11.
    EXPECT_EQ(count(Route::Channel, key), 11u);

    // A transport failure is not repeated.
    PlatformManager::reset();
    PlatformManager::setWEBIP(server.channelUrl());
    PlatformManager::getInstance().init();
    server.scriptFault(*devserver::parseFault("channel/user!gameActivate.action:status=500"));
    PlatformManager::getInstance().activeGameAccount();
    settleRequests();
    // One more than the 11 before. Had the failed request been sent again, it would have met the
    // code 1 answer that is still set, and the count would have passed 12.
    EXPECT_EQ(count(Route::Channel, key), 12u);
    EXPECT_EQ(PlatformManager::getInstance().activeCount(), 10);
}

}  // namespace
