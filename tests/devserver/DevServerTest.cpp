/*
 * Runs a DevServer on the loopback address and checks its answers through an HTTP client. The
 * fixture lays out a download root with a secret file beside it, starts the server and points a
 * client at the port it took; tests then send raw paths and compare status, headers and exact
 * bytes. Handlers run while the test waits for its reply, so what they record is shared under a
 * mutex. Tests that need other options or several servers build their own DevServer. Scripted
 * faults are used up request by request, so the order of calls within a test matters.
 */
#include "devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "proto/Codec.h"

namespace {

namespace fs = std::filesystem;
using devserver::BinaryReply;
using devserver::DevServer;
using devserver::DevServerOptions;
using devserver::Fault;
using devserver::Json;
using devserver::Params;
using devserver::Route;
using namespace std::chrono_literals;

// The length is given because the fifth byte is zero: built from the bare literal, the string
// would end after four bytes. Six leading bytes and the 14 of the text make 20.
const std::string kArchive("PK\x03\x04\x00\xff archive bytes", 20);
const std::string kSecret = "secret outside the root";

// Owns a fresh folder for one test and deletes it with everything in it on destruction. mkdtemp
// fills in the X's of the pattern in place, which is why it gets a mutable string.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "devserver-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing, which would end the
        // process from inside a destructor. The link that SetUp makes back to this folder is
        // removed as a link and not followed.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Missing parent folders are created first, and existing ones are no error. The stream is a
// temporary, so the file is flushed and closed before the function returns and the server can read
// it at once.
void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class DevServerTest : public ::testing::Test {
protected:
    // The fatal assertion on start() makes gtest skip the test body when the server does not come
    // up, so tests may use server_ and client_ without checking them. The port is read only after
    // start().
    void SetUp() override {
        const fs::path root = temp_.path() / "cdn";
        writeFile(root / "xml.zip", kArchive);
        writeFile(root / "img" / "icon_1.png", "png");
        writeFile(root / "img" / "icon 1+#.png", "spaced");
        writeFile(temp_.path() / "secret.txt", kSecret);
        // The link lies inside the root but leads to the folder above it, so
        // /cdn/outside/secret.txt contains no dot segments and still names the secret. Only
        // resolving the link shows that the file is elsewhere.
        fs::create_directory_symlink(temp_.path(), root / "outside");

        DevServerOptions options;
        options.cdnRoot = root;
        options.appVersion = "1.0.9";
        options.appUrl = "http://dev.invalid/app";
        server_ = std::make_unique<DevServer>(options);
        ASSERT_TRUE(server_->start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        // Paths go out as the tests spell them. With the client's own encoding on, a test could
        // not be sure which bytes of a target the server receives.
        client_->set_url_encode(false);
        // Bounds the wait for an answer, so that a server that hangs gives a failed result and not
        // a stuck test run.
        client_->set_read_timeout(5s);
    }

    // Turns one of the server's absolute URLs into a request target by cutting off the base. The
    // URL must begin with baseUrl(); this is not checked, and a URL shorter than the base makes
    // substr throw.
    std::string pathOf(const std::string& url) const { return url.substr(server_->baseUrl().size()); }

    // Members are destroyed in reverse order: the client goes first, then the server, and the
    // folder last. Keep temp_ on top, or the files would vanish while the server can still be
    // asked for them.
    TempFolder temp_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(DevServerTest, CdnServesFilesOfItsRoot) {
    const auto archive = client_->Get(pathOf(server_->cdnUrl("xml.zip", "7")));
    // A result is false when no response arrived at all, and reading through it would then be
    // invalid, hence the fatal check before the fields are looked at.
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->status, 200);
    EXPECT_EQ(archive->body, kArchive);
    EXPECT_EQ(archive->get_header_value("Content-Type"), "application/zip");

    // A name with folders and characters that need escaping round-trips through cdnUrl().
    const auto spaced = client_->Get(pathOf(server_->cdnUrl("img/icon 1+#.png", "1 2")));
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->status, 200);
    EXPECT_EQ(spaced->body, "spaced");

    const auto image = client_->Get("/cdn/img/icon_1.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status, 200);
    EXPECT_EQ(image->body, "png");

    // A folder is answered like a name that does not exist: no listing and no redirect.
    for (const char* target : {"/cdn/missing.zip", "/cdn/img"}) {
        const auto missing = client_->Get(target);
        ASSERT_TRUE(missing) << target;
        EXPECT_EQ(missing->status, 404) << target;
    }
}

// The targets try plain and percent-encoded dot segments in both letter cases, forward and
// backward slashes, absolute paths, a zero byte before an innocent ending, and the link. The
// expected 400 sets a refused name apart from the 404 of a name that is merely missing.
TEST_F(DevServerTest, CdnRefusesNamesThatLeaveItsRoot) {
    for (const char* target : {
             "/cdn/../secret.txt",
             "/cdn/img/../../secret.txt",
             "/cdn/%2e%2e/secret.txt",
             "/cdn/%2E%2E%2Fsecret.txt",
             "/cdn/..%2fsecret.txt",
             "/cdn/img%5c..%5c..%5csecret.txt",
             "/cdn/img\\..\\..\\secret.txt",
             "/cdn//etc/passwd",
             "/cdn/%2Fetc%2Fpasswd",
             "/cdn/xml.zip%00.png",
             "/cdn/outside/secret.txt",
         }) {
        const auto refused = client_->Get(target);
        ASSERT_TRUE(refused) << target;
        EXPECT_EQ(refused->status, 400) << target;
        EXPECT_EQ(refused->body.find(kSecret), std::string::npos) << target;
    }
}

// Two op tables are in play: /zone/AccountServer is answered from account(), /pre/AccountServer
// from the union server's table. An op set on the one is not found through the other.
TEST_F(DevServerTest, OpsAreDispatchedByEachAccountServer) {
    std::mutex mutex;
    Params seen;
    // The lambda refers to locals of this test, so no registeruser request may come in after the
    // body ends. It echoes the name so that the reply shows how the server decoded it.
    server_->account().set("registeruser", [&](const Params& params) {
        const std::lock_guard lock(mutex);
        seen = params;
        return Json{{"result", 1}, {"un", params.at("un")}};
    });

    const auto version = client_->Get("/pre/AccountServer?op=newcheckapp&appVs=1.0.5&platname=dev");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);
    // Compared as text, which also pins the order of the keys: appversion comes before appurl,
    // where an object sorted by key would have them the other way round.
    EXPECT_EQ(version->body, R"({"appversion":"1.0.9","appurl":"http://dev.invalid/app","forceUpdate":0})");

    const auto enter =
        client_->Post("/zone/AccountServer", "op=newenter&aid=7&sid=2", "application/x-www-form-urlencoded");
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->status, 200);
    EXPECT_EQ(Json::parse(enter->body), server_->options().newenterReply);

    // The same op by query and by form, with a name that arrives percent-encoded.
    const auto byQuery = client_->Get("/zone/AccountServer?op=registeruser&aid=7&un=%E5%B0%8F%2B1");
    const auto byForm = client_->Post("/zone/AccountServer", "op=registeruser&aid=7&un=%E5%B0%8F%2B1",
                                      "application/x-www-form-urlencoded");
    // The loop goes over pointers because an httplib result owns its response and cannot be copied
    // into a list.
    for (const auto* reply : {&byQuery, &byForm}) {
        ASSERT_TRUE(*reply);
        EXPECT_EQ((*reply)->status, 200);
        EXPECT_EQ((*reply)->body, "{\"result\":1,\"un\":\"\xE5\xB0\x8F+1\"}");
    }
    {
        // The form request came last, so these are its parameters; the query's were overwritten.
        // They include op itself, and %2B has become a plus sign, not a space.
        const std::lock_guard lock(mutex);
        EXPECT_EQ(seen, (Params{{"op", "registeruser"}, {"aid", "7"}, {"un", "\xE5\xB0\x8F+1"}}));
    }

    // The return type is spelled out because the body only throws, and the lambda would otherwise
    // be deduced to return void. The message of the exception is expected back as the error of a
    // 500 reply.
    server_->account().set("inituser", [](const Params&) -> Json { throw std::runtime_error("no card"); });
    struct Case {
        const char* target;
        int status;
        Json reply;
    };
    for (const Case& c : {
             // The tables are apart: the account server's op is unknown to the union server.
             Case{"/pre/AccountServer?op=newenter", 400, {{"error", "unknown op"}, {"op", "newenter"}}},
             Case{"/zone/AccountServer?aid=7", 400, {{"error", "missing op"}}},
             // A reply echoing bytes that are not UTF-8 is still written.
             Case{"/zone/AccountServer?op=%FF", 400, {{"error", "unknown op"}, {"op", "\xEF\xBF\xBD"}}},
             Case{"/zone/AccountServer?op=inituser", 500, {{"error", "no card"}, {"op", "inituser"}}},
         }) {
        const auto reply = client_->Get(c.target);
        ASSERT_TRUE(reply) << c.target;
        EXPECT_EQ(reply->status, c.status) << c.target;
        // The expected object is dumped and compared as text. For the lone FF byte it already
        // holds the replacement character, so dumping it here works.
        EXPECT_EQ(reply->body, c.reply.dump()) << c.target;
    }
}

TEST_F(DevServerTest, GameBodyReachesTheHandlerAndItsBytesComeBack) {
    // Until a game handler is set, the route answers 404 with nothing in the body. Later tests
    // count on this 404 to see that a scripted fault is used up.
    const auto unanswered = client_->Post("/zone/GameServer", "x", "application/octet-stream");
    ASSERT_TRUE(unanswered);
    EXPECT_EQ(unanswered->status, 404);
    EXPECT_TRUE(unanswered->body.empty());

    // The literal spells out 8 bytes; the length of 9 takes in its terminating zero as well, so
    // the request has a zero byte in the middle and one at the end. The answer's 8 bytes do not
    // include its terminator.
    const std::string request("\x0a\x03req\x00\xff\x80", 9);
    const std::string answer("\x00\x01reply\xfe", 8);
    std::mutex mutex;
    std::string received;
    server_->setGameHandler([&](const std::string& body) {
        const std::lock_guard lock(mutex);
        received = body;
        return BinaryReply{200, answer};
    });

    const auto reply = client_->Post("/zone/GameServer", request, "application/octet-stream");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, answer);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(received, request);
}

