// The HTTP helper against the devserver on loopback, frame by frame on the
// virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "global/ApplicationInfoDesc.h"
#include "global/ChannelPlatform.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "net/Communication.h"
#include "net/HttpRequest.h"
#include "runtime/DeviceInfo.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/support/TempDataDir.h"

namespace {

using devserver::Fault;
using devserver::Route;
using global::KWBaseData;
using net::HttpRequest;

// Runs the helper against a real server on loopback while time moves only when a test advances the
// runtime. Limits in milliseconds are thus counted in frames, and the network gets short real
// waits between them.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file has to exist before the application information is read. Its version 1.0.3
        // reaches the server as appvid 1000003.
        std::ofstream(data.path / "assets" / "application.xml")
            << "<application><id>app</id><versionNumber>1.0.3</versionNumber></application>";
        rt::DeviceInfo::reset();
        global::ApplicationInfoDesc::reset();
        KWBaseData::reset();
        global::ChannelPlatform::reset();
        lightmvc::Context::reset();
        // The sink writes into this fixture, so TearDown() must remove it before the log vector is
        // gone.
        lightmvc::Logger::setSink([this](const lightmvc::LogEntry& e) { log.push_back(e.text); });
        net::Communication::reset();
        runtime = std::make_unique<rt::Runtime>();
        HttpRequest::reset();
        ASSERT_TRUE(server.start());
        // The address can be asked for once the server has started.
        url = server.unionAccountUrl();
        server.unionAccount().set("echo", [](const devserver::Params&) {
            return devserver::Json{{"ok", 1}};
        });
    }
    void TearDown() override {
        // The helper is reset first, while the runtime that drives its watchdog still exists.
        HttpRequest::reset();
        server.stop();
        runtime.reset();
        lightmvc::Logger::setSink(nullptr);
        lightmvc::Context::reset();
        net::Communication::reset();
        KWBaseData::reset();
        global::ApplicationInfoDesc::reset();
        rt::DeviceInfo::reset();
    }

    // Frames of `stepMs` until `done`, with a short wait for the network
    // between them; false after `maxFrames`.
    bool framesUntil(const std::function<bool()>& done, double stepMs = 33, int maxFrames = 3000) {
        // The condition is tested before the first frame, so a state already reached costs no
        // time. The defaults allow 3000 frames of 33 ms, about 99 s on the virtual clock.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime->advance(stepMs);
            runtime->frame();
            if (!done()) rt::HttpService::instance().waitForActivity(5);
        }
        return done();
    }

    // Sends through `send` and returns every text its handler received once
    // the first has come.
    std::vector<std::string> replies;
    HttpRequest::Handler collect() {
        return [this](const std::string& body) { replies.push_back(body); };
    }
    // Needs an emptied reply list: with an old entry still in it, this returns that entry at once
    // and runs no frame.
    std::string waitReply() {
        EXPECT_TRUE(framesUntil([&] { return !replies.empty(); }));
        return replies.empty() ? std::string() : replies.front();
    }

    // Declared first, so the folder is there before the other members and is removed after them.
    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    devserver::DevServer server;
    std::string url;
    std::vector<std::string> log;
};

TEST_F(HttpRequestTest, CommonFieldsFollowTheCallersAndAbsentOnesAreDropped) {
    HttpRequest::getInstance().getRequest(url, HttpRequest::Fields{{"op", std::string("echo")}}, collect());
    EXPECT_EQ(waitReply(), R"({"ok":1})");
    // No session value is set yet, so aid, athor, sid and userid are missing from the request
    // instead of being sent blank.
    auto first = server.requests(Route::UnionAccount).at(0);
    EXPECT_EQ(first.method, "GET");
    EXPECT_EQ(first.params,
              (devserver::Params{{"op", "echo"}, {"appvid", "1000003"}, {"loginPlat", "360"}, {"os", "2"}}));

    KWBaseData::author = "k1";
    KWBaseData::accountId = "a1";
    KWBaseData::serverId = "7";
    KWBaseData::userId = "u1";
    replies.clear();
    // The caller's own aid "mine" loses to the session's "a1", because the common fields are set
    // after the caller's. The field x has no value and is left out.
    HttpRequest::getInstance().realyPostRequest(
        url,
        HttpRequest::Fields{{"op", std::string("echo")}, {"aid", std::string("mine")}, {"x", std::nullopt}},
        collect());
    waitReply();
    auto second = server.requests(Route::UnionAccount).at(1);
    EXPECT_EQ(second.method, "POST");
    EXPECT_EQ(second.params, (devserver::Params{{"op", "echo"},
                                                {"aid", "a1"},
                                                {"athor", "k1"},
                                                {"sid", "7"},
                                                {"userid", "u1"},
                                                {"appvid", "1000003"},
                                                {"loginPlat", "360"},
                                                {"os", "2"}}));
}

