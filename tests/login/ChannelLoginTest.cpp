// The channel object's SDK latch and results, the manager's listeners, the
// login road's start and retry, the account store, and push registration,
// on a virtual clock without servers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SplashFixture.h"
#include "global/FlowTextService.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Logger.h"
#include "login/AccountControl.h"
#include "login/AndroidLib.h"
#include "login/GameServerEvent.h"
#include "login/GameServerManager.h"
#include "login/JPushControl.h"
#include "login/Jpush_Android.h"
#include "login/Jpush_IOS.h"
#include "login/LoginControl.h"
#include "login/MyEvent.h"
#include "login/NetWorkInfoManager.h"
#include "login/PersistentObj.h"
#include "login/StaticConfig.h"
#include "login/VSPlat_360_Android.h"
#include "net/HttpRequest.h"
#include "net/S2CHanlder.h"
#include "runtime/Base64.h"
#include "runtime/ChannelSdk.h"
#include "runtime/DeviceInfo.h"
#include "runtime/PushService.h"
#include "runtime/StorageSecret.h"
#include "runtime/support/TempDataDir.h"

namespace {

using login::LoginControl;
using login::PlatformManager;
using login::VSPlat_360_Android;

class ChannelLoginTest : public SplashFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so log lines written during that are swallowed too; TearDown
        // removes it last for the same reason.
        lightmvc::Logger::setSink([](const lightmvc::LogEntry&) {});
        SplashFixture::SetUp();
        clean();
        global::FlowTextService::install(flows);
        // Must come after clean(), which clears this handler. It records the delay in place of
        // ending the process, and it captures the fixture, so the clean() in TearDown has to drop
        // it before the fixture goes.
        PlatformManager::setExitGame([this](double delay) { exits.push_back(delay); });
    }
    void TearDown() override {
        clean();
        global::FlowTextService::install(nullptr);
        SplashFixture::TearDown();
        lightmvc::Logger::setSink(nullptr);
    }
    void clean() {
        net::HttpRequest::reset();
        LoginControl::reset();
        login::JPushControl::reset();
        login::Jpush_Android::reset();
        PlatformManager::reset();
        PlatformManager::setExitGame(nullptr);
        login::NetWorkInfoManager::reset();
        net::S2CHanlder::resetInstance();
        global::KWBaseData::reset();
        global::UrlConfig::reset();
        rt::DeviceInfo::reset();
    }
    // The cast to a reference throws std::bad_cast if another channel object is installed, so a
    // test that installs its own must not use this.
    VSPlat_360_Android& plat() {
        return dynamic_cast<VSPlat_360_Android&>(PlatformManager::getInstance().platformObj());
    }
    // Moves the clock 33 ms a step. Tests call it after raiseStatus() so that the raised result
    // reaches its listeners before they check.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) runUntil(runtime->now() + 33);
    }
    // A reply of the channel account server, as the manager's client raises it.
    static void serverReply(const std::string& key, const std::string& text) {
        login::GameServerEvent event;
        event.setKeyAndJson(key, text);
        login::GameServerManager::instance().dispatchEvent(event);
    }

    rt::test::TempDataDir data;
    std::shared_ptr<global::FlowTextRecorder> flows = std::make_shared<global::FlowTextRecorder>();
    std::vector<double> exits;
};

TEST_F(ChannelLoginTest, LoginsBeforeTheSdksInitShowOneScreenAfterIt) {
    PlatformManager& pm = PlatformManager::getInstance();
    pm.init();
    pm.init();  // once per run
    pm.newLogin();
    pm.newLogin();
    // Both logins came before the SDK answered, so they only leave the object waiting. The SDK has
    // been asked for "init" and nothing else.
    EXPECT_EQ(plat().stats(), VSPlat_360_Android::kLoginWaiting);
    EXPECT_EQ(plat().sdk().functionsCalled(), std::vector<std::string>{"init"});
    // The answer to init releases the waiting login. The two earlier calls collapse into one, so a
    // single "login" follows.
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_INIT, "");
    frames();
    EXPECT_EQ(plat().stats(), VSPlat_360_Android::kInited);
    EXPECT_EQ(plat().sdk().functionsCalled(), (std::vector<std::string>{"init", "login"}));
    ASSERT_EQ(plat().sdk().calls().back().args,
              (std::vector<std::string>{"false", "true"}));  // portrait, transparent
    pm.newLogin();
    // Once the SDK is ready a login goes straight through: init, the released login and this one
    // make three calls.
    EXPECT_EQ(plat().sdk().calls().size(), 3u);
    EXPECT_EQ(plat().login_SN().numListeners(), 1u);  // one listener however often newLogin runs
}