TEST_F(DevServerTest, TheClientsClockOfAGameRequestReachesTheHandler) {
    std::mutex mutex;
    std::vector<std::optional<std::uint64_t>> clocks;
    // A handler with a second parameter also gets the clock sent in the request's header, or
    // nullopt. The one-parameter form used elsewhere goes through the same setter.
    server_->setGameHandler([&](const std::string&, std::optional<std::uint64_t> clock) {
        const std::lock_guard lock(mutex);
        clocks.push_back(clock);
        return BinaryReply{200, ""};
    });
    // A whole number of milliseconds is a clock; anything else, or none, is not.
    for (const char* value : {"123456", "", "12a", "-5", "99999999999999999999999"}) {
        httplib::Headers headers;
        // The empty value stands for a request that has no such header, so nothing is added for
        // it.
        if (*value != '\0') headers.emplace(std::string(devserver::DevServer::kClientClockHeader), value);
        ASSERT_TRUE(client_->Post("/zone/GameServer", headers, "x", "application/octet-stream"));
    }
    const std::lock_guard lock(mutex);
    // The order is that of the loop, since each Post waits for its reply before the next is sent.
    // 12a shows that a leading number is not enough, -5 must not wrap to a huge value, and the row
    // of nines is beyond 64 bits.
    EXPECT_EQ(clocks, (std::vector<std::optional<std::uint64_t>>{123456, std::nullopt, std::nullopt,
                                                                 std::nullopt, std::nullopt}));
}