TEST_F(HttpRequestTest, PostRequestIsAGetAndReadyArgumentsGoAsTheyStand) {
    // In spite of its name, postRequest() sends a GET; realyPostRequest() is the one that posts.
    HttpRequest::getInstance().postRequest(url, HttpRequest::Fields{{"op", std::string("echo")}}, collect());
    waitReply();
    EXPECT_EQ(server.requests(Route::UnionAccount).at(0).method, "GET");

    replies.clear();
    // Arguments given as a finished string or as UrlVariables bypass the common fields, so appvid,
    // loginPlat and os are absent from these two requests.
    HttpRequest::getInstance().getRequest(url, std::string("op=echo&x=1"), collect());
    waitReply();
    EXPECT_EQ(server.requests(Route::UnionAccount).at(1).params,
              (devserver::Params{{"op", "echo"}, {"x", "1"}}));

    replies.clear();
    HttpRequest::getInstance().realyPostRequest(url, rt::UrlVariables{{"op", "echo"}}, collect());
    waitReply();
    EXPECT_EQ(server.requests(Route::UnionAccount).at(2).params, (devserver::Params{{"op", "echo"}}));
}

TEST_F(HttpRequestTest, EachTransportFailureGivesItsTextOnce) {
    struct Case {
        Fault fault;
        std::string text;
    };
    // The drop comes first, on a fresh connection: on a kept-alive one the
    // HTTP client sends the request again by itself.
    const std::vector<Case> cases = {
        {Fault::dropped(), R"({"code":"101","desc":"IOError"})"},
        {Fault::withStatus(500), R"({"code":"102","desc":500})"},
        {Fault::withStatus(404), R"({"code":"102","desc":404})"},
        {Fault::answered("<html>no json</html>"), "<html>no json</html>"},
    };
    for (const Case& c : cases) {
        replies.clear();
        server.scriptFault(Route::UnionAccount, c.fault);
        // The last argument makes this a masked request, which raises webTick until it ends. The
        // false before the data format means no second attempt after a time-out.
        HttpRequest::getInstance().getRequest(url, HttpRequest::Fields{{"op", std::string("echo")}},
                                              collect(), 60000, false, HttpRequest::DataFormat::Text, true);
        // A body that is no JSON is not a transport failure: the handler gets it unchanged and has
        // to cope with it.
        EXPECT_EQ(waitReply(), c.text);
        EXPECT_EQ(net::Communication::webTick, 0) << c.text;
        // Whatever the loader reports after the first ending is ignored.
        framesUntil([] { return false; }, 33, 20);
        // Twenty more frames have run since the first ending, enough for a late status or error
        // event to show up as a second entry.
        EXPECT_EQ(replies.size(), 1u) << c.text;
        server.clearFaults();
    }
    EXPECT_EQ(HttpRequest::getInstance().pendingCount(), 0u);
}

TEST_F(HttpRequestTest, TimeOutComesAtTheFirstWatchdogTickAfterItAndLowersTheBusyCount) {
    // Both answers are held back for a minute, so the 30 s limit of the first request runs out
    // before anything arrives.
    server.scriptFault(Route::UnionAccount, Fault::delayed(std::chrono::minutes(1)), 2);
    HttpRequest& http = HttpRequest::getInstance();
    const std::int64_t sent = rt::getTimer();
    http.getRequest(url, HttpRequest::Fields{{"op", std::string("echo")}}, collect(), 30000, false,
                    HttpRequest::DataFormat::Text, true);
    http.getRequest(url, HttpRequest::Fields{{"op", std::string("echo")}}, collect(), 60000, false,
                    HttpRequest::DataFormat::Text, true);
    EXPECT_EQ(net::Communication::webTick, 2);
    ASSERT_TRUE(framesUntil([&] { return !replies.empty(); }, 100, 400));
    const std::int64_t at = rt::getTimer() - sent;
    // The limit must be passed, not just reached. The upper bound leaves 1000 ms for the next
    // watchdog tick and one frame of 100 ms.
    EXPECT_GT(at, 30000);
    EXPECT_LE(at, 31100);
    EXPECT_EQ(replies, std::vector<std::string>{R"({"code":"103","desc":"time out"})"});
    // The other masked request still holds the busy mark.
    EXPECT_EQ(net::Communication::webTick, 1);
    // These 400 frames cover another 40 s, from about 31 s to 71 s, and so include the second
    // request's limit of 60 s.
    ASSERT_TRUE(framesUntil([&] { return replies.size() == 2; }, 100, 400));
    EXPECT_EQ(net::Communication::webTick, 0);
    EXPECT_TRUE(http.watchdog().running()) << "the one watchdog runs for the life of the helper";
}