TEST_F(ChannelLoginTest, AUserInfoSuccessStoresTheChannelUserAndCountsAsTheUnionLogin) {
    PlatformManager& pm = PlatformManager::getInstance();
    pm.init();
    std::vector<std::string> seen;
    plat().setLoginFn(
        [&](const login::PlatLoginInfo& info) {
            seen = {info.uid, info.session, info.nike};
        },
        nullptr);
    std::vector<bool> unions;
    // Added after init(), and the order counts: this listener reads openId(), which the channel
    // object must have stored by then.
    pm.union_login_SN.add([&](bool ok) {
        // The channel object's reply listener ran first: the user is known here.
        EXPECT_EQ(pm.platformObj().openId(), "u1");
        unions.push_back(ok);
    });
    pm.newLogin();
    const std::string key = login::GameServerManager::KEY_GetUserInfo;
    serverReply(key, R"({"infoResult":{"code":1,"uid":"x"}})");  // refused: nothing
    serverReply(key, R"({"code":"101","desc":"IOError"})");      // transport failure: nothing
    serverReply(key, R"({"other":{}})");                         // no infoResult: nothing
    EXPECT_TRUE(unions.empty());
    EXPECT_FALSE(pm.platformObj().openId());
    serverReply(key, R"({"infoResult":{"code":0,"uid":"u1","accessToken":"t1","refreshToken":"r1"}})");
    EXPECT_EQ(unions, std::vector<bool>{true});  // the same turn, no session check
    // The reply's accessToken arrives as the session, and the third value is empty because the
    // reply names no such field.
    EXPECT_EQ(seen, (std::vector<std::string>{"u1", "t1", ""}));
    EXPECT_EQ(pm.platformObj().token(), "t1");
    EXPECT_EQ(plat().refreshToken(), "r1");
    EXPECT_EQ(net::HttpRequest::getInstance().pendingCount(), 0u);
    // The callbacks went with the result; a later login raises the signal again.
    seen.clear();
    // The same kind of reply again, now with no callbacks left to receive it: `seen` stays empty
    // while the union signal is raised a second time.
    serverReply(key, R"({"infoResult":{"code":0,"uid":"u1","accessToken":"t2"}})");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(unions.size(), 2u);
}

TEST_F(ChannelLoginTest, SdkResultsAskForTheUserInfoOnceAndAnEmptySwitchChangesNothing) {
    PlatformManager::getInstance().init();
    std::vector<bool> logins;
    plat().login_SN().add([&](bool ok, const login::PlatResultInfo&) { logins.push_back(ok); });
    // Four results without a usable code. The empty login result raises a failed login; the empty
    // switch, the unreadable text and the object without a code raise nothing, and none of them
    // leads to a request.
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_LOGIN, "");
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_SWITCH_ACCOUNT, "");
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_LOGIN, "not json");
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_LOGIN, R"({"data":{}})");
    frames();
    EXPECT_EQ(logins, std::vector<bool>{false});  // only the empty login result fails the login
    EXPECT_EQ(net::HttpRequest::getInstance().pendingCount(), 0u);
    // A switch that does carry a code is handled like a login: the code is kept and one request
    // for the user info goes out.
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_SWITCH_ACCOUNT, R"({"data":{"code":"K9"}})");
    frames();
    EXPECT_EQ(plat().authCode(), "K9");
    EXPECT_EQ(net::HttpRequest::getInstance().pendingCount(), 1u);
}