TEST_F(DevServerTest, ScriptedFaultsHitOnlyTheirRouteAndRequests) {
    // A count of 2 covers the next two game requests. The third gets the usual 404 of a server
    // with no game handler, and the CDN request in between neither meets the fault nor uses it up.
    server_->scriptFault(Route::Game, Fault::withStatus(500), 2);
    const auto cdn = client_->Get("/cdn/xml.zip");
    ASSERT_TRUE(cdn);
    EXPECT_EQ(cdn->status, 200);
    for (int status : {500, 500, 404}) {
        const auto game = client_->Post("/zone/GameServer", "x", "application/octet-stream");
        ASSERT_TRUE(game);
        EXPECT_EQ(game->status, status);
    }

    // Without a count the fault hits a single request, as the next download shows. A dropped
    // connection gives the client a read error and no status.
    server_->scriptFault(Route::Cdn, Fault::dropped());
    const auto dropped = client_->Get("/cdn/xml.zip");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(dropped.error(), httplib::Error::Read);
    const auto after = client_->Get("/cdn/xml.zip");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->body, kArchive);

    server_->scriptFault(Route::Account, Fault::dropped());
    server_->clearFaults();
    const auto cleared = client_->Get("/zone/AccountServer?op=newenter");
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->status, 200);

    // Requests that met a fault count too. The CDN's three are the first download, the dropped one
    // and the one after it; the game's three are two faults and the 404.
    EXPECT_EQ(server_->requestCount(Route::Cdn), 3u);
    EXPECT_EQ(server_->requestCount(Route::Game), 3u);
    EXPECT_EQ(server_->requestCount(Route::Account), 1u);
    EXPECT_EQ(server_->requestCount(Route::UnionAccount), 0u);
}

