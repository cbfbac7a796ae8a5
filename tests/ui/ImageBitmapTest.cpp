/*
 * Follows a picture widget from its name to its pixels: the table of downloaded pictures is tried
 * first, then the clip library, and last the image cache, with a loading clip shown meanwhile. An
 * arriving picture goes into the table, where later widgets find it at once. The source decides
 * ownership: pictures from the table are shared and outlive their widgets, while a library bitmap
 * belongs to one widget and is disposed with it. Cache and table are static state, reset around
 * each test, and requested pictures arrive only as ticks() drives the runtime.
 */
#include "ui/ImageBitmap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "net/ImageCache.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/support/TempDataDir.h"
#include "ui/BitdataChache.h"
#include "ui/Position.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::BitdataChache;
using ui::ImageBitmap;

// PNG bytes of an empty picture of the given size.
std::string pngOfSize(int width, int height) {
    const std::vector<std::uint8_t> bytes = rt::BitmapData(width, height).toPng();
    // The string is built from a range, so the zero bytes inside a PNG do not cut it short.
    return std::string(bytes.begin(), bytes.end());
}

// Pictures come from the install folder through the image cache, so a
// "download" arrives on the cache's next tick without any network.
class ImageBitmapTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        net::ImageCache::reset();
        BitdataChache::reset();
        // A library name that needs no download; its uneven sides show up a mix-up of width and
        // height.
        rt::ClipLibrary::define("lib40x30", R"({"kind": "bitmap", "width": 40, "height": 30})");
    }
    void TearDown() override {
        net::ImageCache::reset();
        BitdataChache::reset();
        UiTest::TearDown();
    }

    // The file name carries the extension that a widget's name leaves out: the widget card_7 is
    // served from card_7.png. The stream closes within the statement, so the file is complete
    // before the next tick.
    void install(const std::string& fileName, int width, int height) {
        std::ofstream(data.path / "assets" / fileName, std::ios::binary) << pngOfSize(width, height);
    }
    // Enough cache ticks for every waiting load to be served or given up.
    void ticks(int n = 3) {
        for (int i = 0; i < n; ++i) {
            // Time moves on by one cache interval before each frame, so n rounds give the cache n
            // turns.
            runtime->advance(net::ImageCache::kTickMs);
            runtime->frame();
        }
    }
    std::vector<std::string> queued() const {
        // There may be no cache object yet; that reads as an empty queue.
        auto* cache = net::ImageCache::current();
        return cache ? cache->queuedKeys() : std::vector<std::string>{};
    }

    rt::test::TempDataDir data;
};

