// The ranged download against the devserver's CDN on loopback: the size
// probe, the chunks asked by range and appended, the resume from the local
// length, the one error budget, and the local file kept inside its folder.
#include "login/CapacityDownload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "lightmvc/Context.h"
#include "runtime/AppFolders.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/support/TempDataDir.h"

namespace {

using devserver::Fault;
using devserver::Route;
using login::CapacityDownload;

constexpr std::size_t kFileSize = 125000;  // two and a half chunks of 50000
const std::string kName = "big.bin";
const std::string kSmallName = "small.bin";
// With chunks of 100 this gives two full chunks and a last one of 40 bytes, short enough to be
// sent one byte a millisecond.
constexpr std::size_t kSmallSize = 240;

// The i / 977 term shifts the pattern as the position grows, so a chunk stored twice or in the
// wrong place can't pass the comparison. Byte 0 is 0, byte 1 is 131 and byte 2 is 262 & 0xff = 6;
// byte 1024 would repeat byte 0 without the shift, but comes out as 1.
std::string servedBytes() {
    std::string bytes(kFileSize, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + i / 977) & 0xff);
    return bytes;
}

// Runs in the initializer of the fixture's server, so the folder and both files exist before the
// server is built. The directories come first because canonical() throws on a path that doesn't
// exist, and each temporary stream closes its file at the end of its own statement.
devserver::DevServerOptions cdnOf(const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    std::ofstream(root / kName, std::ios::binary) << servedBytes();
    std::ofstream(root / kSmallName, std::ios::binary) << servedBytes().substr(0, kSmallSize);
    devserver::DevServerOptions options;
    options.cdnRoot = std::filesystem::canonical(root);
    options.devdataSource.clear();
    return options;
}

class CapacityDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        lightmvc::Context::reset();
        runtime = std::make_unique<rt::Runtime>();
        ASSERT_TRUE(server.start());
        url = server.cdnUrl(kName, "1");
    }
    // The download goes first, while the runtime and the server still exist, and two frames run
    // whatever it left queued. Only then do the server, the runtime and the context go.
    void TearDown() override {
        download.reset();
        runtime->runFrames(2);
        server.stop();
        runtime.reset();
        lightmvc::Context::reset();
    }

    // Runs up to 3000 rounds of one frame each, waiting for HTTP activity only while the condition
    // is still false. The condition is asked several times a round, so it must have no side
    // effects. Running out of rounds returns false and fails nothing by itself, so callers must
    // check the result.
    bool framesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(5);
        }
        return done();
    }
    // Makes the download and records its signals into `events`.
    CapacityDownload& make(const std::string& fileName = kName, std::uint64_t chunk = 50000) {
        // A second call replaces the earlier download but keeps `events` and `reports`, so a test
        // that reuses the fixture clears what it compares. `url` is read here, so a test that
        // serves another file must set it before calling.
        download = std::make_unique<CapacityDownload>();
        CapacityDownload& d = *download;
        // The return value must agree with the folder's own name check, for refused names as well
        // as accepted ones.
        EXPECT_EQ(d.setBaseInfo(url, fileName, chunk), rt::AppFolders::isSafeName(fileName));
        d.loadInfo_SN.add([this](std::uint64_t size, std::uint64_t start) {
            events.push_back("info " + std::to_string(size) + " " + std::to_string(start));
        });
        // These checks run on each report of every test that uses make(), not just in the speed
        // test.
        d.loadProgress_SN.add([this, &d](std::uint64_t size, std::uint64_t soFar, double speed) {
            EXPECT_EQ(size, d.fileSize());
            EXPECT_GE(speed, 0.0);
            EXPECT_LE(soFar, size);
            reports.push_back({rt::getTimer(), soFar, speed});
        });
        d.loadFail_SN.add([this] { events.push_back("fail"); });
        d.loadSuccess.add([this] { events.push_back("success"); });
        return d;
    }
    // Looks at the last event only, so an "info" alone doesn't count as an end.
    bool ended() const { return !events.empty() && (events.back() == "fail" || events.back() == "success"); }
    // The size probe is recognised by its missing range; the chunk requests carry one.
    std::vector<std::string> ranges() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests(Route::Cdn)) out.push_back(r.range.empty() ? "probe" : r.range);
        return out;
    }
    // A missing file and an empty one both give an empty string. It reads kName only, so the test
    // of the small file reads its own.
    std::string local() const {
        auto bytes = rt::AppFolders::instance().read(rt::AppFolder::Storage, kName);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // Probes, then on the size starts the chunks, and runs to the end.
    void runToEnd(CapacityDownload& d) {
        // Added after the recorder from make(), so "info" is recorded before the first chunk is
        // asked for. After the wait `d` must not be touched, because a success listener may have
        // destroyed it. The two extra frames let a surplus event or request show up.
        d.loadInfo_SN.add([&d](std::uint64_t, std::uint64_t) { d.startRangeLoad(); });
        d.getWebFileInfo();
        EXPECT_TRUE(framesUntil([&] { return ended(); }));
        runtime->runFrames(2);
    }

    // The order of these members matters: the server's initializer uses data.path, so the folder
    // is constructed before the server and destroyed after it.
    rt::test::TempDataDir data;
    devserver::DevServer server{cdnOf(data.path / "cdn")};
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<CapacityDownload> download;
    std::string url;
    std::vector<std::string> events;
    struct Report {
        std::int64_t time;
        std::uint64_t soFar;
        double speed;
    };
    std::vector<Report> reports;
};

