/*
 * Exercises the picture cache from request to callback: a name becomes a key, waits in a queue
 * sorted by priority, and at a tick is looked up in the install folder, then in the storage
 * folder, then downloaded from the development server. Ticks come from the virtual clock and
 * answers are delivered by frames, so the helpers move the two separately to catch states in
 * between. Request counts on the server tell a download from a picture served out of a folder. The
 * folders outlive a reset of the cache, which is how a restart is imitated.
 */
#include "net/ImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "global/UrlConfig.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TweenEngine.h"
#include "runtime/support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using devserver::Fault;
using devserver::Pictures;

// The size of a picture the stand-in draws, as the log notes it.
const std::string kDrawn = std::to_string(Pictures::kSide) + "x" + std::to_string(Pictures::kSide);
using devserver::Route;
using net::ImageCache;
using Bytes = std::vector<std::uint8_t>;
using Log = std::vector<std::string>;

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A PNG of the given size, written by the same library that decodes it.
std::string pngOfSize(int width, int height) {
    const std::vector<std::uint8_t> bytes = rt::BitmapData(width, height).toPng();
    return std::string(bytes.begin(), bytes.end());
}

class ImageCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The HTTP service, cache and configuration are static, so they are cleared here as well
        // as in TearDown() to keep one test's downloads out of the next.
        rt::HttpService::reset();
        runtime = std::make_unique<rt::Runtime>();
        ImageCache::reset();
        global::UrlConfig::reset();
        cdn = data.path / "cdn";
        fs::create_directories(cdn / "img");
        devserver::DevServerOptions options;
        options.cdnRoot = cdn;
        // A worker per download under way: a connection kept open by the
        // client holds its worker, and the rest would wait for its time-out.
        options.workerThreads = 2 * ImageCache::concurrentLoadLimit;
        server = std::make_unique<devserver::DevServer>(options);
        ASSERT_TRUE(server->start());
        // Has to follow both the configuration reset, which would drop it, and the server start,
        // which settles the address.
        global::UrlConfig::cdnCaheImg_PreUrl = server->pictureUrl();
    }
    void TearDown() override {
        ImageCache::reset();
        server->stop();
        rt::HttpService::reset();
        global::UrlConfig::reset();
        runtime.reset();
    }

    // Needs a live cache, so it is for use after a first request: current() can be null following
    // a reset.
    ImageCache& cache() { return *ImageCache::current(); }
    std::size_t downloads() const { return server->requestCount(Route::Cdn); }

    // A callback of the plain form that logs "<label> <key> <width>x<height>".
    ImageCache::Callback::KeyPicture logAs(const std::string& label) {
        return [this, label](const std::string& key, const ImageCache::Picture& picture) {
            log.push_back(label + " " + key + " " + std::to_string(picture->width()) + "x" +
                          std::to_string(picture->height()));
        };
    }
    // Sends in the plain form, without tag, arguments or holder, so that a log line is the label,
    // the key and the picture size.
    void ask(const std::string& name, const std::string& label, int priority = ImageCache::kDefaultPriority) {
        ImageCache::GetImageWithCallBack(name, logAs(label), true, priority);
    }

    // One frame 100 ms on: answers that came are delivered, then the queue ticks.
    void tick() {
        // The time step is exactly one tick long, so one call gives one pass over the queue.
        runtime->advance(ImageCache::kTickMs);
        runtime->frame();
    }
    // The queue ticks once, delivering no answer first.
    void tickWithoutAnswers() {
        // The queue's timer hangs on the tween engine. Updating that engine alone starts loads
        // while finished downloads stay undelivered until a full frame, which keeps the count of
        // downloads under way predictable.
        runtime->advance(ImageCache::kTickMs);
        rt::TweenEngine::instance().update(runtime->now());
    }
    // Frames without time passing (so without ticks) until no download is under way.
    void settle() {
        // Time stands still here, so a failed load waits for its next attempt instead of starting
        // it at once. The frame limit keeps a stuck download from hanging the test.
        for (int frame = 0; frame < 3000 && cache().downloadsUnderWay() > 0; ++frame) {
            runtime->advance(0);
            runtime->frame();
            rt::HttpService::instance().waitForActivity(10);
        }
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(cache().downloadsUnderWay(), 0u);
    }
    // Ticks and settles until nothing waits and nothing is under way.
    void drain() {
        // A load that fails needs a new tick for each attempt, so several rounds may be needed.
        // Fifty bounds the loop, and the check after it reports a queue that never emptied.
        for (int round = 0; round < 50 && ImageCache::current() &&
                            (!cache().queuedKeys().empty() || cache().downloadsUnderWay() > 0);
             ++round) {
            tick();
            settle();
        }
        ASSERT_TRUE(cache().queuedKeys().empty());
    }

    // The application folder is never written by the client: the test installs its files.
    void put(rt::AppFolder folder, const std::string& name, const std::string& bytes) {
        // The install folder is filled through the file system directly, and the other folder
        // through the runtime's own write call.
        if (folder == rt::AppFolder::Application)
            std::ofstream(data.path / "assets" / name, std::ios::binary) << bytes;
        else
            ASSERT_TRUE(rt::AppFolders::instance().write(folder, name, bytesOf(bytes)));
    }
    // Files are stored under the key, not the requested name, so a name with a blank must be given
    // in its changed form. No value means that there is no such file.
    std::optional<std::string> stored(const std::string& key) const {
        auto bytes = rt::AppFolders::instance().read(rt::AppFolder::Storage, key);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }

    // As the first member, the folder is created before and removed after the runtime and the
    // server that use it.
    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    fs::path cdn;
    std::unique_ptr<devserver::DevServer> server;
    Log log;
};