TEST_F(ImageBitmapTest, LooksInTheDownloadedPicturesThenTheLibraryThenAsksTheCache) {
    auto downloaded = std::make_shared<rt::BitmapData>(12, 12);
    BitdataChache::setSmallBitcache("lib40x30", downloaded);  // also a library name: the table wins
    BitdataChache::setSmallBitcache("only_downloaded", downloaded);
    struct Case {
        std::string name;
        // True for a widget still loading as well, since its picture will come from the shared
        // table.
        bool shared;
        bool loading;
        bool sameBufferAsTable;
    };
    const Case cases[] = {
        {"lib40x30", true, false, true},
        {"only_downloaded", true, false, true},
        {"not_anywhere", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = std::make_shared<ImageBitmap>(c.name);
        EXPECT_EQ(image->shared(), c.shared);
        EXPECT_EQ(image->loadingClip() != nullptr, c.loading);
        EXPECT_EQ(image->numChildren(), 1);
        if (c.sameBufferAsTable) {
            ASSERT_TRUE(image->bitmap());
            EXPECT_EQ(image->bitmap()->bitmapData(), downloaded);
        }
    }
    EXPECT_EQ(queued(), std::vector<std::string>{"not_anywhere.png"}) << "only the missing name is requested";

    // With the table emptied, the same name falls through to the library: the widget now owns its
    // bitmap, and the width is 40 instead of the 12 of the downloaded picture.
    BitdataChache::reset();
    auto owned = std::make_shared<ImageBitmap>("lib40x30");
    EXPECT_FALSE(owned->shared());
    EXPECT_EQ(owned->bitmap()->width(), 40);
}

TEST_F(ImageBitmapTest, PictureStandsInItsAlignmentWhetherFromTheLibraryOrDownloaded) {
    install("dl40x30.png", 40, 30);
    struct Case {
        int alignment;
        double x, y;
    };
    // Offsets for a picture of 40 by 30: Middle moves it by minus half of each side, -20 and -15,
    // and BottomLeft lifts it by its whole height, -30.
    const Case cases[] = {
        {ImageBitmap::TopLeft, 0, 0},
        {ImageBitmap::Middle, -20, -15},
        {ImageBitmap::BottomLeft, 0, -30},
        {1, 0, 0},  // no such alignment: top-left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        // Empties the table so that dl40x30 has to arrive late in each case. Otherwise the second
        // case would find it at once, and placing a picture on arrival would be tested for the
        // first alignment alone.
        BitdataChache::reset();
        ImageBitmap library("lib40x30", c.alignment);
        auto downloaded = std::make_shared<ImageBitmap>("dl40x30", c.alignment);
        ticks();
        for (ImageBitmap* image : {&library, downloaded.get()}) {
            ASSERT_TRUE(image->bitmap());
            EXPECT_EQ(image->bitmap()->x(), c.x);
            EXPECT_EQ(image->bitmap()->y(), c.y);
            EXPECT_EQ(image->bitmap()->width(), 40);
        }
    }
}

TEST_F(ImageBitmapTest, DownloadedPictureReplacesTheLoadingClipAndIsSharedByLaterWidgets) {
    install("card_7.png", 24, 16);
    auto first = std::make_shared<ImageBitmap>("card_7");
    // Held here so that the clip can still be asked whether it plays after the widget has let go
    // of it.
    std::shared_ptr<rt::MovieClip> loading = first->loadingClip();
    ASSERT_TRUE(loading);
    EXPECT_EQ(first->getChildAt(0), loading);
    EXPECT_FALSE(first->bitmap());

    ticks();
    EXPECT_FALSE(first->loadingClip());
    EXPECT_FALSE(loading->isPlaying()) << "the loading clip is stopped when dropped";
    ASSERT_EQ(first->numChildren(), 1);
    ASSERT_TRUE(first->bitmap());
    EXPECT_EQ(first->getChildAt(0), first->bitmap());
    auto picture = BitdataChache::getSmallImgCache("card_7");
    ASSERT_TRUE(picture);
    EXPECT_EQ(first->bitmap()->bitmapData(), picture);

    // No tick runs before the checks below, so the picture can only have come from the table.
    auto second = std::make_shared<ImageBitmap>("card_7");
    EXPECT_FALSE(second->loadingClip()) << "shown at once";
    EXPECT_EQ(second->bitmap()->bitmapData(), picture);

    // The first widget gives up its child but not the pixels, which the second widget and the
    // table still use.
    first->destory();
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_FALSE(picture->disposed()) << "a shared picture is never freed by a widget";
    EXPECT_EQ(second->bitmap()->width(), 24);
    EXPECT_EQ(BitdataChache::getSmallImgCache("card_7"), picture);
}

TEST_F(ImageBitmapTest, ALatePictureTakesTheBoxItsHolderShapedAroundTheLoadingClip) {
    install("item_9.png", 64, 64);
    // A place of 80 by 40 fitted around the loading clip, as a reward slot does.
    ui::Position place(rt::Sprite{});
    place.setRect(rt::Rectangle{10, 20, 80, 40});
    auto shaped = std::make_shared<ImageBitmap>("item_9");
    place.fillWithObject(shaped, true, false);
    // Measured in the coordinates of the place, so the scale that the fitting gave the widget is
    // included.
    const rt::Rectangle before = shaped->getBounds(&place);
    auto plain = std::make_shared<ImageBitmap>("item_9_plain");
    // Written after the widget asked for it: the request only queues, and the file is read on a
    // later tick.
    install("item_9_plain.png", 64, 64);
    ticks();
    ASSERT_TRUE(shaped->bitmap());
    const rt::Rectangle after = shaped->getBounds(&place);
    // The scale was worked out for the size of the loading clip. Left unchanged for a picture of
    // another size, it would change the box, so the widget has to be fitted again when the picture
    // replaces the clip.
    EXPECT_DOUBLE_EQ(after.width, before.width);
    EXPECT_DOUBLE_EQ(after.height, before.height);
    ASSERT_TRUE(plain->bitmap());
    EXPECT_EQ(plain->width(), 64) << "a widget no holder shaped shows the picture at its own size";
}

TEST_F(ImageBitmapTest, ALatePictureTakesItsBoxWhateverFrameTheLoadingClipStandsOn) {
    // A loading clip whose bounds follow its animation: a dot going round a ring.
    rt::ClipLibrary::define(ImageBitmap::kLoadingClass, R"({"frames": [
        {"children": [{"kind": "shape", "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 10, "height": 10}]}]},
        {"children": [{"kind": "shape", "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 30, "height": 4}]}]}]})");
    install("chest_3.png", 64, 64);
    ui::Position place(rt::Sprite{});
    place.setRect(rt::Rectangle{10, 20, 80, 40});
    auto shaped = std::make_shared<ImageBitmap>("chest_3");
    place.fillWithObject(shaped, true, false);
    ASSERT_TRUE(shaped->loadingClip());
    // Frame 1 is 10 by 10, so fitting it to 80 by 40 scales by 8 and 4. Frame 2, 30 by 4, then
    // measures 240 by 16 under that scale. The box must therefore be the one from the fitting, not
    // one measured when the picture arrives.
    shaped->loadingClip()->gotoAndStop(2);
    ticks();
    ASSERT_TRUE(shaped->bitmap());
    const rt::Rectangle shown = shaped->getBounds(&place);
    EXPECT_DOUBLE_EQ(shown.x, 10);
    EXPECT_DOUBLE_EQ(shown.y, 20);
    EXPECT_DOUBLE_EQ(shown.width, 80);
    EXPECT_DOUBLE_EQ(shown.height, 40);
}

TEST_F(ImageBitmapTest, TableNameIsTheCacheKeyLessItsExtension) {
    // The cache turns the first blank into "_", and the table is filled
    // under that key, not under the name asked for.
    install("hero_a_b.png", 8, 8);
    ImageBitmap image("hero_a b");
    ticks();
    EXPECT_TRUE(BitdataChache::getSmallImgCache("hero_a_b"));
    EXPECT_FALSE(BitdataChache::getSmallImgCache("hero_a b"));
}

TEST_F(ImageBitmapTest, LibraryBitmapIsOwnedAndFreedByItsWidget) {
    ImageBitmap a("lib40x30");
    ImageBitmap b("lib40x30");
    // The test keeps both buffers, so they can still be asked about after destory() has dropped
    // the bitmap.
    std::shared_ptr<rt::BitmapData> dataA = a.bitmap()->bitmapData();
    std::shared_ptr<rt::BitmapData> dataB = b.bitmap()->bitmapData();
    EXPECT_NE(dataA, dataB) << "each widget holds its own buffer";

    a.destory();
    EXPECT_TRUE(dataA->disposed());
    EXPECT_FALSE(a.bitmap());
    EXPECT_EQ(a.numChildren(), 0);
    EXPECT_FALSE(dataB->disposed());
    EXPECT_EQ(b.bitmap()->width(), 40);
}

TEST_F(ImageBitmapTest, PictureArrivingAfterTheWidgetWasDestroyedOnlyFillsTheTable) {
    install("late.png", 10, 10);
    install("gone.png", 10, 10);
    // Two ways of being gone: this widget is destroyed but still held, so a late picture could
    // wrongly be added to it, while the next one no longer exists when its picture arrives.
    auto destroyed = std::make_shared<ImageBitmap>("late");
    destroyed->destory();
    auto released = std::make_shared<ImageBitmap>("gone");
    released->destory();
    released.reset();  // nothing holds the widget any more

    // Destroying a widget does not call off its request, so both pictures still reach the table.
    ticks();
    EXPECT_TRUE(BitdataChache::getSmallImgCache("late"));
    EXPECT_TRUE(BitdataChache::getSmallImgCache("gone"));
    EXPECT_EQ(destroyed->numChildren(), 0);
    EXPECT_FALSE(destroyed->bitmap());
    EXPECT_FALSE(destroyed->loadingClip());
}

TEST_F(ImageBitmapTest, WidgetDroppedWithoutDestroyIsNotReachedByItsPicture) {
    install("dropped.png", 10, 10);
    auto image = std::make_shared<ImageBitmap>("dropped");
    // No destory() comes first, so letting go of the last pointer must be enough to keep the
    // arriving picture from reaching the widget.
    image.reset();
    ticks();
    EXPECT_TRUE(BitdataChache::getSmallImgCache("dropped"));
}

TEST_F(ImageBitmapTest, PictureTheCacheGivesUpOnLeavesTheLoadingClip) {
    // A name that cannot become a file name is given up without a request.
    ImageBitmap image("../outside");
    ticks(5);
    EXPECT_TRUE(image.loadingClip());
    EXPECT_EQ(image.numChildren(), 1);
    EXPECT_FALSE(image.bitmap());
    // With no picture to replace it, the loading clip stays until the widget is destroyed.
    image.destory();
    EXPECT_EQ(image.numChildren(), 0);
    EXPECT_FALSE(image.loadingClip());
}

TEST_F(ImageBitmapTest, ClearingTheBitmapsKeepsTheDownloadedPictures) {
    auto picture = std::make_shared<rt::BitmapData>(4, 4);
    BitdataChache::setSmallBitcache("kept", picture);
    // Unlike reset(), which empties the table of downloaded pictures, clear() leaves that table
    // and its buffers alone.
    BitdataChache::clear();
    EXPECT_EQ(BitdataChache::getSmallImgCache("kept"), picture);
    EXPECT_FALSE(picture->disposed());
    EXPECT_FALSE(BitdataChache::getBitdata("no_such_bitmap"));
    // Each call for a library name gives a new buffer, so disposing one leaves the others usable.
    EXPECT_NE(BitdataChache::getBitdata("lib40x30"), BitdataChache::getBitdata("lib40x30"));
}

}  // namespace
