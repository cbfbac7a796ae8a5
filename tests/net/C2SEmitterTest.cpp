/*
 * Checks what goes into an outgoing envelope: the running number, the session fields, the tutorial
 * step and the mark on the busy indicator. A test sets the global session state, sends through the
 * static emitter and reads the envelope back from the fixture's recorded exchanges, indexed in
 * sending order. Nothing is answered here, so the exchanges stay open until the fixture is torn
 * down.
 */
#include "net/C2SEmitter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "net/Communication.h"
#include "net/support/NetFixture.h"

namespace {

using net::C2SEmitter;
using nettest::NetTest;

class C2SEmitterTest : public NetTest {};

TEST_F(C2SEmitterTest, CounterRunsOnePerRequestForTheWholeProcess) {
    C2SEmitter::sendMessage("GetUserInitHandler", {});
    C2SEmitter::sendMessage("ItemUseHandelr", {}, false);
    // A logout and a new login change the session, not the numbering.
    global::KWBaseData::clear();
    global::KWBaseData::author = "second-login";
    // startInitGame() sends a GetUserInitHandler request of its own, which takes number 10003
    // although the session was cleared in between.
    C2SEmitter::startInitGame();

    ASSERT_EQ(http->size(), 3u);
    EXPECT_EQ(http->request(0).protoId, 10001);
    EXPECT_EQ(http->request(1).protoId, 10002);
    EXPECT_EQ(http->request(2).protoId, 10003);
    EXPECT_EQ(http->request(2).req, "GetUserInitHandler");
    EXPECT_EQ(http->request(2).authkey, "second-login");
    EXPECT_EQ(http->post(2).url, kServerUrl);
}

TEST_F(C2SEmitterTest, HeaderCarriesTheSession) {
    struct Case {
        std::optional<std::string> userId;
        std::int32_t sentUserId;
        std::optional<std::string> accountId;
        std::optional<std::string> huodongVersion;
    };
    // The user id travels as a 32-bit number: blanks around it are ignored, text with trailing
    // letters gives 0 rather than 12, and 4294967297, which is 2^32 + 1, wraps to 1. An absent
    // account id or version stays absent in the envelope.
    const Case cases[] = {
        {"123", 123, "acc-9", "7"},
        {std::nullopt, 0, std::nullopt, std::nullopt},
        {"", 0, std::nullopt, ""},
        {"12ab", 0, "a", std::nullopt},
        {" 42 ", 42, std::nullopt, std::nullopt},
        {"4294967297", 1, std::nullopt, std::nullopt},
        {"-5", -5, std::nullopt, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        global::KWBaseData::userId = c.userId;
        global::KWBaseData::accountId = c.accountId;
        global::KWBaseData::author = "key";
        global::UrlConfig::huodongXmlVersion = c.huodongVersion;
        C2SEmitter::sendMessage("YaoqianHandler", {});

        const msg::VossaC2SProto sent = http->request(i);
        SCOPED_TRACE(c.userId.value_or("<none>"));
        EXPECT_EQ(sent.userId, c.sentUserId);
        EXPECT_EQ(sent.accountId, c.accountId);
        EXPECT_EQ(sent.huodongVersion, c.huodongVersion);
        EXPECT_EQ(sent.authkey, "key");
        EXPECT_EQ(sent.req, "YaoqianHandler");
    }
}

TEST_F(C2SEmitterTest, TutorialStepTravelsWhileTheTutorialRuns) {
    C2SEmitter::startInitGame();
    auto& guide = global::PlayerGuideManager::getInstance();
    guide.setCurrentStep(7);
    C2SEmitter::sendMessage("CardSellHandler", {});
    guide._tutorialComplete = true;
    C2SEmitter::sendMessage("CardSellHandler", {});

    // The init request carries step -1, the next one the step just set, and once _tutorialComplete
    // is true the whole part is left out.
    ASSERT_TRUE(http->request(0).yinDao);
    EXPECT_EQ(http->request(0).yinDao->step, -1);
    ASSERT_TRUE(http->request(1).yinDao);
    EXPECT_EQ(http->request(1).yinDao->step, 7);
    EXPECT_FALSE(http->request(2).yinDao);
}

TEST_F(C2SEmitterTest, SilentRequestsLeaveTheBusyIndicatorAlone) {
    // The third argument, false here, keeps a request out of webTick.
    C2SEmitter::sendMessage("GetYongqiHandler", {}, false);
    EXPECT_EQ(net::Communication::webTick, 0);
    EXPECT_FALSE(display.waiting);

    C2SEmitter::sendMessage("BuYongqiHandler", {});
    EXPECT_EQ(net::Communication::webTick, 1);
    EXPECT_TRUE(display.waiting);
}

}  // namespace