TEST_F(CapacityDownloadTest, TwoAndAHalfChunksArriveInThreeRangesAndEqualTheServedFile) {
    runToEnd(make());
    EXPECT_EQ(events, (std::vector<std::string>{"info 125000 0", "success"}));
    // The last range stops at the file's end: 125000 - 100000 leaves 25000 bytes, so it ends at
    // 124999 and not at 149999.
    EXPECT_EQ(ranges(), (std::vector<std::string>{"probe", "bytes=0-49999", "bytes=50000-99999",
                                                  "bytes=100000-124999"}));
    EXPECT_TRUE(local() == servedBytes());
    EXPECT_TRUE(download->complete());
    EXPECT_EQ(download->startPoint(), kFileSize);
}

TEST_F(CapacityDownloadTest, EachReportGivesTheSpeedSinceTheLastOne) {
    // A slow answer, one byte a millisecond, reports its progress over many frames.
    url = server.cdnUrl(kSmallName, "1");
    // Faults are used up in the order they are scripted, one per request. The zero delay lets the
    // probe through unharmed, and the three slow answers then meet the three chunks.
    server.scriptFault(Route::Cdn, Fault::delayed(std::chrono::milliseconds(0)), 1);
    server.scriptFault(Route::Cdn, Fault::trickled(std::chrono::milliseconds(1)), 3);
    runToEnd(make(kSmallName, 100));
    EXPECT_EQ(events, (std::vector<std::string>{"info 240 0", "success"}));
    EXPECT_EQ(ranges(), (std::vector<std::string>{"probe", "bytes=0-99", "bytes=100-199", "bytes=200-239"}));
    const auto bytes = rt::AppFolders::instance().read(rt::AppFolder::Storage, kSmallName);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(std::string(bytes->begin(), bytes->end()) == servedBytes().substr(0, kSmallSize));
    ASSERT_GE(reports.size(), 4u);
    int checked = 0;
    for (std::size_t i = 1; i < reports.size(); ++i) {
        const Report& before = reports[i - 1];
        const Report& now = reports[i];
        EXPECT_GT(now.time, before.time) << "a report in the same millisecond is skipped";
        // Within one chunk (the earlier report not at the chunk's end).
        if (before.soFar % 100 == 0 || now.soFar / 100 != before.soFar / 100) continue;
        // The speed is in bytes per second over the gap between two reports: from 40 to 73 bytes
        // in 33 ms gives 33 * 1000 / 33 = 1000. Pairs that touch or cross a chunk's end, such as
        // 60 to 100 or 90 to 120, were skipped above.
        EXPECT_DOUBLE_EQ(now.speed, static_cast<double>(now.soFar - before.soFar) * 1000.0 /
                                        static_cast<double>(now.time - before.time));
        ++checked;
    }
    // Without this the loop could skip every pair and the test would still pass.
    EXPECT_GT(checked, 0);
}

TEST_F(CapacityDownloadTest, DroppedConnectionsSpendTheBudgetAndANewDownloadResumesFromTheLocalLength) {
    // The probe and the first chunk pass; then every connection is dropped.
    // (The HTTP client may itself retry a dropped keep-alive connection once,
    // so the number of requests per error is one or two.)
    server.scriptFault(Route::Cdn, Fault::delayed(std::chrono::milliseconds(0)), 2);
    // Ten errors at up to two requests each use at most 20 of these, so the drops can't run out
    // before the budget does.
    server.scriptFault(Route::Cdn, Fault::dropped(), 40);
    runToEnd(make());
    EXPECT_EQ(events, (std::vector<std::string>{"info 125000 0", "fail"}));
    const std::vector<std::string> asked = ranges();
    // The probe, the first chunk and at least one request for each of the ten errors make 12.
    ASSERT_GE(asked.size(), 12u);
    EXPECT_EQ(asked[0], "probe");
    EXPECT_EQ(asked[1], "bytes=0-49999");
    for (std::size_t i = 2; i < asked.size(); ++i)
        EXPECT_EQ(asked[i], "bytes=50000-99999") << "from the local length";
    EXPECT_EQ(local().size(), 50000u);
    EXPECT_EQ(download->errorBudget(), 0);
    // Some of the 40 drops are still unused and would hit the second download.
    server.clearFaults();

    // A later download of the same file goes on where the file stops.
    server.clearRequests();
    events.clear();
    runToEnd(make());
    // The second number is the start point: the 50000 bytes already in the local file.
    EXPECT_EQ(events, (std::vector<std::string>{"info 125000 50000", "success"}));
    EXPECT_EQ(ranges(), (std::vector<std::string>{"probe", "bytes=50000-99999", "bytes=100000-124999"}));
    EXPECT_TRUE(local() == servedBytes());
}