TEST_F(ImageCacheTest, KeyRuleReplacesOnlyTheFirstBlank) {
    struct Case {
        const char* name;
        const char* key;
    };
    for (const Case& c : {Case{"icon a b.png", "icon_a b.png"}, Case{"icon_a_b.png", "icon_a_b.png"},
                          Case{" lead.png", "_lead.png"}, Case{"plain.png", "plain.png"}})
        EXPECT_EQ(ImageCache::keyOf(c.name), c.key) << c.name;

    // Two names of one key share one load while it waits.
    ask("icon_a b.png", "first");
    // Both names turn into icon_a_b.png, as each has just one blank to replace. Two callbacks
    // therefore hang on a single queue entry.
    ask("icon a_b.png", "second");
    EXPECT_EQ(cache().queuedKeys(), Log{"icon_a_b.png"});
    drain();
    EXPECT_EQ(log, (Log{"first icon_a_b.png " + kDrawn, "second icon_a_b.png " + kDrawn}));
    EXPECT_EQ(downloads(), 1u);
}

TEST_F(ImageCacheTest, RequestsWaitingForOneKeyShareOneLoadAndAreServedInRequestOrder) {
    ask("item_1001.png", "a");
    ImageCache::GetImageWithCallBack("item_1001.png");  // no callback: joins, adds nobody
    ask("item_1001.png", "b", 1);                       // joins: the waiting load keeps its priority
    ask("item_1002.png", "c", 2);
    // The second request for item_1001.png asked for priority 1 but joined the waiting load with
    // its default one. Had it raised the priority, that key would stand ahead of item_1002.png
    // with 2.
    EXPECT_EQ(cache().queuedKeys(), (Log{"item_1002.png", "item_1001.png"}));
    drain();
    // The two downloads run side by side and may end in either order.
    std::erase(log, "c item_1002.png " + kDrawn);
    EXPECT_EQ(log, (Log{"a item_1001.png " + kDrawn, "b item_1001.png " + kDrawn}));
    EXPECT_EQ(downloads(), 2u);
}