TEST_F(ChannelLoginTest, QuitWhich2ExitsAfterOneSecondAndTheAntiAddictionQueryRunsOnce) {
    PlatformManager& pm = PlatformManager::getInstance();
    pm.init();
    pm.platExit();
    EXPECT_EQ(plat().sdk().functionsCalled().back(), "quit");
    // Neither another choice nor unreadable text may end the game.
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_QUIT, R"({"which":1})");
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_QUIT, "oops");
    frames();
    EXPECT_TRUE(exits.empty());
    plat().sdk().raiseStatus(rt::ChannelSdk::CODE_QUIT, R"({"which":2})");
    frames();
    // The single entry is the delay in seconds passed to the exit handler, so the earlier two
    // results added none.
    EXPECT_EQ(exits, std::vector<double>{1});

    pm.enterLuntan();
    EXPECT_EQ(plat().sdk().functionsCalled().back(), "forum");
    // The query hangs on this signal, which can be raised more than once in a run; only the first
    // one may reach the SDK.
    net::S2CHanlder::instance().initCom_SN.dispatch();
    net::S2CHanlder::instance().initCom_SN.dispatch();  // a refresh or re-entry
    std::size_t queries = 0;
    for (const auto& call : plat().sdk().calls()) queries += call.function == "antiAddiction" ? 1 : 0;
    EXPECT_EQ(queries, 1u);
}

