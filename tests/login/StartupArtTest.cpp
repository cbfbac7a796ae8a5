// The start-up art: the publisher's logo and the black bands that hide
// whatever lies outside the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "SplashFixture.h"
#include "global/EmbedData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"

namespace {

class StartupArtTest : public SplashFixture {};

TEST_F(StartupArtTest, PublisherLogoIsANewPictureThatFitsTheCanvas) {
    auto a = global::EmbedData::delloraPic();
    auto b = global::EmbedData::delloraPic();
    ASSERT_TRUE(a);
    EXPECT_NE(a, b);
    EXPECT_GT(a->width(), 0);
    EXPECT_GT(a->height(), 0);
    EXPECT_LE(a->width(), 640);
    EXPECT_LE(a->height(), 960);
}

TEST_F(StartupArtTest, BlackBandsCoverTheSpareScreenOfAnyShapeAndLeaveTheCanvasFree) {
    auto bands = rt::ClipLibrary::create("McHeibian");
    runtime->stage().addChild(bands);
    EXPECT_FALSE(bands->hitTestPoint(320, 480, true));
    EXPECT_FALSE(bands->hitTestPoint(1, 1, true));
    EXPECT_FALSE(bands->hitTestPoint(639, 959, true));

    // Screens in device pixels, short side first; shown all, the canvas is
    // scaled by the smaller ratio and centred along the other side.
    struct Screen {
        double shortSide, longSide;
    };
    const Screen screens[] = {{480, 800}, {1080, 2400}, {720, 1600}, {1536, 2048}, {1668, 2388}, {600, 800}};
    for (const Screen& s : screens) {
        const double scale = std::min(s.shortSide / 640, s.longSide / 960);
        const double spareX = (s.shortSide / scale - 640) / 2;
        const double spareY = (s.longSide / scale - 960) / 2;
        // The far corners and edge middles of the spare screen, just inside it.
        const double left = -spareX + 0.5, right = 640 + spareX - 0.5;
        const double top = -spareY + 0.5, bottom = 960 + spareY - 0.5;
        if (spareY > 1) {
            for (double x : {left, 320.0, right}) {
                EXPECT_TRUE(bands->hitTestPoint(x, -0.5, true)) << s.shortSide << "x" << s.longSide;
                EXPECT_TRUE(bands->hitTestPoint(x, top, true)) << s.shortSide << "x" << s.longSide;
                EXPECT_TRUE(bands->hitTestPoint(x, bottom, true)) << s.shortSide << "x" << s.longSide;
            }
        }
        if (spareX > 1) {
            for (double y : {top, 480.0, bottom}) {
                EXPECT_TRUE(bands->hitTestPoint(left, y, true)) << s.shortSide << "x" << s.longSide;
                EXPECT_TRUE(bands->hitTestPoint(right, y, true)) << s.shortSide << "x" << s.longSide;
            }
        }
    }
}

}  // namespace
