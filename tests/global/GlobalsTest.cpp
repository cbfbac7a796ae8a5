/*
 * Checks session-wide state held in static classes: game status, device type, login data, page
 * addresses, and the start values of the guide and platform. The values put into KWBaseData, such
 * as the server id and list, feed the addresses UrlConfig gives out, so the address tests fill the
 * first and then ask the second. Static state outlives a test, so the fixture's TearDown resets
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "global/ChannelPlatform.h"
#include "global/DeviceType.h"
#include "global/GameStatus.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"

namespace {

using namespace global;

class GlobalsTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameStatus::reset();
        KWBaseData::reset();
        UrlConfig::reset();
        // Removes the source installed by the device test, whose lambda refers to that test's
        // local case table.
        DeviceType::setManufacturerSource(nullptr);
        PlayerGuideManager::reset();
        ChannelPlatform::reset();
    }
};

TEST_F(GlobalsTest, GameStatusFiresOnEverySet) {
    EXPECT_EQ(GameStatus::status(), "notInit");
    std::vector<std::string> seen;
    GameStatus::change_SN().add([&](const std::string& s) { seen.push_back(s); });
    GameStatus::setStatus(GameStatus::ST_Logining);
    GameStatus::setStatus(GameStatus::ST_Logining);
    EXPECT_EQ(seen, (std::vector<std::string>{"logining", "logining"}));
    EXPECT_EQ(GameStatus::status(), "logining");
}

TEST_F(GlobalsTest, DeviceTypeReadsTheManufacturerText) {
    struct Case {
        const char* text;
        bool ios, android, pc;
    } cases[] = {{"Adobe iOS", true, false, false},
                 {"Android Linux", false, true, false},
                 {"Adobe Windows", false, false, true},
                 {"", false, false, true}};
    for (const Case& c : cases) {
        // The source changes with each case, so an answer remembered from the case before would
        // fail. Windows and the empty text both count as a PC.
        DeviceType::setManufacturerSource([&] { return std::string(c.text); });
        EXPECT_EQ(DeviceType::isOnIOS(), c.ios) << c.text;
        EXPECT_EQ(DeviceType::isOnAndroid(), c.android) << c.text;
        EXPECT_EQ(DeviceType::isOnPC(), c.pc) << c.text;
    }
}

TEST_F(GlobalsTest, SessionDataClearKeepsConfigAndListeners) {
    KWBaseData::accountId = "a1";
    KWBaseData::author = "key";
    KWBaseData::serverList = {ServerData{7, "七区", ServerData::Status_Xinkai, "http://s7"}};
    KWBaseData::hasBindAccount = true;
    KWBaseData::gameConfig = "<config/>";
    int changes = 0;
    KWBaseData::LastServerChange_SN.add([&] { ++changes; });
    KWBaseData::setLastServerId("7");
    KWBaseData::setLastServerId("7");  // unchanged value still fires
    EXPECT_EQ(changes, 2);

    KWBaseData::clear();
    EXPECT_FALSE(KWBaseData::accountId);
    EXPECT_FALSE(KWBaseData::author);
    EXPECT_FALSE(KWBaseData::LastServerId);
    EXPECT_TRUE(KWBaseData::serverList.empty());
    EXPECT_FALSE(KWBaseData::hasBindAccount);
    EXPECT_EQ(KWBaseData::gameConfig, "<config/>");
    // The listener added before clear() must still hear this set, which takes the count from 2 to
    // 3.
    KWBaseData::setLastServerId("8");
    EXPECT_EQ(changes, 3);
}

TEST_F(GlobalsTest, UnionAccountUrlFollowsTheReviewModeOnEveryRead) {
    UrlConfig::setUnionAccountUrls("http://live/pre/AccountServer", "http://review/pre/AccountServer");
    EXPECT_EQ(UrlConfig::UnionAccountUrl(), "http://live/pre/AccountServer");
    // The flag flips after both addresses are stored, so a choice made at storing time would still
    // give the live one.
    UrlConfig::inVerify = true;
    EXPECT_EQ(UrlConfig::UnionAccountUrl(), "http://review/pre/AccountServer");
}

TEST_F(GlobalsTest, WebAddressRequestUrlIsTheChosenServersAddress) {
    EXPECT_FALSE(UrlConfig::WebAddressRequestUrl());
    // The wanted server stands second, so taking the first entry would fail. The chosen id is text
    // and the id in the list a number: "7" has to match 7.
    KWBaseData::serverList = {ServerData{8, "八区", 2, "http://s8/web"},
                              ServerData{7, "七区", 1, "http://s7/web"}};
    KWBaseData::serverId = "7";
    EXPECT_EQ(UrlConfig::WebAddressRequestUrl(), "http://s7/web");
    // No list entry has id 9 and no lookup is installed yet, so there is no address.
    KWBaseData::serverId = "9";
    EXPECT_FALSE(UrlConfig::WebAddressRequestUrl());
    // With a lookup installed, an id the list lacks still gets an address.
    UrlConfig::setServerLookup([](int zone) {
        return std::optional<ServerData>(ServerData{zone, "", 1, "http://x"});
    });
    EXPECT_EQ(UrlConfig::WebAddressRequestUrl(), "http://x");
}

TEST_F(GlobalsTest, BuiltPageAddresses) {
    KWBaseData::accountId = "a1";
    KWBaseData::userId = "u2";
    KWBaseData::serverId = "7";
    KWBaseData::author = "k";
    EXPECT_FALSE(UrlConfig::annoucementUrl());
    // In order: account server, game server, the announcement page and its version, the gonglve
    // page and its version. Only the first VAR gives way to the server id, so VAR/VAR.html becomes
    // 7/VAR.html.
    UrlConfig::storeWebAddress({"http://acc", "http://game", "http://n/VAR/VAR.html", "3", "http://g", "5"});
    EXPECT_EQ(UrlConfig::accountServerUrl(), "http://acc");
    EXPECT_EQ(UrlConfig::serverUrl(), "http://game");
    EXPECT_EQ(UrlConfig::annoucementUrl(), "http://n/7/VAR.html?aid=a1&uid=u2&sid=7&annoucementVersion=3");
    // The auth key is not part of a page address.
    EXPECT_EQ(UrlConfig::gonglveUrl(), "http://g?uid=u2&aid=a1&sid=7&version=5");
    // An address without VAR keeps its path and only gains the query. An absent gonglve address
    // gives no page address at all.
    UrlConfig::storeWebAddress({"", "", "http://n/plain", "3", std::nullopt, std::nullopt});
    EXPECT_EQ(UrlConfig::annoucementUrl(), "http://n/plain?aid=a1&uid=u2&sid=7&annoucementVersion=3");
    EXPECT_FALSE(UrlConfig::gonglveUrl());
    // A server id that would leave its path segment stays inside it.
    KWBaseData::serverId = "../7?x=1#y";
    // The id is percent-encoded both in the path and in the query: / becomes %2F, ? becomes %3F, =
    // becomes %3D and # becomes %23, while the dots stay.
    UrlConfig::storeWebAddress({"", "", "http://n/VAR.html", "3", std::nullopt, std::nullopt});
    EXPECT_EQ(UrlConfig::annoucementUrl(),
              "http://n/..%2F7%3Fx%3D1%23y.html?aid=a1&uid=u2&sid=..%2F7%3Fx%3D1%23y&annoucementVersion=3");
}

TEST_F(GlobalsTest, PlayerGuideManagerAndPlatformNameStartValues) {
    EXPECT_FALSE(PlayerGuideManager::getInstance()._tutorialComplete);
    EXPECT_EQ(PlayerGuideManager::getInstance().getCurrentStep(), -1);
    // Moves the step away from its start value, so that the -1 read below can only come from
    // reset().
    PlayerGuideManager::getInstance().setCurrentStep(4);
    PlayerGuideManager::reset();
    EXPECT_EQ(PlayerGuideManager::getInstance().getCurrentStep(), -1);
    EXPECT_EQ(ChannelPlatform::getOnlyPlatName(), "360");
}

}  // namespace
