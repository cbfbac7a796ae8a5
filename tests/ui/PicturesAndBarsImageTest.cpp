// Pictures and bars as the player sees them, against a reference image: a
// library picture stretched onto its placeholder, a picture downloaded
// through the image cache (served from the install folder, so no network),
// the loading clip of a picture the cache gave up on, progress bars in the
// three modes with their texts, and a row of page marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "net/ImageCache.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Geometry.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/support/TempDataDir.h"
#include "ui/BitdataChache.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/Mark_PageScroll.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/support/GoldenImage.h"
#include "ui/support/UiFixture.h"

namespace {

// A 400 by 24 bar of 20 frames, frame k filled k/20 of the way.
std::string barArt() {
    // The frames are joined by hand, with a comma before all but the first. The width is integer
    // arithmetic: frame 1 is 19 wide, frame 13 is 257 and frame 20 is 396, which ends at x 398 and
    // so keeps a 2 pixel margin inside the 400 wide trough.
    std::string frames;
    for (int k = 1; k <= 20; ++k)
        frames += std::string(k > 1 ? "," : "") +
                  R"({"children": [{"kind": "shape", "graphics": [{"op": "rect",
            "x": 2, "y": 2, "height": 20, "fill": "#e0a020", "width": )" +
                  std::to_string(396 * k / 20) + "}]}]}";
    // The trough belongs to the clip itself and is shared by the 20 frames, which only add the
    // fill. Autoplay is off because a frame stands for a ratio and must not run on by itself.
    return R"({"autoplay": false, "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 400, "height": 24,
        "fill": "#101018", "line": {"width": 1, "color": "#806830"}}], "frames": [)" +
           frames + "]}";
}

// The index gives both the place and the names prg_N and fnt_N by which the test finds the bar and
// its number. Row 2 puts the bar at y 560, the caption at 526 and the number at 556. The caption
// goes into the JSON unescaped, so it must hold no quote or backslash.
std::string barRow(int index, const std::string& caption) {
    const std::string y = std::to_string(340 + 110 * index);
    const std::string ty = std::to_string(340 + 110 * index - 34);
    return R"({"kind": "text", "x": 60, "y": )" + ty + R"(, "width": 300, "height": 30, "text": ")" +
           caption +
           R"(", "format": {"size": 20, "color": "#c0c0c8"}},
        {"kind": "class", "class": "BarArt", "name": "prg_)" +
           std::to_string(index) + R"(", "x": 60, "y": )" + y + R"(},
        {"kind": "text", "name": "fnt_)" +
           std::to_string(index) + R"(", "x": 470, "y": )" + std::to_string(340 + 110 * index - 4) +
           R"(, "width": 120, "height": 32, "text": "0/0", "format": {"size": 22, "color": "#ffffff", "align": "right"}})";
}

// The pos_ bitmaps are placeholders that the test swaps for Positions, so their names and
// rectangles matter more than their own art. The waiting one is 32 by 32 and sits in the middle of
// its 160 by 160 frame: 440 + 64 = 504 across and 90 + 64 = 154 down.
std::string viewArt() {
    return R"({"graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#2a2230"}],
  "children": [
    {"kind": "text", "x": 40, "y": 40, "width": 560, "height": 30, "text": "图库 · 下载 · 加载中",
     "format": {"size": 22, "color": "#ffffff"}},
    {"kind": "bitmap", "name": "pos_library", "x": 40, "y": 90, "width": 160, "height": 160},
    {"kind": "bitmap", "name": "pos_download", "x": 240, "y": 90, "width": 160, "height": 160},
    {"kind": "shape", "graphics": [{"op": "rect", "x": 440, "y": 90, "width": 160, "height": 160,
     "line": {"width": 1, "color": "#605868"}}]},
    {"kind": "bitmap", "name": "pos_waiting", "x": 504, "y": 154, "width": 32, "height": 32},
    )" + barRow(0, "加载 (普通)") +
           "," + barRow(1, "背包 (上限)") + "," + barRow(2, "材料 (需求)") + R"(,
    {"kind": "bitmap", "name": "pos_marks", "x": 320, "y": 700, "width": 10, "height": 10}]})";
}

// A 160 by 160 card picture of our own: a frame, a field and three stripes.
std::vector<std::uint8_t> downloadedPicture() {
    rt::BitmapData card(160, 160);
    card.fillRect({0, 0, 160, 160}, 0xFFF0E6C8);
    card.fillRect({8, 8, 144, 144}, 0xFF7A3050);
    // The stripes start at y 40, 72 and 104, and the last ends at 118, well inside the field that
    // reaches to 152.
    for (int i = 0; i < 3; ++i) card.fillRect({24, 40.0 + 32 * i, 112, 14}, 0xFFFFD060);
    return card.toPng();
}

