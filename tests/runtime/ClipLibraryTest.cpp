/*
 * Builds clips and bitmaps by class name from JSON descriptions and PNG files in a throwaway
 * folder, then examines the trees and pixels that come back. The library's root, definitions and
 * cached bitmaps are process-wide, so the fixture points the root at its own folder before a test
 * and resets the library after it. A description has to be written or defined before the call that
 * builds from it. The last test does without the fixture and builds a scene from wherever the
 * library looks after a reset.
 */
#include "runtime/ClipLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <cairo.h>
#include <unistd.h>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace {

namespace fs = std::filesystem;

struct Library : ::testing::Test {
    // The process id and the test name together keep the folders of parallel processes and
    // successive tests apart.
    fs::path dir =
        fs::temp_directory_path() / ("clips-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // One call makes both levels. The streams in write() create no folders, so this has to
        // happen first.
        fs::create_directories(dir / "bitmaps");
        rt::ClipLibrary::setRoot(dir);
    }
    void TearDown() override {
        // Definitions outlive a test unless they are reset, and would stand in for the files of
        // the next one.
        rt::ClipLibrary::reset();
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk when
    // this returns. A second write to the same name replaces the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(Library, UnknownClassesAndBrokenDescriptions) {
    // Caught by hand, since the class name and message carried by the error are checked too.
    try {
        rt::ClipLibrary::create("WindowMissing");
        FAIL() << "no error";
    } catch (const rt::ClipNotFoundError& e) {
        EXPECT_EQ(e.className(), "WindowMissing");
        EXPECT_NE(std::string(e.what()).find("WindowMissing"), std::string::npos);
    }
    // The same missing class that makes create() throw is a plain null here.
    EXPECT_EQ(rt::ClipLibrary::tryCreate("WindowMissing"), nullptr);
    // Names that climb out of the root count as unknown classes: a quiet false or null, with no
    // exception.
    EXPECT_FALSE(rt::ClipLibrary::hasClass("../etc/passwd"));
    EXPECT_EQ(rt::ClipLibrary::tryCreate("../outside"), nullptr);

    // From here on the file exists but cannot be used, which is a format error and not a missing
    // class.
    write("Broken.json", "{ not json");
    EXPECT_THROW(rt::ClipLibrary::create("Broken"), rt::ClipFormatError);
    write("BadKind.json", R"({"children":[{"kind":"sparkle"}]})");
    EXPECT_THROW(rt::ClipLibrary::create("BadKind"), rt::ClipFormatError);
    // The two entries would be a span if they were numbers; as texts they are refused.
    write("BadSpan.json", R"({"children":[{"kind":"shape","frames":["a","b"]}]})");
    EXPECT_THROW(rt::ClipLibrary::create("BadSpan"), rt::ClipFormatError);
    // A class that contains itself would nest without end, so building it has to stop with an
    // error.
    write("Loop.json", R"({"children":[{"kind":"class","class":"Loop"}]})");
    EXPECT_THROW(rt::ClipLibrary::create("Loop"), rt::ClipFormatError);
}

TEST_F(Library, BuildsANewTreeWithNamedChildrenFramesAndFormats) {
    // The two shapes live on one frame each, the children without "frames" live on both, and the
    // last text has no name so that a generated one can be checked.
    write("McRow.json", R"({
      "frames": [{"label": "off"}, {"label": "on"}],
      "children": [
        {"kind": "shape", "name": "bg_off", "frames": [1, 1],
         "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 50, "height": 20, "fill": "#ff0000"}]},
        {"kind": "shape", "name": "bg_on", "frames": [2, 2]},
        {"kind": "text", "name": "fnt_name", "x": 5, "width": 40, "height": 20, "text": "名字",
         "format": {"size": 14, "color": "#00ff00", "align": "center", "bold": true}},
        {"kind": "clip", "name": "mc_vip", "children": [{"kind": "bitmap", "name": "pos_vip", "width": 8, "height": 8}]},
        {"kind": "button", "name": "btn_go", "width": 30, "height": 10},
        {"kind": "text"}
      ]})");
    auto a = rt::ClipLibrary::create("McRow");
    auto b = rt::ClipLibrary::create("McRow");
    // Neither the clip nor its children may be shared between two builds, or changing one row
    // would change the other.
    EXPECT_NE(a, b);
    EXPECT_NE(a->getChildByName("fnt_name"), b->getChildByName("fnt_name"));
    EXPECT_EQ(a->totalFrames(), 2);
    EXPECT_TRUE(a->isPlaying());  // clips of several frames play unless told otherwise
    ASSERT_TRUE(a->getChildByName("bg_off"));
    // Lookup by name finds only what is present on the current frame. On frame 1 that is bg_off;
    // the jump to "on" swaps the two.
    EXPECT_FALSE(a->getChildByName("bg_on"));
    a->gotoAndStop("on");
    EXPECT_FALSE(a->getChildByName("bg_off"));
    EXPECT_TRUE(a->getChildByName("bg_on"));

    auto text = a->getChildByName<rt::TextField>("fnt_name");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "名字");
    EXPECT_EQ(text->textColor(), 0x00FF00u);
    EXPECT_EQ(text->defaultTextFormat().align, "center");
    EXPECT_EQ(text->defaultTextFormat().size, 14);
    EXPECT_EQ(text->x(), 5);
    EXPECT_TRUE(a->getChildByName("mc_vip.pos_vip"));
    auto button = a->getChildByName<rt::MovieClip>("btn_go");
    ASSERT_TRUE(button);
    // The description gives the button no frames, yet it gets at least five. It stays stopped,
    // unlike the outer clip, which also has several.
    EXPECT_GE(button->totalFrames(), 5);
    EXPECT_FALSE(button->isPlaying());
    // On frame 2 the nameless text is still the last child, as it comes last in the description.
    EXPECT_NE(a->getChildAt(a->numChildren() - 1)->name().find("instance"), std::string::npos);
}

