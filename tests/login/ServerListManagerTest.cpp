// The server list, downloaded from the devserver's CDN on loopback.
#include "login/ServerListManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/FaultAnswers.h"
#include "global/KWBaseData.h"
#include "global/ServerData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "net/KWCacheLoadConst.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/support/TempDataDir.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using devserver::Fault;
using devserver::Route;
using global::ServerData;
using global::UrlConfig;
using login::ServerListManager;

// Builds a table with ids from 1 to count. The default 0 matches no id and so hides none. A hidden
// row keeps its iOS flag at 1, so only the Android flag can be what removes it.
std::string serverRows(int count, int hiddenOnAndroid = 0) {
    std::string xml = "<root>";
    for (int id = 1; id <= count; ++id)
        xml += "<node id=\"" + std::to_string(id) + "\" name=\"z" + std::to_string(id) +
               "\" serverUrl=\"http://w/" + std::to_string(id) +
               "\" show_flag_ios=\"1\" show_flag_android=\"" + (id == hiddenOnAndroid ? "0" : "1") + "\"/>";
    return xml + "</root>";
}

// Runs the real loader against a local server, with the list's address, version and last open zone
// taken from that server. Each test can then change the version, the limit or the answers.
class ServerListManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        xmldata::XMLDataManager::reset();
        net::KWCacheLoadConst::reset();
        UrlConfig::reset();
        ServerListManager::reset();
        lightmvc::Context::reset();
        runtime = std::make_unique<rt::Runtime>();
        // The server has to be running before its address and version are read; the assertion ends
        // the set-up if it does not start.
        ASSERT_TRUE(server.start());
        UrlConfig::serverListZip = server.serverListUrl();
        UrlConfig::serverListVersion = server.serverListVersion();
        UrlConfig::maxServerId = std::to_string(devserver::DevServer::kLastOpenZone);
    }
    void TearDown() override {
        // The manager, with any loader it still keeps, goes before the server and the runtime that
        // a load depends on.
        ServerListManager::reset();
        server.stop();
        runtime.reset();
        net::KWCacheLoadConst::reset();
        xmldata::XMLDataManager::reset();
        UrlConfig::reset();
        global::KWBaseData::reset();
        lightmvc::Context::reset();
    }

    bool framesUntil(const std::function<bool()>& done) {
        // The bound turns a callback that never comes into a failed check instead of an endless
        // loop. Between frames it waits for network activity, and the condition is asked again at
        // the end because the last frame may have met it.
        for (int i = 0; i < 3000 && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(5);
        }
        return done();
    }

    // Loads and waits for one of the callbacks: "ok" or "fail".
    std::string load() {
        std::string outcome;
        // The outcomes are appended and not assigned, so a second callback would show as "okok" or
        // "okfail" instead of hiding behind the first.
        ServerListManager::getInstance().loadServerList([&] { outcome += "ok"; }, [&] { outcome += "fail"; });
        EXPECT_TRUE(framesUntil([&] { return !outcome.empty(); }));
        runtime->runFrames(2);  // nothing more arrives
        return outcome;
    }

    static std::vector<int> zones(const std::vector<ServerData>& list) {
        std::vector<int> ids;
        for (const ServerData& s : list) ids.push_back(s.zoneId);
        return ids;
    }

    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    devserver::DevServer server;
};

TEST_F(ServerListManagerTest, ListIsNewestFirstWithinTheOpenIdAndTheAndroidFlag) {
    // The table is parsed directly, without a download. Of 14 rows the limit of 12 drops 13 and 14
    // and the flag drops 5, which leaves 11.
    xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(serverRows(14, 5)), "serverlist");
    UrlConfig::maxServerId = "12";
    ServerListManager& list = ServerListManager::getInstance();
    EXPECT_FALSE(list.serverDic());
    // A lookup by id does not build the list; it finds zones only after serverDataList has been
    // called, so the order of these calls matters.
    EXPECT_EQ(list.getServerDataById(3), std::nullopt) << "nothing before the list is read";
    const auto& shown = list.serverDataList();
    EXPECT_EQ(zones(shown), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 4, 3, 2, 1}));
    // The status depends on the place in the list: the newest zone is marked Xinkai, the oldest
    // Baoman.
    EXPECT_EQ(shown.front().zoneStatus, ServerData::Status_Xinkai);
    EXPECT_EQ(shown.back().zoneStatus, ServerData::Status_Baoman);
    EXPECT_EQ(list.getServerDataById(5), std::nullopt);  // hidden on Android, and so on iOS
    EXPECT_EQ(list.getServerDataById(13), std::nullopt);
    EXPECT_EQ(list.getServerDataById(4)->serverUrl, "http://w/4");

    // The list already built would be returned again, so the manager is reset before the flag is
    // tried.
    ServerListManager::reset();
    ServerListManager::ignoreServerControl = true;
    // The flag lifts only the hiding: zone 5 is back, but 13 and 14 stay out because the limit of
    // 12 still holds.
    EXPECT_EQ(ServerListManager::getInstance().serverDataList().size(), 12u);
}

