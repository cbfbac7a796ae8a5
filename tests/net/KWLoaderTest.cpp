/*
 * Drives KWLoader against a local HTTP server and a temporary data folder, checking the events it
 * sends, the downloads it makes, and the files and index entry it leaves behind. A test usually
 * sets a version for the fixture's url with setHashFile, starts a load, and turns HttpService by
 * hand until a Recorder has heard an ending. The version steers the path: without one the bytes
 * come from the server, with one a stored file can end the load inside startLoad. HttpService and
 * KWCacheLoadConst hold process-wide state, so the fixture resets both before and after a test.
 * The last test checks cache file names and saveFile without a loader.
 */
#include "net/KWLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "net/KWCacheLoadConst.h"
#include "runtime/HttpService.h"
#include "runtime/StorageStore.h"
#include "runtime/support/LoopbackServer.h"
#include "runtime/support/TempDataDir.h"
#include "runtime/support/ZipMaker.h"

namespace {

namespace fs = std::filesystem;
using net::KWCacheLaoderEvent;
using net::KWCacheLoadConst;
using net::KWLoader;
using net::KWLoadStats;
using Bytes = std::vector<std::uint8_t>;

Bytes archive(const std::string& contents) {
    return rt::test::makeZip({{"a.xml", contents}});
}

// Records a loader's events: "complete <size>", "neterror", "forcestop".
// Copies share one record, which the loader's listeners keep alive.
struct Recorder {
    struct Record {
        std::vector<std::string> log;
        // Null until the first complete event, so a test may dereference it only after one.
        net::KWBytes delivered;
    };
    explicit Recorder(KWLoader& loader) : record(std::make_shared<Record>()) {
        // The lambdas capture this shared pointer, not the Recorder, so load() can return a
        // Recorder by value and the listeners still write to a live record.
        auto r = record;
        loader.addEventListener(KWCacheLaoderEvent::COMPLETE, [r](rt::Event& e) {
            // Keeps the loader's own handle, not a copy of the bytes. That is how a test can see
            // clear() empty them afterwards.
            r->delivered = e.as<KWCacheLaoderEvent>()->bytes();
            r->log.push_back("complete " + std::to_string(r->delivered->size()));
        });
        loader.addEventListener(KWCacheLaoderEvent::NETERROR,
                                [r](rt::Event&) { r->log.push_back("neterror"); });
        loader.addEventListener(KWCacheLaoderEvent::FORCESTOP,
                                [r](rt::Event&) { r->log.push_back("forcestop"); });
    }
    // True after any of the three events, failure and stop included, so a test still has to look
    // at the log to know how the load ended.
    bool ended() const { return !record->log.empty(); }
    const std::vector<std::string>& log() const { return record->log; }
    const net::KWBytes& delivered() const { return record->delivered; }
    std::shared_ptr<Record> record;
};

class KWLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::HttpService::reset();
        KWCacheLoadConst::reset();
        cdn = data.path / "cdn";
        fs::create_directories(cdn);
        publish(archive("first"));
        devserver::DevServerOptions options;
        options.cdnRoot = cdn;
        server = std::make_unique<devserver::DevServer>(options);
        // A fatal failure here skips the test body but not TearDown, which dereferences server.
        // The pointer is therefore set before this check.
        ASSERT_TRUE(server->start());
        url = server->cdnUrl("xml.zip", "");
    }
    void TearDown() override {
        server->stop();
        rt::HttpService::reset();
        KWCacheLoadConst::reset();
    }

    // Overwrites a file of the same name, which is how a test puts new content behind an unchanged
    // url. The temporary stream closes at the end of the statement, so the file is complete on
    // return.
    void publish(const Bytes& bytes, const std::string& name = "xml.zip") {
        std::ofstream(cdn / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path cacheFile(const std::string& version) const {
        return data.storage() / KWCacheLoadConst::cacheFileName(url, version);
    }
    // The version the index holds for url, or nullopt if it has no entry. A new StorageStore is
    // built for each call.
    std::optional<std::string> indexed() const {
        return rt::StorageStore(KWCacheLoadConst::kIndexName).get(url);
    }
    // Counts requests, not successes: an attempt answered with a scripted 503 or 404 is included.
    std::size_t downloads() const { return server->requestCount(devserver::Route::Cdn); }

    // Starts a load and runs frames until it has ended.
    Recorder load(KWLoader& loader) {
        // The recorder must listen before startLoad, because a stored file or an early failure
        // sends its event inside that call.
        Recorder recorder(loader);
        loader.startLoad(url);
        EXPECT_TRUE(rt::test::pumpUntil(rt::HttpService::instance(), [&] { return recorder.ended(); }));
        return recorder;
    }

    rt::test::TempDataDir data;
    fs::path cdn;
    std::unique_ptr<devserver::DevServer> server;
    std::string url;
};

// No setHashFile call is made, so url has no version. The second load asks the server again, and
// neither an index entry nor any file appears in storage.
TEST_F(KWLoaderTest, AddressWithoutVersionIsDownloadedEveryTimeAndNeverStored) {
    KWLoader loader;
    EXPECT_EQ(load(loader).log(),
              std::vector<std::string>{"complete " + std::to_string(archive("first").size())});
    EXPECT_EQ(load(loader).log().size(), 1u);
    EXPECT_EQ(downloads(), 2u);
    EXPECT_FALSE(indexed());
    EXPECT_TRUE(fs::is_empty(data.storage()));
}

TEST_F(KWLoaderTest, StoredVersionIsDeliveredInsideStartLoadWithoutTouchingTheIndex) {
    KWCacheLoadConst::setHashFile(url, "7");
    KWLoader loader;
    load(loader);
    ASSERT_TRUE(fs::exists(cacheFile("7")));
    EXPECT_EQ(indexed(), "7");
    // The second load must leave this time unchanged, which shows that a hit in the cache reads
    // the stored file without writing the index again.
    const auto indexTime = fs::last_write_time(data.storage() / KWCacheLoadConst::kIndexName);

    Recorder again(loader);
    loader.startLoad(url);
    // No frame is run between startLoad and this check, so the event can only have come from
    // inside the call.
    EXPECT_EQ(again.log().size(), 1u) << "complete before startLoad returns";
    EXPECT_EQ(*again.delivered(), archive("first"));
    EXPECT_EQ(loader.stats(), KWLoadStats::Stats_LoadComplete);
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(fs::last_write_time(data.storage() / KWCacheLoadConst::kIndexName), indexTime);
}

TEST_F(KWLoaderTest, NewVersionReplacesTheOldVersionsFile) {
    KWCacheLoadConst::setHashFile(url, "7");
    KWLoader loader;
    load(loader);
    publish(archive("second"));
    // The url stays the same; only the version differs. Changing it from 7 to 8 makes the loader
    // pass over the stored file, fetch the new content and remove the file of version 7.
    KWCacheLoadConst::setHashFile(url, "8");
    Recorder second = load(loader);
    EXPECT_EQ(*second.delivered(), archive("second"));
    EXPECT_FALSE(fs::exists(cacheFile("7")));
    EXPECT_TRUE(fs::exists(cacheFile("8")));
    EXPECT_EQ(indexed(), "8");
}

TEST_F(KWLoaderTest, MissingOrEmptyCurrentFileIsDownloadedAndSavedAgain) {
    KWCacheLoadConst::setHashFile(url, "7");
    KWLoader loader;
    load(loader);
    // The index still names version 7 in both rounds. It is the state of the file that decides, so
    // an entry without usable bytes leads to one new download.
    for (bool removed : {true, false}) {
        if (removed)
            fs::remove(cacheFile("7"));
        else
            std::ofstream(cacheFile("7"), std::ios::trunc);  // an empty file counts as missing
        const std::size_t before = downloads();
        Recorder recorder = load(loader);
        EXPECT_EQ(downloads(), before + 1) << removed;
        EXPECT_EQ(*recorder.delivered(), archive("first")) << removed;
        EXPECT_GT(fs::file_size(cacheFile("7")), 0u) << removed;
        EXPECT_EQ(indexed(), "7") << removed;
    }
}

// Two failures are followed by a successful third request, while three failures use up the
// attempts. Both cases make three requests: min(2 + 1, 3) and min(3 + 1, 3).
TEST_F(KWLoaderTest, ThirdIoErrorEndsTheLoadWithOneNetworkError) {
    struct Case {
        int failures;
        std::vector<std::string> log;
    };
    const std::string done = "complete " + std::to_string(archive("first").size());
    for (const Case& c : {Case{2, {done}}, Case{3, {"neterror"}}}) {
        // A version of its own per case keeps the file saved by the first case from answering the
        // second one without a download.
        KWCacheLoadConst::setHashFile(url, "v" + std::to_string(c.failures));
        // The 503 answers come first and a single 404 last, so both statuses are shown to count as
        // attempts. For three failures that is 503, 503, 404.
        server->scriptFault(devserver::Route::Cdn, devserver::Fault::withStatus(503), c.failures - 1);
        server->scriptFault(devserver::Route::Cdn, devserver::Fault::withStatus(404), 1);
        const std::size_t before = downloads();
        KWLoader loader;
        EXPECT_EQ(load(loader).log(), c.log) << c.failures;
        EXPECT_EQ(downloads(), before + std::min(c.failures + 1, KWLoader::kMaxAttempts)) << c.failures;
        EXPECT_EQ(fs::exists(cacheFile("v" + std::to_string(c.failures))), c.failures < 3) << c.failures;
        EXPECT_EQ(loader.stats(),
                  c.failures < 3 ? KWLoadStats::Stats_LoadComplete : KWLoadStats::Stats_LoadFail);
    }
}

TEST_F(KWLoaderTest, TrickledDownloadStallsIntoTheAttemptsThenFails) {
    // A byte per half second: every attempt stalls in its first 30 s of frame time.
    for (int succeedsAt : {3, 0}) {
        SCOPED_TRACE(succeedsAt);
        server->clearFaults();
        // For 3, two requests trickle and the third is served normally. For 0, every permitted
        // attempt trickles, so none can succeed.
        const int trickled = succeedsAt ? succeedsAt - 1 : KWLoader::kMaxAttempts;
        server->scriptFault(devserver::Route::Cdn, devserver::Fault::trickled(std::chrono::milliseconds(500)),
                            trickled);
        KWCacheLoadConst::setHashFile(url, "t" + std::to_string(succeedsAt));
        const std::size_t before = downloads();
        std::int64_t now = 0;
        // Frame time comes from now, not from the real clock, so 30 s stalls pass in a short test.
        // The lambda holds a reference to this loop's local variable.
        rt::HttpService::instance().setClock([&] { return now; });
        KWLoader loader;
        Recorder recorder(loader);
        loader.startLoad(url);
        // The limit of 400 frames, or 400 s of frame time, ends the loop if no event comes. Three
        // stalls need only 90 frames.
        for (int frame = 0; frame < 400 && !recorder.ended(); ++frame) {
            now += 1000;
            rt::HttpService::instance().poll();
            // Gives the real connection a chance to move between frames, since only the service's
            // clock is simulated.
            if (!recorder.ended()) rt::HttpService::instance().waitForActivity(10);
        }
        // Replaces the clock that refers to now before that variable goes out of scope. It stands
        // ahead of the ASSERT, which would leave the test on failure.
        rt::HttpService::instance().setClock([] { return std::int64_t{0}; });
        ASSERT_TRUE(recorder.ended());
        EXPECT_EQ(downloads(), before + static_cast<std::size_t>(KWLoader::kMaxAttempts));
        if (succeedsAt) {
            EXPECT_EQ(recorder.log().front().rfind("complete", 0), 0u);
            EXPECT_GE(now, 2 * KWLoader::kStallMs) << "two stalled attempts, then a quick one";
            EXPECT_LT(now, 3 * KWLoader::kStallMs);
        } else {
            EXPECT_EQ(recorder.log(), std::vector<std::string>{"neterror"});
            // The failure falls exactly on the frame of the third stall, at 90000 ms, so no time
            // is lost between one attempt and the next.
            EXPECT_EQ(now, 3 * KWLoader::kStallMs);
            EXPECT_FALSE(fs::exists(cacheFile("t0")));
        }
    }
}

TEST_F(KWLoaderTest, VersionOfAnOddShapeFailsTheLoadAtOnce) {
    struct Case {
        std::string version;
        bool usable;
    };
    // Usable versions here consist of ASCII letters, digits, dots, hyphens and underscores. The
    // two runs of nines sit on either side of the length limit: kMaxVersionLength passes, one
    // character more does not.
    const std::vector<Case> cases{
        {"6db5abbddb748c85", true},
        {"1.0.3-beta_2", true},
        {std::string(KWCacheLoadConst::kMaxVersionLength, '9'), true},
        {std::string(KWCacheLoadConst::kMaxVersionLength + 1, '9'), false},
        {std::string(1 << 20, 'v'), false},
        {"1\xff", false},
        {"\xe7\x89\x88", false},
        {"1 2", false},
        {"a/b", false},
        {"1\n", false},
    };
    for (const Case& c : cases) {
        // One version is 1048576 characters long, so the trace shows just the first 20.
        SCOPED_TRACE(c.version.substr(0, 20));
        EXPECT_EQ(KWCacheLoadConst::isUsableVersion(c.version), c.usable);
        KWCacheLoadConst::setHashFile(url, c.version);
        const std::size_t before = downloads();
        KWLoader loader;
        Recorder recorder(loader);
        loader.startLoad(url);
        if (!c.usable) {
            EXPECT_EQ(recorder.log(), std::vector<std::string>{"neterror"}) << "failed inside startLoad";
            EXPECT_EQ(loader.stats(), KWLoadStats::Stats_LoadFail);
            EXPECT_EQ(downloads(), before);
            // cacheFileName can still be asked about an unusable version, so the test can prove
            // that no such file was written.
            EXPECT_FALSE(fs::exists(cacheFile(c.version)));
            continue;
        }
        ASSERT_TRUE(rt::test::pumpUntil(rt::HttpService::instance(), [&] { return recorder.ended(); }));
        EXPECT_TRUE(fs::exists(cacheFile(c.version)));
        EXPECT_EQ(indexed(), c.version);
    }
}

TEST_F(KWLoaderTest, DownloadThatIsNoArchiveIsDeliveredButNotStored) {
    KWCacheLoadConst::setHashFile(url, "7");
    KWLoader loader;
    load(loader);
    // Six bytes that are not a zip archive. The listener still gets them as "complete 6", but
    // neither the file nor the index moves on to version 8.
    publish({'<', 'h', 't', 'm', 'l', '>'});
    KWCacheLoadConst::setHashFile(url, "8");
    EXPECT_EQ(load(loader).log(), std::vector<std::string>{"complete 6"});
    EXPECT_FALSE(fs::exists(cacheFile("8")));
    EXPECT_TRUE(fs::exists(cacheFile("7"))) << "the last good version stays";
    EXPECT_EQ(indexed(), "7");
}

TEST_F(KWLoaderTest, ClearEmptiesTheDeliveredBytesAndStopsAWebLoad) {
    KWCacheLoadConst::setHashFile(url, "7");
    KWLoader loader;
    Recorder recorder = load(loader);
    ASSERT_FALSE(recorder.delivered()->empty());
    loader.clear();
    // The recorder and the loader share one buffer, so clear() empties what was already delivered.
    // A caller that needs the bytes longer must copy them first.
    EXPECT_TRUE(recorder.delivered()->empty());
    EXPECT_EQ(loader.data(), nullptr);
    EXPECT_EQ(loader.stats(), KWLoadStats::Stats_UnStart);

    // Without a version the next load has to go to the server. With version 7 still set, the
    // stored file would complete it inside startLoad and leave nothing to stop.
    KWCacheLoadConst::setHashFile(url, std::nullopt);
    Recorder stopped(loader);
    loader.startLoad(url);
    EXPECT_EQ(KWCacheLoadConst::loadingList(), std::vector<KWLoader*>{&loader});
    KWCacheLoadConst::stopAll();
    EXPECT_EQ(stopped.log(), std::vector<std::string>{"forcestop"});
    EXPECT_TRUE(KWCacheLoadConst::loadingList().empty());
    // Runs the service until no transfer is open, so that a late answer would have had its chance
    // to reach the listener.
    rt::test::pumpUntil(rt::HttpService::instance(),
                        [] { return rt::HttpService::instance().openTransfers() == 0; });
    EXPECT_EQ(stopped.log().size(), 1u) << "nothing arrives after the stop";
}

TEST_F(KWLoaderTest, UnusableAddressFailsAtOnce) {
    KWLoader loader;
    Recorder recorder(loader);
    loader.startLoad("");
    // An empty address reports its error before startLoad returns; no frame is run here.
    EXPECT_EQ(recorder.log(), std::vector<std::string>{"neterror"});
}

TEST(KWCacheLoadConstTest, CacheFileNamesStayOneShortNameInsideTheFolder) {
    // Points storage at a temporary folder for the saveFile calls below, as this test has no
    // fixture to do it.
    rt::test::TempDataDir data;
    struct Case {
        std::string url, version, name;
    };
    for (const Case& c : {
             // Base64 "/" becomes "~"; "+" and "=" stay.
             Case{"?>?", "1", "Pz4~QGNvZGU6MQ=="},
             Case{"http://cdn/x.zip", "12", "aHR0cDovL2Nkbi94LnppcEBjb2RlOjEy"},
             Case{"~~~", "2", "fn5+QGNvZGU6Mg=="},
         }) {
        EXPECT_EQ(KWCacheLoadConst::cacheFileName(c.url, c.version), c.name) << c.url;
    }
    // At 423 characters, this address would take more than 560 in Base64. Such names switch to a
    // short form that starts with "kwcache-" and still differs by version.
    const std::string longUrl = "http://cdn.example/" + std::string(400, 'a') + ".zip";
    for (const std::string& version : {std::string("1"), std::string("2")}) {
        const std::string name = KWCacheLoadConst::cacheFileName(longUrl, version);
        EXPECT_LE(name.size(), KWCacheLoadConst::kMaxFileName);
        EXPECT_EQ(name.rfind("kwcache-", 0), 0u);
        EXPECT_TRUE(KWCacheLoadConst::saveFile(longUrl, version, {1, 2, 3}));
        EXPECT_EQ(KWCacheLoadConst::getFileByPath(name)->parent_path(), data.storage());
    }
    EXPECT_NE(KWCacheLoadConst::cacheFileName(longUrl, "1"), KWCacheLoadConst::cacheFileName(longUrl, "2"));
    EXPECT_FALSE(KWCacheLoadConst::saveFile(longUrl, "1", {4})) << "present already";
    // A name that climbs out of the storage folder yields no path at all.
    EXPECT_FALSE(KWCacheLoadConst::getFileByPath("../outside"));
}

}  // namespace