// Works with a real GameServer behind the route, because a grown reply has to decode as a game
// message, not just have the right size.
TEST_F(DevServerTest, FaultsThatChangeTheAnswer) {
    const devserver::GameServer game;
    server_->setGameHandler(game.handler());
    msg::VossaC2SProto init;
    init.req = "GetUserInitHandler";
    const proto::Bytes initBytes = proto::encode(init);
    const std::string initBody(initBytes.begin(), initBytes.end());

    server_->scriptFault(Route::Game, Fault::big(300000));
    const auto big = client_->Post("/zone/GameServer", initBody, "application/octet-stream");
    ASSERT_TRUE(big);
    // The size asked for is an upper limit that the reply comes close to: from 299937 to 300000
    // bytes. Whole cards are added, so it need not be hit exactly.
    EXPECT_LE(big->body.size(), 300000u);
    EXPECT_GT(big->body.size(), 300000u - 64);
    const auto reply = proto::decode<msg::VossaS2CProto>(proto::asBytes(big->body));
    EXPECT_EQ(reply.rce, "GetUserInitHandler");
    ASSERT_TRUE(reply.cards);
    EXPECT_GT(reply.cards->size(), 10000u) << "grown with cards";

    // The two names share a beginning, and the longer one is scripted first. The request for
    // xml.zip must pass over it and take the second fault, so a name is matched whole and a
    // waiting fault does not block those behind it.
    server_->scriptFault(Route::Cdn, Fault::big(5000).forName("xml.zip.version"));
    server_->scriptFault(Route::Cdn, Fault::rowBomb(1000).forName("xml.zip"));
    const auto untouched = client_->Get("/cdn/img/icon_1.png");
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->body, "png") << "the faults wait for their files";
    const auto bomb = client_->Get("/cdn/xml.zip");
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->body.rfind("PK\x03\x04", 0), 0u);
    // The row is found as plain text among the archive's bytes, which works only while the entry
    // is stored uncompressed.
    EXPECT_NE(bomb->body.find("<node id=\"999\"/>"), std::string::npos);
    EXPECT_EQ(bomb->get_header_value("Content-Type"), "application/zip");
    const auto version = client_->Get("/cdn/xml.zip.version");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->body, std::string(5000, 'x'));

    server_->scriptFault(Route::Cdn, Fault::redirected("http://other.invalid/xml.zip"));
    const auto moved = client_->Get("/cdn/xml.zip");
    ASSERT_TRUE(moved);
    // The client does not follow redirects unless told to, so the 307 itself is seen and the other
    // host is not contacted.
    EXPECT_EQ(moved->status, 307);
    EXPECT_EQ(moved->get_header_value("Location"), "http://other.invalid/xml.zip");

    server_->scriptFault(Route::Game, Fault::answered("not a reply"));
    const auto answered = client_->Post("/zone/GameServer", initBody, "application/octet-stream");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    EXPECT_EQ(answered->body, "not a reply");

    // The archive has 20 bytes, so at 1 ms each the download stays far below the fixture's read
    // timeout of 5 s.
    server_->scriptFault(Route::Cdn, Fault::trickled(1ms));
    const auto trickled = client_->Get("/cdn/xml.zip");
    ASSERT_TRUE(trickled);
    EXPECT_EQ(trickled->body, kArchive) << "all of it, a byte at a time";
    EXPECT_EQ(trickled->get_header_value("Content-Type"), "application/zip");
}