TEST_F(Library, AutoplayAndStopFrames) {
    write("McLoop.json", R"({"frames": [{}, {}, {"stop": true}]})");
    auto clip = rt::ClipLibrary::create("McLoop");
    EXPECT_TRUE(clip->isPlaying());
    // Two steps lead from frame 1 to 2 to 3. Entering the third frame, marked "stop", ends the
    // playing.
    clip->advanceFrame();
    clip->advanceFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(Library, AnInlineClipOfTwoFramesIsNoSpan) {
    // Two frame objects are the child's own timeline, not the frames it lives on.
    write("McLogo.json", R"({"children": [{"kind": "clip", "name": "mc_logo", "autoplay": false,
        "frames": [{"label": "one"}, {"label": "two"}]}]})");
    auto clip = rt::ClipLibrary::create("McLogo");
    auto logo = clip->getChildByName<rt::MovieClip>("mc_logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->totalFrames(), 2);
    // Frame numbers start at 1, so 2 is the frame labelled "two".
    logo->gotoAndStop(2);
    EXPECT_EQ(logo->currentFrameLabel(), "two");
}

TEST_F(Library, AnInlineClipsSpanIsWhereItLivesNotItsOwnTimeline) {
    // A pair of numbers is a span on the parent's timeline: mc_glow lives on frames 2 to 3 of
    // three. The parent must not play by itself, so that the test alone picks the frame.
    write("McGlow.json", R"({"frames": [{}, {}, {}], "autoplay": false, "children": [
        {"kind": "clip", "name": "mc_glow", "frames": [2, 3]}]})");
    auto clip = rt::ClipLibrary::create("McGlow");
    EXPECT_EQ(clip->getChildByName("mc_glow"), nullptr);
    clip->gotoAndStop(2);
    auto glow = clip->getChildByName<rt::MovieClip>("mc_glow");
    ASSERT_TRUE(glow);
    // The span adds nothing to the child's own timeline, which keeps a single frame and so has
    // nothing to play.
    EXPECT_EQ(glow->totalFrames(), 1);
    EXPECT_FALSE(glow->isPlaying());
    clip->gotoAndStop(3);
    // Frames 2 and 3 lie in one span, so the instance is kept and not built again; any state it
    // holds survives the step.
    EXPECT_EQ(clip->getChildByName<rt::MovieClip>("mc_glow"), glow);
}

TEST_F(Library, OutOfRangeNumbersAreHeldToTheirBounds) {
    // These numbers lie far outside the range of int, where a bare cast from double is undefined
    // in C++. They have to be clamped before they are converted.
    write("McHuge.json", R"({"totalFrames": 1e30, "autoplay": false, "children": [
        {"kind": "text", "name": "fnt_in", "maxChars": 1e20},
        {"kind": "bitmap", "name": "pos_big", "width": 1e30, "height": -1e30},
        {"kind": "shape", "name": "bg", "frames": [-1e300, 1e300], "states": [{"frame": 1e40, "alpha": 0.5}]}]})");
    auto clip = rt::ClipLibrary::create("McHuge");
    // A huge frame count is cut down, not refused. The check leaves the exact limit open.
    EXPECT_GT(clip->totalFrames(), 1000);
    EXPECT_EQ(clip->getChildByName<rt::TextField>("fnt_in")->maxChars(), std::numeric_limits<int>::max());
    auto big = clip->getChildByName<rt::Bitmap>("pos_big");
    ASSERT_TRUE(big);
    // The width of 1e30 comes down to 4096 at most and the height of -1e30 comes up to 1, so the
    // buffer is never empty or enormous.
    EXPECT_LE(big->bitmapData()->width(), 4096);
    EXPECT_EQ(big->bitmapData()->height(), 1);
    EXPECT_TRUE(clip->getChildByName("bg"));  // from frame 1 on
    // The span from -1e300 to 1e300 shrinks to the timeline, so the shape is there on the last
    // frame as on the first.
    clip->gotoAndStop(clip->totalFrames());
    EXPECT_TRUE(clip->getChildByName("bg"));
}