TEST_F(ServerListManagerTest, DownloadedListNamesTheRunningServersWebAddressRoutes) {
    EXPECT_EQ(load(), "ok");
    ServerListManager& list = ServerListManager::getInstance();
    EXPECT_EQ(zones(list.serverDataList()), (std::vector<int>{7, 6, 5, 4, 2, 1}));  // 3 hidden, 8 not open
    for (const ServerData& s : list.serverDataList()) EXPECT_EQ(s.serverUrl, server.webAddressUrl(s.zoneId));
    UrlConfig::serverListVersion = server.serverListVersion();
    // The request address follows the chosen zone, so zone 4 must lead to the address the list
    // gave for it.
    global::KWBaseData::serverId = "4";
    EXPECT_EQ(UrlConfig::WebAddressRequestUrl(), server.webAddressUrl(4));
    EXPECT_EQ(list.loader(), nullptr) << "a success releases the loader";

    // The second load is read from the device.
    const std::size_t downloads = server.requestCount(Route::Cdn);
    EXPECT_EQ(load(), "ok");
    EXPECT_EQ(server.requestCount(Route::Cdn), downloads);
}

TEST_F(ServerListManagerTest, NetworkFailureCallsTheFailureOnceAndTheRetryReusesTheLoader) {
    // Three answers in a row fail, yet the load reports a single failure. The later load succeeds
    // once they are used up.
    server.scriptFault(Route::Cdn, Fault::withStatus(500), 3);
    EXPECT_EQ(load(), "fail");
    // A failure keeps the loader, unlike a success, so the pointer can be compared with the one
    // used by the retry.
    const net::KWLoader* loader = ServerListManager::getInstance().loader();
    ASSERT_NE(loader, nullptr);
    std::string outcome;
    // Called directly and not through load(), because the loader has to be examined while the
    // retry is still running; a success would have released it.
    ServerListManager::getInstance().loadServerList([&] { outcome = "ok"; }, [&] { outcome = "fail"; });
    EXPECT_EQ(ServerListManager::getInstance().loader(), loader);
    ASSERT_TRUE(framesUntil([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, "ok");
    EXPECT_FALSE(ServerListManager::getInstance().serverDataList().empty());
}

TEST_F(ServerListManagerTest, ABrokenArchiveOrTableCallsTheFailureAndIsNotKept) {
    // The two bodies break at different steps: the first cannot be opened as an archive, the
    // second opens but holds a table cut off in the middle of a node.
    for (const std::string& body :
         {std::string("this is no zip"), devserver::storedArchive({{"serverlist.xml", "<root><node id="}})}) {
        server.scriptFault(Route::Cdn, Fault::answered(body));
        EXPECT_EQ(load(), "fail");
        // A broken file kept on the device would be read again by the next load, which would then
        // fail without asking the server.
        EXPECT_FALSE(
            net::KWCacheLoadConst::hasCacheFile(*UrlConfig::serverListZip, *UrlConfig::serverListVersion));
    }
    EXPECT_EQ(load(), "ok");
}

TEST_F(ServerListManagerTest, EachSuccessfulLoadRebuildsTheList) {
    EXPECT_EQ(load(), "ok");
    EXPECT_EQ(ServerListManager::getInstance().serverDataList().front().zoneId, 7);
    // An account switch later in the process: a newer list under a new version.
    xmldata::XMLDataManager::reset();
    // Files on the device are kept by address and version. Under the old version the earlier
    // archive would be read and the scripted answer not requested.
    UrlConfig::serverListVersion = "newer";
    // The limit rises with the list; at its former value zones 8 and 9 would be left out.
    UrlConfig::maxServerId = "9";
    server.scriptFault(Route::Cdn,
                       Fault::answered(devserver::storedArchive({{"serverlist.xml", serverRows(9)}})));
    EXPECT_EQ(load(), "ok");
    // Zone 3, hidden in the first list, appears now because the new table hides none, so nothing
    // of the old list is carried over.
    EXPECT_EQ(zones(ServerListManager::getInstance().serverDataList()),
              (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

}  // namespace