TEST_F(HttpRequestTest, AnAddressThatCannotBeSentFailsLaterAsAnIoError) {
    // The request is masked, so it counts as busy although nothing can be sent, and the later
    // failure has to take that count back. Callers may rely on the handler not running before
    // getRequest() has returned.
    HttpRequest::getInstance().getRequest("", HttpRequest::Fields{}, collect(), 60000, false,
                                          HttpRequest::DataFormat::Text, true);
    EXPECT_TRUE(replies.empty()) << "never from inside the call";
    EXPECT_EQ(waitReply(), HttpRequest::IO_ERROR_TEXT);
    EXPECT_EQ(net::Communication::webTick, 0);
}

TEST_F(HttpRequestTest, ReloadSendsOnceMoreAtTheFirstExpiryAndFailsAtTheSecond) {
    // Two delays are scripted, one for the first attempt and one for the repeat; otherwise the
    // repeat would be answered.
    server.scriptFault(Route::UnionAccount, Fault::delayed(std::chrono::minutes(1)), 2);
    HttpRequest::getInstance().getRequest(url, HttpRequest::Fields{{"op", std::string("echo")}}, collect(),
                                          3000, true);
    // The first expiry after 3000 ms sends the request again and tells the handler nothing. The
    // repeat has its own 3000 ms, and its expiry is what the handler hears of.
    ASSERT_TRUE(framesUntil([&] { return server.requestCount(Route::UnionAccount) == 2; }, 100, 100));
    EXPECT_TRUE(replies.empty());
    ASSERT_TRUE(framesUntil([&] { return !replies.empty(); }, 100, 100));
    EXPECT_EQ(replies, std::vector<std::string>{HttpRequest::TIME_OUT_TEXT});
    EXPECT_EQ(server.requestCount(Route::UnionAccount), 2u);
}

TEST_F(HttpRequestTest, OnlyRequestsThatSaySoRenewTheAuthKey) {
    // One scripted answer is used up per request, in this order, so the four calls of send() below
    // meet them one by one.
    server.scriptReplies(Route::UnionAccount, "echo",
                         {{{"ak", "from-version-check"}}, {{"ak", ""}}, {{"ak", 0}}, {{"ak", "new-key"}}});
    KWBaseData::author = "old";
    std::optional<std::string> seenInHandler;
    const auto send = [&](HttpRequest::Author author) {
        replies.clear();
        HttpRequest::getInstance().getRequest(
            url, HttpRequest::Fields{{"op", std::string("echo")}},
            [&](const std::string& body) {
                // The key is noted inside the handler, since a look after waitReply() could not
                // tell whether it was renewed before or after the handler ran.
                seenInHandler = KWBaseData::author;
                replies.push_back(body);
            },
            60000, false, HttpRequest::DataFormat::Text, false, author);
        waitReply();
    };
    // The answer holds a key of text type, yet with Keep it is not taken over. The next two
    // answers leave the key alone even with Renew.
    send(HttpRequest::Author::Keep);
    EXPECT_EQ(KWBaseData::author, "old");
    send(HttpRequest::Author::Renew);
    EXPECT_EQ(KWBaseData::author, "old");
    send(HttpRequest::Author::Renew);
    EXPECT_EQ(KWBaseData::author, "old");
    send(HttpRequest::Author::Renew);
    EXPECT_EQ(KWBaseData::author, "new-key");
    EXPECT_EQ(seenInHandler, "new-key") << "renewed before the handler runs";
}

TEST_F(HttpRequestTest, LogLinesMaskTheAuthKeyAndTokens) {
    KWBaseData::author = "secret-key";
    // Three ways into the log are covered: the token stands in the address itself, the password in
    // the caller's fields, and the auth key among the common fields.
    HttpRequest::getInstance().getRequest(
        url + "?token=tok-1",
        HttpRequest::Fields{{"op", std::string("echo")}, {"password", std::string("pw-1")}}, collect());
    waitReply();
    // Without this check an empty log would pass the search below.
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log)
        for (const char* secret : {"secret-key", "tok-1", "pw-1"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(HttpRequestTest, AHandlerMaySendTheNextRequest) {
    int calls = 0;
    // The function captures itself by reference and must therefore outlive the requests, which is
    // why the test waits for the last call before it returns.
    std::function<void(const std::string&)> again = [&](const std::string&) {
        if (++calls < 3)
            HttpRequest::getInstance().getRequest(url, HttpRequest::Fields{{"op", std::string("echo")}},
                                                  again);
    };
    // The first request ends with status 500 and the second with an answer, so the next request is
    // sent once from the failure path and once from the success path. The third call sends
    // nothing, which makes three requests in all.
    server.scriptFault(Route::UnionAccount, Fault::withStatus(500));
    HttpRequest::getInstance().getRequest(url, HttpRequest::Fields{{"op", std::string("echo")}}, again);
    ASSERT_TRUE(framesUntil([&] { return calls == 3; }));
    EXPECT_EQ(server.requestCount(Route::UnionAccount), 3u);
}

}  // namespace