TEST_F(CapacityDownloadTest, OneBudgetOfTenCoversTheProbeAndTheChunks) {
    // Four failed probes and six failed chunks make exactly ten. If the probe's success refilled
    // the budget, the seventh chunk request would get a normal answer and the download would
    // succeed.
    server.scriptFault(Route::Cdn, Fault::withStatus(500), 4);
    server.scriptFault(Route::Cdn, Fault::delayed(std::chrono::milliseconds(0)), 1);  // the probe passes
    server.scriptFault(Route::Cdn, Fault::withStatus(503), 6);
    runToEnd(make());
    EXPECT_EQ(events, (std::vector<std::string>{"info 125000 0", "fail"}));
    EXPECT_EQ(ranges().size(), 11u) << "four probes, the probe that passed, six chunks";
    EXPECT_TRUE(local().empty());
    runtime->runFrames(5);
    EXPECT_EQ(server.requests(Route::Cdn).size(), 11u) << "nothing more after the failure";
}

TEST_F(CapacityDownloadTest, AnAnswerOtherThanTheAskedBytesIsAnErrorNotAppended) {
    // An answer shorter (or longer) than the asked range must not land in the file.
    server.scriptFault(Route::Cdn, Fault::delayed(std::chrono::milliseconds(0)), 1);
    // Five bytes come back where 50000 were asked for. The same range is asked again, and the
    // budget drops from ten to nine.
    server.scriptFault(Route::Cdn, Fault::answered("short"), 1);
    runToEnd(make());
    EXPECT_EQ(events.back(), "success");
    EXPECT_EQ(ranges(), (std::vector<std::string>{"probe", "bytes=0-49999", "bytes=0-49999",
                                                  "bytes=50000-99999", "bytes=100000-124999"}));
    EXPECT_TRUE(local() == servedBytes());
    EXPECT_EQ(download->errorBudget(), 9);
}

TEST_F(CapacityDownloadTest, ACompleteLocalFileIsReportedAndAsksNoChunk) {
    const std::string bytes = servedBytes();
    ASSERT_TRUE(rt::AppFolders::instance().write(rt::AppFolder::Storage, kName,
                                                 std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    CapacityDownload& d = make();
    d.getWebFileInfo();
    // Waits for the first event and not for ended(), because a complete file raises neither
    // success nor failure.
    ASSERT_TRUE(framesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"info 125000 125000"}));
    EXPECT_TRUE(d.complete());
    d.startRangeLoad();
    d.continueLoad();
    runtime->runFrames(5);
    EXPECT_EQ(ranges(), (std::vector<std::string>{"probe"}));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(CapacityDownloadTest, DestoryEndsBothLoadsAndEmptiesTheSignals) {
    CapacityDownload& d = make();
    d.getWebFileInfo();
    // Called before any frame has run, so the probe is still under way; the ten frames that follow
    // would bring its answer if it had survived.
    d.destory();
    runtime->runFrames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(d.loadInfo_SN.numListeners() + d.loadProgress_SN.numListeners() + d.loadFail_SN.numListeners() +
                  d.loadSuccess.numListeners(),
              0u);
}

TEST_F(CapacityDownloadTest, DestroyedFromItsOwnSuccessListener) {
    CapacityDownload& d = make();
    // Runs after the recorder from make(), so "success" is already in `events`. The object, and
    // the signal that is calling this listener, are destroyed in the middle of the dispatch.
    d.loadSuccess.add([this] { download.reset(); });
    runToEnd(d);
    EXPECT_EQ(download, nullptr);
    EXPECT_TRUE(local() == servedBytes());
}

TEST_F(CapacityDownloadTest, LocalFileStaysInsideTheStorageFolder) {
    // A step to the parent, an absolute path, an empty name, and a path that enters a folder only
    // to climb out above it.
    for (const std::string name : {"../outside.bin", "/tmp/abs.bin", "", "a/../../b"}) {
        events.clear();
        CapacityDownload& d = make(name);
        EXPECT_FALSE(d.localFile().has_value()) << name;
        d.getWebFileInfo();
        // No frame has run since the call, so the failure must be raised inside getWebFileInfo()
        // itself.
        EXPECT_EQ(events, std::vector<std::string>{"fail"}) << name;
    }
    runtime->runFrames(3);
    EXPECT_TRUE(server.requests(Route::Cdn).empty());
    EXPECT_FALSE(std::filesystem::exists(data.path / "data" / "outside.bin"));
    // A chunk size of zero could never advance the download, and it throws where an unsafe name
    // only returns false.
    EXPECT_THROW(CapacityDownload().setBaseInfo(url, kName, 0), std::invalid_argument);
}

}  // namespace