TEST_F(ImageCacheTest, QueueIsInAscendingPriorityWithEqualPrioritiesInRequestOrder) {
    ask("a.png", "a");
    ask("b.png", "b");
    ask("c.png", "c", 1);
    ask("d.png", "d");
    ask("e.png", "e", 9);
    ask("f.png", "f", 1);
    // The two with priority 1 come first in the order asked, then the three with the default, then
    // the one with 9. A lower number means an earlier start.
    EXPECT_EQ(cache().queuedKeys(), (Log{"c.png", "f.png", "a.png", "b.png", "d.png", "e.png"}));
}

TEST_F(ImageCacheTest, EachCallbackIsCalledInTheFormItsTagAndArgumentsAsk) {
    // The values are held as std::any, and any_cast needs the exact type. A bare literal would be
    // stored as a character pointer and make the cast to std::string throw.
    const ImageCache::Arguments args{std::string("slot"), 7};
    auto argsText = [](const ImageCache::Arguments& a) {
        return std::any_cast<std::string>(a.at(0)) + "," + std::to_string(std::any_cast<int>(a.at(1)));
    };
    // The four requests share one load but keep their own forms: tag and arguments, tag alone,
    // arguments alone, and neither. Callbacks run in request order, so the log can be compared as
    // a whole.
    ImageCache::GetImageWithCallBack(
        "pic_1.png",
        [&](const std::string& tag, const std::string& key, const ImageCache::Picture& p,
            const ImageCache::Arguments& a) {
            log.push_back(tag + " " + key + " " + argsText(a) + " " + std::to_string(p->width()));
        },
        true, 4, "head", args);
    ImageCache::GetImageWithCallBack(
        "pic_1.png",
        [&](const std::string& tag, const std::string& key, const ImageCache::Picture&) {
            log.push_back(tag + " " + key);
        },
        true, 4, "face");
    ImageCache::GetImageWithCallBack(
        "pic_1.png",
        [&](const std::string& key, const ImageCache::Picture&, const ImageCache::Arguments& a) {
            log.push_back(key + " " + argsText(a));
        },
        true, 4, "", args);
    ImageCache::GetImageWitCallBack_UseCache("pic_1.png", logAs("plain"));
    drain();
    EXPECT_EQ(log, (Log{"head pic_1.png slot,7 " + std::to_string(Pictures::kSide), "face pic_1.png",
                        "pic_1.png slot,7", "plain pic_1.png " + kDrawn}));

    // A callback that cannot take what its request gives is a programming error.
    EXPECT_THROW(ImageCache::GetImageWithCallBack("pic_2.png", logAs("x"), true, 4, "tag"),
                 std::invalid_argument);
    EXPECT_THROW(ImageCache::GetImageWithCallBack("pic_2.png", logAs("x"), true, 4, "", args),
                 std::invalid_argument);
    // The form is checked before anything is queued, so a refused request leaves no load behind.
    EXPECT_TRUE(cache().queuedKeys().empty());
}

TEST_F(ImageCacheTest, AtMostTwentyDownloadsAreUnderWayAndTheRestStartAsTheyEnd) {
    for (int i = 0; i < 25; ++i) ask("many_" + std::to_string(i) + ".png", std::to_string(i));
    // No answer is delivered during this tick, so no slot is freed and the 25 requests split into
    // 20 under way and 5 waiting.
    tickWithoutAnswers();
    EXPECT_EQ(cache().downloadsUnderWay(), ImageCache::concurrentLoadLimit);
    EXPECT_EQ(cache().queuedKeys().size(), 5u);
    settle();
    EXPECT_EQ(log.size(), 20u);
    EXPECT_EQ(cache().queuedKeys().size(), 5u) << "nothing starts between ticks";
    // The freed slots are filled by this tick, not by the endings of the earlier downloads.
    tickWithoutAnswers();
    EXPECT_EQ(cache().downloadsUnderWay(), 5u);
    settle();
    EXPECT_EQ(log.size(), 25u);
    EXPECT_EQ(downloads(), 25u);
}