TEST_F(Library, BitmapsByNameAreNewBuffersAndCached) {
    EXPECT_EQ(rt::ClipLibrary::bitmapData("vip1"), nullptr);
    rt::BitmapData png(3, 2, true, 0xFF00FF00);
    // Zero is cairo's success status. Without the PNG the rest of the test means nothing, hence
    // the assertion that stops it.
    ASSERT_EQ(cairo_surface_write_to_png(png.surface(), (dir / "bitmaps" / "vip1.png").c_str()), 0);
    // The second source of a bitmap is a description with a size and a colour. The colour has no
    // alpha part and comes out opaque, as 0xFF0000FF.
    write("image_cash.json", R"({"kind": "bitmap", "width": 4, "height": 5, "color": "#0000ff"})");

    auto first = rt::ClipLibrary::bitmapData("vip1");
    auto second = rt::ClipLibrary::bitmapData("vip1");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->getPixel32(1, 1), 0xFF00FF00u);
    first->dispose();
    EXPECT_EQ(second->getPixel32(0, 0), 0xFF00FF00u);  // owners do not share pixels

    auto cash = rt::ClipLibrary::bitmapData("image_cash");
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->getPixel32(0, 0), 0xFF0000FFu);
    // A bitmap description is no clip class. Creating it is a format error, not "not found",
    // because the description does exist.
    EXPECT_FALSE(rt::ClipLibrary::hasClass("image_cash"));
    EXPECT_THROW(rt::ClipLibrary::create("image_cash"), rt::ClipFormatError);

    // With the file gone, only the cache can still supply the pixels. Once that is cleared the
    // name is unknown again.
    fs::remove(dir / "bitmaps" / "vip1.png");
    EXPECT_TRUE(rt::ClipLibrary::bitmapData("vip1"));  // cached
    rt::ClipLibrary::clearCache();
    EXPECT_FALSE(rt::ClipLibrary::bitmapData("vip1"));
}

TEST_F(Library, ClassesDefinedFromTextsStandInForFilesUntilReset) {
    // File and definition give the child different names, so the result shows which of the two was
    // used.
    write("WindowShop.json", R"({"children": [{"name": "btn_from_file"}]})");
    rt::ClipLibrary::define("WindowShop", R"({"children": [{"name": "btn_close"},
        {"kind": "class", "class": "McRow", "name": "mc_row"}]})");
    // McRow is defined after the class that refers to it, so the reference has to be resolved when
    // the clip is built.
    rt::ClipLibrary::define("McRow", R"({"children": [{"kind": "text", "name": "fnt_name"}]})");
    auto shop = rt::ClipLibrary::create("WindowShop");
    EXPECT_TRUE(shop->getChildByName("btn_close"));
    EXPECT_FALSE(shop->getChildByName("btn_from_file"));
    EXPECT_TRUE(shop->getChildByName("mc_row.fnt_name"));

    rt::ClipLibrary::define("image_icon",
                            R"({"kind": "bitmap", "width": 2, "height": 3, "color": "#ff0000"})");
    // This first request fills the cache with a buffer 2 wide, which the new definition below must
    // push out.
    ASSERT_TRUE(rt::ClipLibrary::bitmapData("image_icon"));
    rt::ClipLibrary::define("image_icon", R"({"kind": "bitmap", "width": 7, "height": 3})");
    EXPECT_EQ(rt::ClipLibrary::bitmapData("image_icon")->width(), 7);  // the cached buffer went

    // Clearing the cache keeps the definitions; it takes the reset further down to drop them.
    rt::ClipLibrary::clearCache();
    EXPECT_TRUE(rt::ClipLibrary::hasClass("McRow"));
    // Texts are checked when they are defined, so an array, a cut-off object or an empty text
    // fails here and not at a later create().
    for (const char* bad : {"[1, 2]", "{\"children\": ", ""})
        EXPECT_THROW(rt::ClipLibrary::define("McBad", bad), rt::ClipFormatError) << bad;
    EXPECT_THROW(rt::ClipLibrary::define("../McRow", "{}"), rt::ClipFormatError);

    rt::ClipLibrary::reset();
    // The reset forgets the root as well, so it is set again before the file can be found.
    rt::ClipLibrary::setRoot(dir);
    EXPECT_FALSE(rt::ClipLibrary::hasClass("McRow"));
    EXPECT_TRUE(rt::ClipLibrary::create("WindowShop")->getChildByName("btn_from_file"));
}

TEST(ShippedClips, TestSceneBuilds) {
    // Drops any root or definitions that earlier tests in this process may have left.
    rt::ClipLibrary::reset();
    auto scene = rt::ClipLibrary::create("TestScene");
    for (const char* name : {"fnt_title", "fnt_desc", "btn_test", "btn_test.fnt_label", "mc_light",
                             "mc_item1.fnt_name", "mc_item2.pos_icon", "fnt_input", "fnt_status"})
        EXPECT_TRUE(scene->getChildByName(name)) << name;
}

}  // namespace
