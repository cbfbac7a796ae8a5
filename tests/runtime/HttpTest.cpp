/*
 * Runs UrlLoader and HttpService against a real HTTP server on the loopback interface. A load
 * starts an exchange, polling the service moves it on and delivers its events, and a Recorder
 * turns those into a short log for comparison. The service is one shared instance, so the fixture
 * resets it before and after its tests. Timing rules are tested on a clock the tests advance
 * themselves, which lets 30 seconds pass in a moment. The cases cover request building, failures,
 * redirects, limits, time-outs and reentrant calls from listeners.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runtime/HttpService.h"
#include "runtime/UrlLoader.h"
#include "runtime/support/LoopbackServer.h"

namespace {

using rt::UrlLoader;
using rt::UrlRequest;
using rt::UrlRequestMethod;
using rt::UrlVariables;
using rt::test::LoopbackServer;
using rt::test::pumpUntil;

// Records the events of one loader as short texts: "progress", "status 200",
// "complete", "ioError".
struct Recorder {
    // The listeners capture this recorder's address and are not removed, so it must neither move
    // nor go away while the loader can still dispatch.
    explicit Recorder(UrlLoader& loader) {
        loader.addEventListener(rt::Event::PROGRESS, [this](rt::Event&) {
            // How many progress events arrive depends on how the network splits the body, so a run
            // of them is logged as one entry.
            if (log.empty() || log.back() != "progress") log.push_back("progress");
        });
        loader.addEventListener(rt::Event::HTTP_STATUS, [this](rt::Event& e) {
            log.push_back("status " + std::to_string(e.as<rt::HTTPStatusEvent>()->status()));
        });
        loader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { log.push_back("complete"); });
        loader.addEventListener(rt::Event::IO_ERROR, [this](rt::Event& e) {
            log.push_back("ioError");
            errorText = e.as<rt::IOErrorEvent>()->text();
        });
    }
    // Looks at the last entry alone: a loader that starts again and reports progress counts as not
    // ended.
    bool ended() const { return !log.empty() && (log.back() == "complete" || log.back() == "ioError"); }
    std::vector<std::string> log;
    std::string errorText;
};

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops settings and transfers a previous test may have left in the shared service.
        rt::HttpService::reset();
        // A missing parameter or header reads as empty text, so a bare request gets "hello"
        // followed by two spaces.
        server.server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_param_value("name") + " " + req.get_header_value("X-Game"),
                            "text/plain");
        });
        // Returns the content type and the body joined by a bar, so one comparison covers both.
        server.server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            ++echoes;
            res.set_header("X-Seen-Type", req.get_header_value("Content-Type"));
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body,
                            "application/octet-stream");
        });
        // The number in the path becomes the status: /status/404 answers 404, with a body.
        server.server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("failure page", "text/plain");
        });
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(3 << 20, 'z'), "application/octet-stream");
        });
        server.server.Get("/loop",
                          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server.server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello?name=moved");
        });
        // Redirects to wherever the query says, with the status it says.
        const auto redirect = [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.get_param_value("to"), std::stoi(req.get_param_value("status")));
        };
        server.server.Get("/redirect", redirect);
        server.server.Post("/redirect", redirect);
        // One byte every 50 ms: a peer that keeps the connection barely alive.
        server.server.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            // Announces 200 bytes and sends the first at once, then one per 50 ms, about ten
            // seconds for the whole answer.
            res.set_content_provider(200, "text/plain",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                         return sink.write("t", 1);
                                     });
        });
        server.server.Get(R"(/id/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("answer " + std::string(req.matches[1]), "text/plain");
        });
        server.server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            // Blocks this handler until the test calls releaseHeld, so the client sees a
            // connection that stays silent.
            server.holdUntilReleased();
            res.set_content("late", "text/plain");
        });
        server.start();
    }
    void TearDown() override {
        // The client side is shut down first, while the server it may still be talking to exists.
        rt::HttpService::reset();
        server.stop();
    }

    rt::HttpService& service() { return rt::HttpService::instance(); }

    // Frames of `msPerFrame` on a virtual clock until the recorder has seen
    // an outcome; the clock's reading at that moment.
    std::int64_t framesUntilEnded(const Recorder& rec, std::int64_t msPerFrame, int maxFrames = 200) {
        std::int64_t now = 0;
        service().setClock([&] { return now; });
        for (int frame = 0; frame < maxFrames && !rec.ended(); ++frame) {
            now += msPerFrame;
            service().poll();
            if (!rec.ended()) service().waitForActivity(10);
        }
        // The clock set above refers to the local variable now, so it must be replaced before this
        // function returns.
        service().setClock([] { return std::int64_t{0}; });
        return now;
    }

    LoopbackServer server;
    // Atomic because the server's handlers increment it on another thread while the test reads it.
    std::atomic<int> echoes{0};
};

TEST_F(HttpTest, GetWithVariablesAndHeaderCompletesAfterItsStatus) {
    UrlLoader loader;
    Recorder rec(loader);
    UrlRequest request(server.url("/hello"));
    // On a GET the variables go into the query. The space and the ampersand must be escaped, or
    // the name would end at "a b" and "c" would become a parameter of its own.
    request.data = UrlVariables{{"name", "a b&c"}};
    request.requestHeaders.push_back({"X-Game", "vossa"});
    loader.load(request);
    // The loader counts as loading as soon as load returns, before the first poll.
    EXPECT_TRUE(loader.isLoading());
    ASSERT_TRUE(pumpUntil(service(), [&] { return rec.ended(); }));

    EXPECT_EQ(rec.log, (std::vector<std::string>{"progress", "status 200", "complete"}));
    EXPECT_EQ(loader.text(), "hello a b&c vossa");
    EXPECT_EQ(loader.status(), 200);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(service().openTransfers(), 0u);
}

TEST_F(HttpTest, TheCommonHeaderGoesWithEveryExchangeAsItStarts) {
    int reading = 0;
    // The callback is asked again for each exchange, so the two loads below carry clock1 and
    // clock2 and not one stored text.
    rt::HttpService::setCommonHeader([&reading] { return "X-Game: clock" + std::to_string(++reading); });
    std::vector<std::string> texts;
    for (int i = 0; i < 2; ++i) {
        UrlLoader loader;
        Recorder rec(loader);
        loader.load(UrlRequest(server.url("/hello")));
        ASSERT_TRUE(pumpUntil(service(), [&] { return rec.ended(); }));
        texts.push_back(loader.text());
    }
    // An empty text sends none.
    rt::HttpService::setCommonHeader([] { return std::string(); });
    UrlLoader none;
    Recorder noneRec(none);
    none.load(UrlRequest(server.url("/hello")));
    ASSERT_TRUE(pumpUntil(service(), [&] { return noneRec.ended(); }));
    texts.push_back(none.text());
    // The header is set on the service class and not on a loader, so it is taken out again here
    // for whatever runs next.
    rt::HttpService::setCommonHeader(nullptr);
    EXPECT_EQ(texts, (std::vector<std::string>{"hello  clock1", "hello  clock2", "hello  "}));
}

TEST_F(HttpTest, PostBodiesArriveAsSentWithTheirContentType) {
    struct Case {
        UrlRequest::Body body;
        std::string expected;
    };
    // Zero bytes at the start and in the middle reveal any step that treats the body as a
    // terminated string.
    const std::vector<std::uint8_t> binary{0x00, 0xFF, 0x10, 0x00, 0x7F};
    // The type of the body decides the content type: bytes, text or form variables. In a form, "7
    // 8" travels as 7%208, with the space as %20 and not as a plus sign.
    const std::vector<Case> cases{
        {binary, "application/octet-stream|" + std::string(binary.begin(), binary.end())},
        {std::string("plain text"), "text/plain; charset=utf-8|plain text"},
        {UrlVariables{{"op", "newenter"}, {"sid", "7 8"}},
         "application/x-www-form-urlencoded|op=newenter&sid=7%208"},
    };
    std::vector<std::unique_ptr<UrlLoader>> loaders;
    // Held by pointer so that growing the vector does not move a recorder whose address the
    // listeners have captured.
    std::vector<std::unique_ptr<Recorder>> recs;
    for (const auto& c : cases) {
        loaders.push_back(std::make_unique<UrlLoader>());
        // The first body echoes bytes that are not valid text, so the answers are read as raw
        // bytes.
        loaders.back()->setDataFormat(rt::UrlLoaderDataFormat::BINARY);
        recs.push_back(std::make_unique<Recorder>(*loaders.back()));
        UrlRequest request(server.url("/echo"));
        request.method = UrlRequestMethod::POST;
        request.data = c.body;
        loaders.back()->load(request);
    }
    ASSERT_TRUE(pumpUntil(service(), [&] {
        for (auto& r : recs)
            if (!r->ended()) return false;
        return true;
    }));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recs[i]->log.back(), "complete");
        const auto& bytes = loaders[i]->bytes();
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), cases[i].expected);
    }
}

TEST_F(HttpTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
    constexpr int kCount = 24;
    std::vector<std::unique_ptr<UrlLoader>> loaders;
    std::vector<std::unique_ptr<Recorder>> recs;
    for (int i = 0; i < kCount; ++i) {
        loaders.push_back(std::make_unique<UrlLoader>());
        recs.push_back(std::make_unique<Recorder>(*loaders.back()));
        loaders.back()->load(UrlRequest(server.url("/id/" + std::to_string(i))));
    }
    // No poll has run yet, so a transfer counts as open from the call to load on, whether or not
    // it has a connection.
    EXPECT_EQ(service().openTransfers(), static_cast<std::size_t>(kCount));
    ASSERT_TRUE(pumpUntil(service(), [&] {
        for (auto& r : recs)
            if (!r->ended()) return false;
        return true;
    }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(loaders[i]->text(), "answer " + std::to_string(i));
        EXPECT_EQ(recs[i]->log.back(), "complete");
    }
    EXPECT_EQ(service().openTransfers(), 0u);
}

TEST_F(HttpTest, FailuresReportStatusThenIoError) {
    struct Case {
        std::string name;
        std::string url;
        int status;
    };
    // Status 0 stands for no HTTP answer at all, as with a refused connection or an unsupported
    // scheme. The redirect loop ends with 302, the status of the last redirect received.
    const std::vector<Case> cases{
        {"connection refused", "http://127.0.0.1:" + std::to_string(rt::test::unusedPort()) + "/x", 0},
        {"HTTP 500", server.url("/status/500"), 500},
        {"HTTP 404", server.url("/status/404"), 404},
        {"redirect loop", server.url("/loop"), 302},
        {"scheme other than http", "file:///etc/hostname", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UrlLoader loader;
        Recorder rec(loader);
        loader.load(UrlRequest(c.url));
        ASSERT_TRUE(pumpUntil(service(), [&] { return rec.ended(); }));
        // Protects the index below, which would wrap around on a shorter log.
        ASSERT_GE(rec.log.size(), 2u);
        // The status must come directly before the error; a progress entry may stand in front of
        // it when the failure page has a body.
        EXPECT_EQ(rec.log[rec.log.size() - 2], "status " + std::to_string(c.status));
        EXPECT_EQ(rec.log.back(), "ioError");
        EXPECT_EQ(loader.status(), c.status);
        EXPECT_EQ(rec.errorText.find("/x"), std::string::npos) << "no address in the error text";
    }
}

TEST_F(HttpTest, RedirectIsFollowed) {
    UrlLoader loader;
    Recorder rec(loader);
    loader.load(UrlRequest(server.url("/moved")));
    ASSERT_TRUE(pumpUntil(service(), [&] { return rec.ended(); }));
    EXPECT_EQ(rec.log.back(), "complete");
    // The trailing space belongs to the /hello answer, whose X-Game part is empty here.
    EXPECT_EQ(loader.text(), "hello moved ");
}

TEST_F(HttpTest, RedirectsStayOnTheirOriginAndNeverRepeatAPost) {
    LoopbackServer other;
    std::atomic<int> otherHits{0};
    // Accepts a GET for any path, so even one request that strays to the second server is counted.
    other.server.Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++otherHits;
        res.set_content("other host", "text/plain");
    });
    other.start();
    // Takes the text after the last colon: an address ending in :5000 gives "5000". The cases need
    // the bare port to change host name or scheme while keeping the port.
    const std::string port = server.url("").substr(server.url("").rfind(':') + 1);
    struct Case {
        std::string name;
        bool post;
        std::string target;
        int status;
        std::string outcome;  // "complete" or the end of the I/O error text
    };
    const std::vector<Case> cases{
        {"GET to the same origin", false, server.url("/hello?name=same"), 302, "complete"},
        {"GET to another port", false, other.url("/x"), 302, "a redirect to another origin is not followed"},
        {"GET to another host name", false, "http://localhost:" + port + "/hello", 307,
         "a redirect to another origin is not followed"},
        {"GET from http to https", false, "https://127.0.0.1:" + port + "/hello", 302,
         "a redirect to another origin is not followed"},
        {"POST 307 to the same origin", true, server.url("/echo"), 307,
         "a redirect of a POST is not followed"},
        {"POST 308 to another port", true, other.url("/x"), 308, "a redirect of a POST is not followed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UrlLoader loader;
        Recorder rec(loader);
        UrlRequest request(server.url("/redirect"));
        UrlVariables query{{"to", c.target}, {"status", std::to_string(c.status)}};
        if (c.post) {
            // The body of the POST occupies data, so the query is attached to the address by hand.
            // toString escapes the target, which keeps its own question mark from mixing with the
            // outer query.
            request.url += "?" + query.toString();
            request.method = UrlRequestMethod::POST;
            request.data = std::string("authkey=secret");
        } else {
            request.data = query;
        }
        loader.load(request);
        ASSERT_TRUE(pumpUntil(service(), [&] { return rec.ended(); }));
        if (c.outcome == "complete") {
            EXPECT_EQ(rec.log.back(), "complete");
            EXPECT_EQ(loader.text(), "hello same ");
            continue;
        }
        EXPECT_EQ(rec.log.back(), "ioError");
        EXPECT_EQ(loader.status(), c.status) << "the redirect itself is the answer";
        // Requires the text to end with the outcome: in a text of 60 characters, a 44-character
        // outcome must start at 16.
        EXPECT_EQ(rec.errorText.rfind(c.outcome), rec.errorText.size() - c.outcome.size()) << rec.errorText;
    }
    EXPECT_EQ(otherHits, 0);
    // Zero shows that the POST was not repeated even on its own origin, since /echo counts every
    // call it receives.
    EXPECT_EQ(echoes, 0);
}

TEST(HttpServiceOrigin, SchemeHostAndPortDecide) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // A missing port means 80 for http and 443 for https; letter case in the host, the path, the
    // query and a user name make no difference. Texts that are not addresses have no origin, so
    // even two identical ones do not match.
    const Case cases[] = {
        {"http://cdn.example/a.zip", "http://cdn.example:80/b.zip?v=1", true},
        {"https://cdn.example/", "https://CDN.example:443/x", true},
        {"https://cdn.example/", "http://cdn.example/", false},
        {"http://cdn.example:8080/", "http://cdn.example:8081/", false},
        {"http://cdn.example/", "http://cdn.example.evil/", false},
        {"http://user@cdn.example/", "http://cdn.example/", true},
        {"not an address", "not an address", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::HttpService::sameOrigin(c.a, c.b), c.same) << c.a << " " << c.b;
        // Repeats the check with the sides swapped, since the answer must not depend on the order.
        EXPECT_EQ(rt::HttpService::sameOrigin(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}

TEST_F(HttpTest, StallRuleEndsALoadThatBarelyMovesOnTheFrameClock) {
    struct Case {
        std::string path;
        bool stalls;
    };
    // The held answer sends nothing and the trickle has 200 bytes in total, so both stay under the
    // 1024 the rule asks for in its window. The big answer passes that easily and must complete.
    const std::vector<Case> cases{{"/hold", true}, {"/trickle", true}, {"/big", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        UrlLoader loader;
        loader.setStallRule(30000, 1024);
        Recorder rec(loader);
        loader.load(UrlRequest(server.url(c.path)));
        const std::int64_t endedAt = framesUntilEnded(rec, 1000);
        ASSERT_TRUE(rec.ended());
        if (!c.stalls) {
            EXPECT_EQ(rec.log.back(), "complete");
            continue;
        }
        // Thirty frames of 1000 ms, whatever the real time spent; an end at 29000 or 31000 would
        // mean the window is measured wrongly.
        EXPECT_EQ(endedAt, 30000) << "one window of 30 s on the frame clock";
        EXPECT_EQ(rec.log.back(), "ioError");
        EXPECT_NE(rec.errorText.find("stalled"), std::string::npos) << rec.errorText;
        EXPECT_EQ(service().openTransfers(), 0u);
    }
    // The loader has given up on /hold, but its handler is still waiting in the server and has to
    // be let go.
    server.releaseHeld();
}

TEST_F(HttpTest, ProgressCountsUpToTheAnnouncedLength) {
    UrlLoader loader;
    loader.setDataFormat(rt::UrlLoaderDataFormat::BINARY);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    // Keeps the individual counts, which the recorder would fold into one entry.
    loader.addEventListener(rt::Event::PROGRESS, [&](rt::Event& e) {
        auto* p = e.as<rt::ProgressEvent>();
        progress.emplace_back(p->bytesLoaded(), p->bytesTotal());
    });
    Recorder rec(loader);
    loader.load(UrlRequest(server.url("/big")));
    ASSERT_TRUE(pumpUntil(service(), [&] { return rec.ended(); }));
    ASSERT_FALSE(progress.empty());
    // Strictly greater: an event that repeats the previous count would fail.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
    // The last event reports loaded equal to total, 3145728 bytes each, so a progress bar ends at
    // full.
    EXPECT_EQ(progress.back(), std::make_pair(std::uint64_t{3 << 20}, std::uint64_t{3 << 20}));
    EXPECT_EQ(loader.bytes().size(), 3u << 20);
}

TEST_F(HttpTest, AnswerOverTheSizeLimitIsAnIoError) {
    rt::HttpService::Options options;
    // 1048576 bytes, a third of what /big sends.
    options.maxResponseBytes = 1 << 20;
    rt::HttpService& limited = rt::HttpService::configure(options);
    UrlLoader loader;
    Recorder rec(loader);
    loader.load(UrlRequest(server.url("/big")));
    ASSERT_TRUE(pumpUntil(limited, [&] { return rec.ended(); }));
    EXPECT_EQ(rec.log.back(), "ioError");
    EXPECT_NE(rec.errorText.find("limit"), std::string::npos);

    // A loader's own cap lies below the service's.
    rt::HttpService::reset();
    UrlLoader capped;
    // The service was reset just before, which removes its 1 MiB limit, so the failure below must
    // come from this loader's cap.
    capped.setMaxBytes(1 << 20);
    Recorder cappedRec(capped);
    capped.load(UrlRequest(server.url("/big")));
    ASSERT_TRUE(pumpUntil(service(), [&] { return cappedRec.ended(); }));
    EXPECT_EQ(cappedRec.log.back(), "ioError");
    EXPECT_NE(cappedRec.errorText.find("limit of 1048576 bytes"), std::string::npos) << cappedRec.errorText;
    // Data arrives in chunks, so the amount kept may differ somewhat from the cap; the check
    // allows up to 2 MiB of the 3 MiB.
    EXPECT_LT(capped.bytes().size(), 2u << 20) << "cut off near the cap, not read to the end";
}

TEST_F(HttpTest, CallerTimeOutOnTheVirtualClockEndsASilentExchange) {
    std::int64_t now = 0;
    // The clock reads the local variable, so time stands still until the loop below moves it.
    service().setClock([&] { return now; });
    UrlLoader loader;
    Recorder rec(loader);
    loader.load(UrlRequest(server.url("/hold")));
    EXPECT_EQ(loader.startTime(), 0);

    // The caller's watchdog: a check each frame, 30 s on the runtime's clock.
    std::int64_t timedOutAt = -1;
    for (int frame = 0; frame < 2000 && timedOutAt < 0; ++frame) {
        now += 33;
        service().poll();
        // The comparison is strict: frame 909 reads 29997 and goes on, frame 910 reads 30030 and
        // closes the loader.
        if (now - loader.startTime() > 30000) {
            loader.close();
            timedOutAt = now;
        }
    }
    EXPECT_EQ(timedOutAt, 30030);
    // Closing is the caller's own act and dispatches nothing, neither an error nor a completion.
    EXPECT_TRUE(rec.log.empty());
    EXPECT_EQ(service().openTransfers(), 0u);

    // The peer answers after all: nothing reaches the closed loader.
    server.releaseHeld();
    // Polls and waits several times so that a late answer has a real chance to arrive before the
    // log is checked again.
    for (int frame = 0; frame < 20; ++frame) {
        service().poll();
        service().waitForActivity(5);
    }
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(HttpTest, ListenerMayCloseOrReloadDuringTheStatusEvent) {
    UrlLoader loader;
    Recorder rec(loader);
    int statuses = 0;
    loader.addEventListener(rt::Event::HTTP_STATUS, [&](rt::Event&) {
        // Starts the second load while the first one's status event is still being dispatched. The
        // counter limits this to the first status; without it each answer would start another
        // load.
        if (++statuses == 1) loader.load(UrlRequest(server.url("/id/2")));
    });
    loader.load(UrlRequest(server.url("/id/1")));
    ASSERT_TRUE(pumpUntil(service(), [&] { return rec.ended(); }));
    // The first outcome was replaced by the second load; only its completion came.
    EXPECT_EQ(rec.log,
              (std::vector<std::string>{"progress", "status 200", "progress", "status 200", "complete"}));
    EXPECT_EQ(loader.text(), "answer 2");

    UrlLoader closing;
    Recorder closed(closing);
    closing.addEventListener(rt::Event::HTTP_STATUS, [&](rt::Event&) { closing.close(); });
    closing.load(UrlRequest(server.url("/id/3")));
    // Waits for the transfers to run out because the recorder does not reach an end here: its last
    // entry stays "status 200".
    pumpUntil(service(), [&] { return service().openTransfers() == 0; });
    EXPECT_EQ(closed.log, (std::vector<std::string>{"progress", "status 200"}));
}

TEST_F(HttpTest, RetryFromTheIoErrorListenerReusesTheLoader) {
    // The download cache's rule: the same GET again at once, three tries in all.
    const UrlRequest refused("http://127.0.0.1:" + std::to_string(rt::test::unusedPort()) + "/data.zip");
    UrlLoader loader;
    int failures = 0;
    loader.addEventListener(rt::Event::IO_ERROR, [&](rt::Event&) {
        // Loading again from inside the error event must work, so the loader has to be finished
        // with the old exchange by then. Failures 1 and 2 start another try; the third ends it,
        // which makes three tries in all.
        if (++failures < 3) loader.load(refused);
    });
    loader.load(refused);
    // The count alone is not enough: the loader must also have come to rest after the third
    // failure.
    pumpUntil(service(), [&] { return failures == 3 && !loader.isLoading(); });
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(service().openTransfers(), 0u);
}

TEST_F(HttpTest, RequestsThatCannotBeBuiltAreProgrammingErrors) {
    UrlLoader loader;
    UrlRequest bytesOnGet(server.url("/hello"));
    bytesOnGet.data = std::vector<std::uint8_t>{1, 2};
    // A GET has no body to carry raw bytes, so load throws at once instead of reporting an I/O
    // error later.
    EXPECT_THROW(loader.load(bytesOnGet), std::invalid_argument);
    UrlRequest injected(server.url("/hello"));
    // A line break inside a value would end the header and start a second one, so the request is
    // refused.
    injected.requestHeaders.push_back({"X-A", "1\r\nX-Injected: 2"});
    EXPECT_THROW(loader.load(injected), std::invalid_argument);
    EXPECT_THROW(loader.load(UrlRequest("")), std::invalid_argument);
    // The refused loads must leave nothing behind in the service.
    EXPECT_EQ(service().openTransfers(), 0u);
}

}  // namespace