TEST_F(ImageCacheTest, InstallFolderThenStorageFolderThenDownloadAndEveryServedPictureIsStoredOnce) {
    // The pictures are drawn from different texts, so the stored bytes show which source a file
    // came from.
    const std::string installed = Pictures::draw("installed");
    const std::string keptInStore = Pictures::draw("kept");
    put(rt::AppFolder::Application, "both.png", installed);
    put(rt::AppFolder::Storage, "both.png", keptInStore);
    put(rt::AppFolder::Application, "installed.png", installed);
    put(rt::AppFolder::Storage, "stored.png", keptInStore);
    put(rt::AppFolder::Storage, "empty.png", "");  // an empty file counts as none

    for (const char* name : {"both.png", "installed.png", "stored.png", "empty.png", "downloaded.png"})
        ask(name, "got");
    drain();
    EXPECT_EQ(log.size(), 5u);
    // The two are empty.png and downloaded.png; both.png, installed.png and stored.png are served
    // from the folders.
    EXPECT_EQ(downloads(), 2u) << "only the names that neither folder holds";
    EXPECT_EQ(stored("both.png"), keptInStore) << "a stored file is never written over";
    EXPECT_EQ(stored("installed.png"), installed) << "also a picture of the install folder is stored";
    EXPECT_EQ(stored("empty.png"), Pictures::draw("empty.png"));
    EXPECT_EQ(stored("downloaded.png"), Pictures::draw("downloaded.png"));

    // After a restart the downloaded picture comes from the storage folder.
    ImageCache::reset();
    // The reset dropped the cache's memory but not the files, so the unchanged download count
    // proves that the storage folder served this request.
    ask("downloaded.png", "again");
    drain();
    EXPECT_EQ(log.back(), "again downloaded.png " + kDrawn);
    EXPECT_EQ(downloads(), 2u);
}

TEST_F(ImageCacheTest, FileThatNoLongerDecodesGivesWayToADownload) {
    struct Case {
        rt::AppFolder folder;
        std::string bytes;
        bool removed;  // whether the damaged file is gone afterwards
    };
    // This is a well-formed picture one pixel wider than allowed, so it is turned down for its
    // size and not for broken data.
    const std::string tooLarge = pngOfSize(ImageCache::kMaxPictureWidth + 1, 1);
    int n = 0;
    for (const Case& c :
         {Case{rt::AppFolder::Storage, "truncated", true}, Case{rt::AppFolder::Storage, tooLarge, true},
          Case{rt::AppFolder::Application, "truncated", false}}) {
        const std::string name = "damaged_" + std::to_string(n++) + ".png";
        put(c.folder, name, c.bytes);
        const std::size_t before = downloads();
        ask(name, "got");
        drain();
        EXPECT_EQ(log.back(), "got " + name + " " + kDrawn) << name;
        EXPECT_EQ(downloads(), before + 1) << name;
        // The download ends up in the storage folder in all three cases: over the damaged file if
        // that lay there, or as a new file beside the damaged one of the install folder.
        EXPECT_EQ(stored(name), Pictures::draw(name)) << name;
        if (c.folder == rt::AppFolder::Application) {
            EXPECT_TRUE(fs::exists(data.path / "assets" / name)) << "the install folder is never written";
        }
    }
}