TEST(DevServerControl, FaultsArriveOverHttpWhenAllowed) {
    DevServerOptions options;
    options.faultControl = true;
    DevServer server(options);
    ASSERT_TRUE(server.start());
    httplib::Client client("127.0.0.1", server.port());
    // The body mixes line endings, a blank line and spaces around an entry; the count of 2 in the
    // reply shows that only real entries are scripted.
    const auto scripted =
        client.Post("/control/faults", "game:status=503*2\r\n\n  account:status=418 \n", "text/plain");
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->status, 200);
    EXPECT_EQ(scripted->body, "scripted 2\n");
    for (int status : {503, 503, 404}) {
        const auto game = client.Post("/zone/GameServer", "x", "application/octet-stream");
        ASSERT_TRUE(game);
        EXPECT_EQ(game->status, status);
    }

    // The first line is valid and the second is not. The whole body is refused, and the reply
    // begins with the line that could not be read.
    const auto bad = client.Post("/control/faults", "game:status=500\ngame:explode\n", "text/plain");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_EQ(bad->body.rfind("game:explode: ", 0), 0u) << bad->body;
    // The account fault from the first body is still pending here. Without this call the next
    // account request would get its 418.
    const auto cleared = client.Delete("/control/faults");
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->status, 200);
    const auto account = client.Get("/zone/AccountServer?op=newenter");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->status, 200) << "cleared, and nothing of the bad body was scripted";

    // With default options the control route is absent, so faults can be scripted over HTTP only
    // where faultControl was set.
    DevServer closed;
    ASSERT_TRUE(closed.start());
    httplib::Client other("127.0.0.1", closed.port());
    const auto refused = other.Post("/control/faults", "game:drop", "text/plain");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 404);
}

TEST_F(DevServerTest, DelayOutlastsTheClientAndStopEndsIt) {
    // The delay is the longest one allowed, so a stop() that waited for it would be noticed. A
    // second client with a 200 ms timeout gives up early and spares the test the fixture's 5 s.
    server_->scriptFault(Route::UnionAccount, Fault::delayed(Fault::kMaxDelay));
    httplib::Client impatient("127.0.0.1", server_->port());
    impatient.set_read_timeout(200ms);
    const auto late = impatient.Get("/pre/AccountServer?op=newcheckapp");
    EXPECT_FALSE(late);
    EXPECT_EQ(late.error(), httplib::Error::Read);

    // The request is still held; stopping must end it rather than wait out the delay.
    server_->stop();
    EXPECT_FALSE(server_->running());
    EXPECT_EQ(server_->port(), 0);
}

TEST(DevServerLifecycle, TwoServersOnFreePortsAtOnce) {
    DevServerOptions first;
    first.appVersion = "1.0.1";
    DevServerOptions second;
    second.appVersion = "2.0.0";
    DevServer a(first);
    DevServer b(second);
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());
    EXPECT_NE(a.port(), 0);
    EXPECT_NE(a.port(), b.port());

    // A taken port must make start() return false. If both sockets could share the port, requests
    // would reach one server or the other unpredictably.
    DevServerOptions taken;
    taken.port = a.port();
    DevServer clash(taken);
    EXPECT_FALSE(clash.start());

    // Reads port() on every call, so it still finds a server that came back on another port. A
    // missing reply becomes a text that matches no version, and the comparison fails with a
    // readable message.
    const auto versionOf = [](const DevServer& server) {
        httplib::Client client("127.0.0.1", server.port());
        const auto reply = client.Get("/pre/AccountServer?op=newcheckapp");
        return reply ? Json::parse(reply->body).value("appversion", "") : std::string("no reply");
    };
    EXPECT_EQ(versionOf(a), "1.0.1");
    EXPECT_EQ(versionOf(b), "2.0.0");

    // Stopping twice is allowed, leaves the other server running, and does not prevent a later
    // start().
    a.stop();
    a.stop();
    EXPECT_EQ(versionOf(b), "2.0.0");
    ASSERT_TRUE(a.start());
    EXPECT_EQ(versionOf(a), "1.0.1");
}

}  // namespace