class PicturesAndBarsImageTest : public UiTest {
protected:
    // Both caches are reached through static calls rather than owned by the fixture, so they are
    // reset before and after the test to keep pictures from leaking between tests.
    void SetUp() override {
        UiTest::SetUp();
        net::ImageCache::reset();
        ui::BitdataChache::reset();
    }
    // This undoes SetUp in reverse: the caches are emptied first, while the base fixture is still
    // up.
    void TearDown() override {
        net::ImageCache::reset();
        ui::BitdataChache::reset();
        UiTest::TearDown();
    }
    rt::test::TempDataDir data;
};

TEST_F(PicturesAndBarsImageTest, PicturesAndBarsMatchTheReferenceImage) {
    const std::vector<std::uint8_t> png = downloadedPicture();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the cache can ask for card_hero. Binary mode keeps the PNG bytes from being
    // translated as line ends.
    std::ofstream(data.path / "assets" / "card_hero.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // BarArt has to be defined before the view is created, because the view's rows name it as the
    // class of their bars.
    rt::ClipLibrary::define("BarArt", barArt());
    rt::ClipLibrary::define("PicturesView", viewArt());
    auto view = rt::ClipLibrary::create("PicturesView");
    runtime->stage().addChild(view);

    auto library = ui::Position::wrap(*view->getChildByName("pos_library"));
    library->fillWithBitmapByClassName("TestLibraryPicture");
    auto download = ui::Position::wrap(*view->getChildByName("pos_download"));
    auto downloaded = std::make_shared<ui::ImageBitmap>("card_hero");
    // Passing false leaves the picture unstretched and moves the Position to the placeholder's
    // corner. At 160 by 160 the picture covers the placeholder exactly anyway.
    download->fillWithObject(downloaded, false);
    auto waiting = ui::Position::wrap(*view->getChildByName("pos_waiting"));
    auto givenUp = std::make_shared<ui::ImageBitmap>("../not_a_file");
    waiting->fillWithObject(givenUp, false);

    struct Bar {
        int mode;
        ui::ProgressManager::Format format;
        int value, full;
    };
    // Each row shows something different: 2 of 3 reads 67% on frame 13 of 20, 12 of 10 is over the
    // limit and so red on a full bar, and 7 of 10 is short of the need and so red as well. A null
    // format gives the plain count.
    const Bar bars[] = {
        {ui::ProgressManager::NORMAL, &ui::ProgressManager::percentText, 2, 3},
        {ui::ProgressManager::LIMIT, nullptr, 12, 10},
        {ui::ProgressManager::SUPPLY, nullptr, 7, 10},
    };
    std::vector<std::unique_ptr<ui::ProgressManager>> progress;
    for (int i = 0; i < 3; ++i) {
        auto text = ui::FontField::create(view->getChildByName<rt::TextField>("fnt_" + std::to_string(i)));
        progress.push_back(std::make_unique<ui::ProgressManager>(
            view->getChildByName<rt::MovieClip>("prg_" + std::to_string(i)), text, bars[i].mode,
            bars[i].format));
        progress.back()->setDevider(bars[i].full);
        progress.back()->setProgress(bars[i].value);
    }
    auto markPlace = ui::Position::wrap(*view->getChildByName("pos_marks"));
    auto marks = std::make_shared<ui::Mark_PageScroll>();
    marks->setBaseData(ui::Mark_PageScroll::kMarkClass, 5);
    marks->changeToMark(2);
    // The marks keep their own size here; reshaping would squeeze the whole row into the 10 by 10
    // placeholder.
    markPlace->fillWithObject(marks, false);

    for (int i = 0; i < 3; ++i) {  // the cache's ticks: the install folder serves the picture
        runtime->advance(net::ImageCache::kTickMs);
        runtime->frame();
    }
    // Both picture states are asserted before drawing, so a picture that never came is reported as
    // such and not as a puzzling image difference.
    ASSERT_TRUE(downloaded->bitmap()) << "the picture arrived";
    ASSERT_TRUE(givenUp->loadingClip()) << "the given-up picture keeps its loading clip";

    // The renderer is attached only once the pictures have settled, and the single frame after it
    // draws what is compared.
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    frames(1);

    EXPECT_MATCHES_GOLDEN(*renderer, "pictures_bars");
    // The ImageBitmaps are not destroyed by hand, since a Position destroys the child it holds.
    // All this happens before TearDown resets the caches.
    for (auto& bar : progress) bar->destory();
    marks->destory();
    library->destory();
    download->destory();
    waiting->destory();
}

}  // namespace