TEST_F(ImageCacheTest, FailedDownloadsAreTriedFiveTimesInAll) {
    struct Case {
        int failures;
        Log served;
    };
    // With four failures the fifth attempt succeeds and serves both callers. With five, the load
    // is given up and neither callback is called, so a caller gets no word of the failure.
    for (const Case& c : {Case{4, {"a fail_4.png " + kDrawn, "b fail_4.png " + kDrawn}}, Case{5, {}}}) {
        const std::string name = "fail_" + std::to_string(c.failures) + ".png";
        log.clear();
        // Every kind of failure: no answer, an error status, bytes that are no
        // picture, a picture over the size cap; then whatever is left. No
        // answer comes first and on a fresh connection, since the transfer
        // library sends a request again once when a kept-open connection
        // turns out to be closed.
        rt::HttpService::reset();
        server->scriptFault(Route::Cdn, Fault::dropped());
        server->scriptFault(Route::Cdn, Fault::withStatus(500));
        server->pictures().scriptBody(std::string(Pictures::kNotAPicture));
        server->pictures().scriptBody(pngOfSize(16, ImageCache::kMaxPictureHeight + 1));
        if (c.failures == 5) server->scriptFault(Route::Cdn, Fault::withStatus(404));
        const std::size_t before = downloads();
        ask(name, "a");
        // One tick and one settle make exactly the first attempt, which fails and puts the load
        // back into the queue for "b" to join.
        tick();
        settle();
        ask(name, "b");  // joins the load that waits for its next attempt
        drain();
        // After the queue is empty, five more ticks give a sixth attempt the chance to show itself
        // in the count below.
        for (int i = 0; i < 5; ++i) tick();
        EXPECT_EQ(log, c.served) << name;
        // Five downloads in both cases: joining between two attempts does not start the count
        // anew.
        EXPECT_EQ(downloads(), before + 5) << name;
        EXPECT_EQ(stored(name).has_value(), c.failures == 4) << name;
        server->clearFaults();
    }
}

TEST_F(ImageCacheTest, FailedLoadGoesBehindEveryWaitingLoadUntilTheNextRequestSortsTheQueue) {
    ask("gone+1.png", "gone", 1);  // the CDN has no such picture
    // The load is started but its failure is not yet delivered, so late.png enters the queue while
    // gone+1.png is out of it.
    tickWithoutAnswers();
    ask("late.png", "late", 9);
    settle();
    // The failed load is put at the end without regard to its priority of 1, behind a load with 9.
    // The next request sorts the whole queue again and brings it back to the front.
    EXPECT_EQ(cache().queuedKeys(), (Log{"late.png", "gone+1.png"}));
    ask("next.png", "next", 5);
    EXPECT_EQ(cache().queuedKeys(), (Log{"gone+1.png", "next.png", "late.png"}));
}

TEST_F(ImageCacheTest, RequestForAKeyThatStartedMakesASecondLoad) {
    // Ended before the second starts: the second finds the stored file.
    ask("twice.png", "first");
    // The tick takes the key out of the queue, so the request below finds nothing to join and adds
    // a new load.
    tick();
    ask("twice.png", "second");
    EXPECT_EQ(cache().queuedKeys(), Log{"twice.png"}) << "a started load is not joined";
    // No tick happens here, so the first download ends and is stored before the second load starts
    // in drain().
    settle();
    drain();
    EXPECT_EQ(log, (Log{"first twice.png " + kDrawn, "second twice.png " + kDrawn}));
    EXPECT_EQ(downloads(), 1u);

    // Still under way when the second starts: both download.
    ask("both_ways.png", "first");
    tickWithoutAnswers();
    ask("both_ways.png", "second");
    // The first picture has not been stored yet, so the second load finds no file and downloads as
    // well. With the one download above, that makes three.
    tickWithoutAnswers();
    EXPECT_EQ(cache().downloadsUnderWay(), 2u);
    settle();
    EXPECT_EQ(downloads(), 3u);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ImageCacheTest, RequestMadeFromACallbackStartsANewLoad) {
    // By the time a callback runs, its load is no longer in the queue, so asking for the same key
    // again makes a separate load instead of adding a caller to the list being served.
    ImageCache::GetImageWithCallBack("echo.png", [this](const std::string& key, const ImageCache::Picture&) {
        log.push_back("first " + key);
        ask(key, "again");
    });
    drain();
    EXPECT_EQ(log, (Log{"first echo.png", "again echo.png " + kDrawn}));
    EXPECT_EQ(downloads(), 1u) << "the second load is served from the storage folder";
}