// Each row pairs a reply with the expected effect. Codes 101 to 103 count as transport failures
// whether they are written as a string or a number, while 104, 0, a bare array and an object
// without a top-level code are effective replies.
TEST_F(ChannelLoginTest, ReplyEffectIsFalseOnlyForUnreadableTextAndTransportCodes) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"<html>", false},
        {R"({"code":"101"})", false},
        {R"({"code":102})", false},
        {R"({"code":"103"})", false},
        {R"({"code":"104"})", true},
        {R"({"code":0})", true},
        {"[1,2]", true},
        {R"({"activeResult":{"code":1}})", true},
    };
    for (const auto& [text, effect] : cases) {
        login::GameServerEvent event;
        event.setKeyAndJson("k", text);
        EXPECT_EQ(event.effect(), effect) << text;
        // The parsed data is missing only for text that isn't JSON. A reply with code 101 still
        // has its data, so effect() and data() must be asked separately.
        EXPECT_EQ(event.data() != nullptr, text != "<html>") << text;
        EXPECT_EQ(event.json(), text);
    }
    // Log addresses keep no secret of the channel requests.
    const std::string logged = net::HttpRequest::maskedUrlForLog(
        "http://h/user!checkSession.action?sessionId=S1&uid=u&accessToken=A1&authCode=C1&athor=K1&token=T1");
    for (const char* secret : {"S1", "A1", "C1", "K1", "T1"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << logged;
    // The harmless parameter stays readable, so the masking works on single parameters and doesn't
    // drop the whole query.
    EXPECT_NE(logged.find("uid=u"), std::string::npos);
}

TEST_F(ChannelLoginTest, TheLoginRoadRegistersOnceStartsOnlyWhenAskedAndRetriesAfterThreeSeconds) {
    PlatformManager& pm = PlatformManager::getInstance();
    pm.init();
    LoginControl& control = LoginControl::getInstance();
    control.showLoginInterface(false);  // the account-switch return: nothing started
    EXPECT_EQ(plat().stats(), VSPlat_360_Android::kNotInit);
    // A second showing must not add a second listener, or one union result would be handled twice.
    control.showLoginInterface(false);
    EXPECT_EQ(pm.union_login_SN.numListeners(), 1u);

    // Stands for a failed union login and starts the retry delay.
    pm.union_login_SN.dispatch(false);
    EXPECT_TRUE(control.retryPending());
    // The two steps bracket the delay: nothing has happened after 2900 ms, and by 3100 ms the
    // retry has run, which fits three seconds.
    runUntil(runtime->now() + 2900);
    EXPECT_EQ(plat().stats(), VSPlat_360_Android::kNotInit);
    runUntil(runtime->now() + 200);
    EXPECT_EQ(plat().stats(), VSPlat_360_Android::kLoginWaiting);  // a new channel login
    EXPECT_EQ(pm.union_login_SN.numListeners(), 1u);

    // A second failure, interrupted after one second. The showing that follows must cancel the
    // timer, or a new channel login would start behind the screen.
    pm.union_login_SN.dispatch(false);
    runUntil(runtime->now() + 1000);
    control.showLoginInterface(false);  // cancels the pending retry
    EXPECT_FALSE(control.retryPending());

    pm.union_login_SN.dispatch(true);
    // With two listeners on the signal, two requests would be waiting here.
    EXPECT_EQ(net::HttpRequest::getInstance().pendingCount(), 1u);  // one union login
}

TEST_F(ChannelLoginTest, TheTokenLivesInTheProtectedStoreAndAnOldPlainOneMovesThere) {
    {
        // The inner scope ends this object before LoginControl opens the same path, so the control
        // finds the values as an earlier run would have left them.
        login::PersistentObj old(LoginControl::Path);
        old.setVaule(LoginControl::UserNameKey, "alice");
        old.setVaule(LoginControl::UserPasswordKey, "tok");
    }
    LoginControl& control = LoginControl::getInstance();
    EXPECT_TRUE(control.checkIfHasAccount());
    EXPECT_EQ(control.storedToken(), "tok");
    // A new object is opened for the check so that it reads the store afresh. The password must be
    // gone from the plain store, while the name below stays there.
    EXPECT_FALSE(login::PersistentObj(LoginControl::Path).getValueByKey(LoginControl::UserPasswordKey));
    EXPECT_EQ(rt::StorageSecret(LoginControl::SecretName).read(), "tok");
    EXPECT_EQ(login::PersistentObj(LoginControl::Path).getString(LoginControl::UserNameKey), "alice");
    // Clearing has to reach both places, the remembered account and the protected token, or the
    // next start would find half an account.
    control.clearCache();
    EXPECT_FALSE(control.checkIfHasAccount());
    EXPECT_FALSE(rt::StorageSecret(LoginControl::SecretName).read());
    EXPECT_FALSE(control.getOpenId());
}

TEST_F(ChannelLoginTest, TokensAndNameEscaping) {
    // The token is the password with a suffix, in Base64. "pw" and the four characters of the
    // suffix are 6 bytes, which encode to 8 characters without padding.
    EXPECT_EQ(LoginControl::createToken("pw"),
              rt::Base64::encode(std::string("pw") + LoginControl::TokenSuffix));
    EXPECT_EQ(LoginControl::TokenSuffix.size(), 4u);
    // Letters, digits and the listed punctuation, "#" included, pass unchanged; everything else is
    // escaped byte by byte in UTF-8, so one Chinese character becomes three escapes. A percent
    // sign is escaped as well, so encoding a text twice changes it again: "%20" would become
    // "%2520".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"abcXYZ019", "abcXYZ019"},
        {"@-_.!~*'();/?:&=+$,#", "@-_.!~*'();/?:&=+$,#"},
        {"a b", "a%20b"},
        {"小", "%E5%B0%8F"},
        {"%", "%25"},
        {"\"<>", "%22%3C%3E"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(login::AccountControl::encodeURI(in), out) << in;
    // An address that matches none of the known ones still gets a label, a fixed fallback, so the
    // caller has no empty case to handle.
    EXPECT_EQ(login::StaticConfig::labelOf("http://nowhere/qor/CommServer"), "Vossa");
    EXPECT_EQ(login::StaticConfig::labelOf(login::StaticConfig::Addresses{}.official), "官服");
}

TEST_F(ChannelLoginTest, PushPreInitOnceAliasBeforeInitReturnsAndAnInertExtension) {
    login::Jpush_Android::PreInit();
    login::Jpush_Android::PreInit();
    ASSERT_NE(login::Jpush_Android::extension(), nullptr);
    // Two calls of PreInit reach the extension as one registration and one init.
    EXPECT_EQ(login::Jpush_Android::extension()->functionsCalled(),
              (std::vector<std::string>{"reg", "init"}));

    std::vector<std::string> events;
    login::Jpush_Android::ext()->addEventListener(login::AndroidLib::EVT_NOTIFY, [&](rt::Event& e) {
        events.push_back(dynamic_cast<login::MyEvent&>(e).data);
    });
    login::Jpush_Android::extension()->raiseStatus(rt::PushService::CODE_NOTIFY, "n1");
    // A status with another code must not reach the listeners of the notify event.
    login::Jpush_Android::extension()->raiseStatus("other", "x");
    frames();
    EXPECT_EQ(events, std::vector<std::string>{"n1"});

    // The alias is the two ids joined without a separator: "7" and "25" give "725".
    global::KWBaseData::accountId = "7";
    global::KWBaseData::userId = "25";
    login::Jpush_Android push;
    bool raised = false;
    push.success_SN().add([&] { raised = true; });
    push.init();
    // No frame has run since init(), so success is raised within that call. Listeners must be
    // added before it, or they miss the signal.
    EXPECT_TRUE(raised);
    EXPECT_EQ(push.token(), "725");
    EXPECT_EQ(login::Jpush_Android::extension()->alias(), "725");

    // Without the extension the wrapper does nothing, and the alias step still succeeds.
    login::Jpush_Android::reset();
    // Set after the reset and before PreInit, which is the step that would otherwise create the
    // extension.
    login::Jpush_Android::setExtensionMissing(true);
    login::Jpush_Android::PreInit();
    EXPECT_EQ(login::Jpush_Android::extension(), nullptr);
    // The second entry reuses the same push object, so its signal still has one listener, yet each
    // entry sends its own report.
    login::JPushControl::initJpush();
    login::JPushControl::initJpush();
    EXPECT_EQ(login::JPushControl::jpush().token(), "725");
    EXPECT_EQ(login::JPushControl::jpush().success_SN().numListeners(), 1u);
    EXPECT_EQ(net::HttpRequest::getInstance().pendingCount(), 2u);  // one report per entry
}

TEST_F(ChannelLoginTest, TheRemoteNotificationPushObjectSubscribesOnce) {
    login::Jpush_IOS push;
    int raised = 0;
    push.success_SN().add([&] { ++raised; });
    push.init();
    push.init();
    EXPECT_EQ(push.remote().subscriptions, 1);
    EXPECT_EQ(push.remote().styles, (std::vector<std::string>{"alert", "badge", "sound"}));
    // Here init() only subscribes. The token and the success signal arrive later, when the system
    // delivers the token, unlike the Android object, which succeeds inside init().
    EXPECT_FALSE(push.token());
    push.remote().deliverToken("dev-token");
    EXPECT_EQ(push.token(), "dev-token");
    EXPECT_EQ(raised, 1);
}

// A channel object that does nothing but count its init() calls. It raises no signal of its own,
// so the test can dispatch the logout and switch results itself.
class SignallingPlat : public login::Plat_Base {
public:
    std::string onlyPlatName() const override { return "sig"; }
    std::string loginPlatName() const override { return "sig"; }
    std::string osType() const override { return OS_And_Guonei; }
    void init() override { ++inits; }
    int inits = 0;
};

TEST_F(ChannelLoginTest, InitRunsOnceAndAChannelsLogoutAndSwitchResultsExitTheGame) {
    auto plat = std::make_shared<SignallingPlat>();
    // Puts the test's own object in place of the default one, before the manager is fetched. The
    // test keeps a shared pointer to it, so it can still count calls and raise signals afterwards.
    PlatformManager::reset(plat);
    PlatformManager::setExitGame([this](double delay) { exits.push_back(delay); });
    PlatformManager& pm = PlatformManager::getInstance();
    pm.init();
    pm.init();
    EXPECT_EQ(plat->inits, 1);
    EXPECT_TRUE(pm.platInitFlag());
    // The second init() must not subscribe again, or each result would ask for the exit twice.
    EXPECT_EQ(plat->logout_SN().numListeners(), 1u);
    EXPECT_EQ(plat->accountSwitch_SN().numListeners(), 1u);
    EXPECT_EQ(login::GameServerManager::instance().base(), PlatformManager::WEBIP());
    EXPECT_TRUE(pm.deviceId().has_value());

    // A failed logout or switch shows its text and leaves the game running.
    plat->logout_SN().dispatch(false, {});
    EXPECT_EQ(flows->texts.back(), "注销失败");
    plat->logout_SN().dispatch(true, {});
    plat->accountSwitch_SN().dispatch(false, {});
    EXPECT_EQ(flows->texts.back(), "切换账号失败");
    plat->accountSwitch_SN().dispatch(true, {});
    EXPECT_EQ(flows->texts.back(), "账号切换成功，退出游戏");
    // Only the two successes exit: half a second after a logout, one second after a switch. An
    // exit on either failure would show up as an extra entry.
    EXPECT_EQ(exits, (std::vector<double>{0.5, 1}));
}

}  // namespace