namespace {

// Fixture and constants are visible here because all unnamed namespaces of one source file are the
// same namespace. The requests alternate between two ops to show that neither uses up what was
// scripted for the other.
TEST_F(DevServerTest, OpFaultsAndScriptedRepliesMeetOnlyTheirOpAndEveryRequestIsRecorded) {
    server_->unionAccount().set("login", [](const Params&) { return Json{{"result", 1}}; });
    server_->scriptFault(
        devserver::ScriptedFault{Route::UnionAccount, Fault::withStatus(500).forName("login"), 1});
    server_->scriptReplies(Route::UnionAccount, "newcheckapp", {{{"appversion", "9"}}, {{"code", "x"}}});

    EXPECT_EQ(client_->Get("/pre/AccountServer?op=newcheckapp")->body, R"({"appversion":"9"})");
    EXPECT_EQ(client_->Get("/pre/AccountServer?op=login")->status, 500);
    EXPECT_EQ(client_->Get("/pre/AccountServer?op=newcheckapp")->body, R"({"code":"x"})");
    EXPECT_EQ(client_->Get("/pre/AccountServer?op=login")->body, R"({"result":1})");
    // Scripts used up: the handler answers again; the review server shares the ops.
    server_->setVersionReply("2.0", "", 1);
    EXPECT_EQ(client_->Get("/review/pre/AccountServer?op=newcheckapp")->body,
              R"({"appversion":"2.0","forceUpdate":1})");

    const auto record = server_->requests();
    // Fatal, because the entries below are read by index. Requests are listed in order of arrival,
    // and the one answered by the fault has its place at index 1.
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record[1].op, "login");
    EXPECT_EQ(record[1].method, "GET");
    EXPECT_EQ(record[4].route, Route::ReviewUnionAccount);
    EXPECT_EQ(record[4].path, "/review/pre/AccountServer");
    server_->clearRequests();
    EXPECT_TRUE(server_->requests().empty());
}

TEST_F(DevServerTest, MaintenanceAndWebAddressRoutesAnswerPerZone) {
    EXPECT_EQ(client_->Get("/zone/maintain?sid=3")->body, R"({"result":1})");
    server_->setMaintenance(0, 100, 200);
    EXPECT_EQ(client_->Get("/zone/maintain?sid=3")->body,
              R"({"result":0,"maintainStart":100,"maintainEnd":200})");
    const auto web = client_->Get(pathOf(server_->webAddressUrl(4)));
    ASSERT_TRUE(web);
    const Json reply = Json::parse(web->body);
    // The addresses for a zone lead back to the server that was asked, so a client that follows
    // them stays with this instance.
    EXPECT_EQ(reply["accountServerUrl"], server_->accountUrl());
    EXPECT_EQ(reply["serverUrl"], server_->gameUrl());
    EXPECT_EQ(server_->requests(Route::WebAddress).at(0).path, "/zone/4/WebAddress");
}

TEST_F(DevServerTest, ServedServerListNamesThisServersWebAddressRoutes) {
    const auto archive = client_->Get(pathOf(server_->serverListUrl()));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->body, server_->serverListArchive());
    // Searching the archive for an address works only while its text is stored uncompressed.
    EXPECT_NE(archive->body.find(server_->webAddressUrl(1)), std::string::npos);
    EXPECT_EQ(archive->body.find(":8801/"), std::string::npos);
    EXPECT_EQ(client_->Get("/cdn/serverlist.zip.version")->body, server_->serverListVersion());

    // Another address, another version.
    DevServer other;
    ASSERT_TRUE(other.start());
    EXPECT_NE(other.serverListVersion(), server_->serverListVersion());
}

}  // namespace