TEST_F(ImageCacheTest, HolderGetsThePictureScaledToItsWidthOnce) {
    auto holderOfWidth = [](double width) {
        // A sprite takes its width from its children, so a drawn rectangle of the wanted width
        // stands in for the holder's content.
        auto holder = std::make_shared<rt::Sprite>();
        auto ground = std::make_shared<rt::Shape>();
        ground->graphics().beginFill(0);
        ground->graphics().drawRect(0, 0, width, 10);
        holder->addChild(ground);
        return holder;
    };
    // The wide holder is twice the picture's width, which gives a scale of 2. The narrow one alone
    // would give 0.5.
    auto wide = holderOfWidth(2 * Pictures::kSide);
    auto narrow = holderOfWidth(Pictures::kSide / 2);
    auto gone = holderOfWidth(50);
    ImageCache::GetImageWithCallBack("held.png", logAs("wide"), true, 4, "", std::nullopt, wide);
    ImageCache::GetImageWithCallBack("held.png", logAs("gone"), true, 4, "", std::nullopt, gone);
    ImageCache::GetImageWithCallBack("held.png", logAs("narrow"), true, 4, "", std::nullopt, narrow);
    // This drops the last owning reference, so the cache must not keep holders alive and has to
    // cope with one that has gone.
    gone.reset();
    drain();
    EXPECT_EQ(log.size(), 3u) << "a holder that is gone leaves its callback served";
    // One bitmap serves both holders, and a display object has a single parent, so adding it to
    // the narrow holder takes it out of the wide one. The wide one keeps just its rectangle.
    EXPECT_EQ(wide->numChildren(), 1) << "the later holder took the picture over";
    ASSERT_EQ(narrow->numChildren(), 2);
    const auto shown = std::dynamic_pointer_cast<rt::Bitmap>(narrow->getChildAt(1));
    ASSERT_TRUE(shown);
    EXPECT_DOUBLE_EQ(shown->scaleX(), 2.0) << "scaled for the first holder only";
    EXPECT_DOUBLE_EQ(shown->scaleY(), 2.0);
    EXPECT_EQ(shown->bitmapData()->width(), Pictures::kSide);
}

TEST_F(ImageCacheTest, NamesAreResolvedOnlyInsideTheFoldersAndEncodedInTheAddress) {
    for (const char* name : {"../secret.png", "/etc/secret.png", "a\\b.png", "", "folder/"}) {
        // A name that climbs out of the folder, is absolute, holds a backslash or ends in a slash
        // is dropped without an exception. Its callback is never called.
        ask(name, "unsafe");
        ASSERT_TRUE(ImageCache::current());
        EXPECT_TRUE(cache().queuedKeys().empty()) << name;
    }
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(downloads(), 0u);

    struct Case {
        const char* path;
        const char* encoded;
    };
    // Slashes stay as path separators, while other special characters are written as their UTF-8
    // bytes in percent form: 名 has three bytes and becomes %E5%90%8D. The percent sign itself is
    // encoded too, so 100%.png gives 100%25.png.
    for (const Case& c : {Case{"icon_a b.png", "icon_a%20b.png"}, Case{"a&b=c?.png", "a%26b%3Dc%3F.png"},
                          Case{"sub/名.png", "sub/%E5%90%8D.png"}, Case{"100%.png", "100%25.png"}})
        EXPECT_EQ(ImageCache::addressOf(c.path), server->pictureUrl() + c.encoded) << c.path;

    // A name that needs encoding reaches its file.
    std::ofstream(cdn / "img" / "名字_#1 2.png", std::ios::binary) << Pictures::draw("x");
    // The first blank becomes an underscore through the key rule, and the file lies under that
    // key. The number sign must be encoded, or the rest of the name would count as a fragment and
    // not be sent.
    ask("名字 #1 2.png", "encoded");
    drain();
    EXPECT_EQ(log, Log{"encoded 名字_#1 2.png " + kDrawn});
}

TEST_F(ImageCacheTest, ResetDuringACallbackIsRefused) {
    bool refused = false;
    ImageCache::GetImageWithCallBack("reset.png", [&](const std::string&, const ImageCache::Picture&) {
        // A reset here would destroy the cache while it is still calling back, so it throws. The
        // exception is caught inside the callback, which lets the delivery finish normally.
        try {
            ImageCache::reset();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    drain();
    EXPECT_TRUE(refused);
}

}  // namespace
