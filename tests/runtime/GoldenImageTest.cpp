/*
 * Renders one fixed scene through the runtime and compares the pixels with a stored PNG.
 * buildScene fills the stage, a single frame draws it into an attached renderer, and compare
 * reduces the difference to two numbers that are held against tolerances. When the reference
 * cannot be used or the difference is too large, the rendered image is written beside it for
 * inspection. Changing anything in the scene therefore calls for a new reference image.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

namespace fs = std::filesystem;

// A 320x240 canvas shown on a 240x180 screen (show-all at 0.75) with every
// kind of drawing: shapes, hairlines, alpha, a tint, a mask, a scroll
// rectangle, CJK and HTML text, and a bitmap.
void buildScene(rt::Stage& stage) {
    // The background shape covers the full 320x240 canvas, so this dark colour shows up in the
    // picture if that shape or the scaling falls short.
    stage.setColor(0x202020);
    auto bg = stage.addChild(std::make_shared<rt::Shape>());
    bg->graphics().beginFill(0xF0F0E0);
    bg->graphics().drawRect(0, 0, 320, 240);

    auto shapes = stage.addChild(std::make_shared<rt::Sprite>());
    rt::Graphics& g = shapes->graphics();
    g.beginFill(0xD03030);
    g.drawRect(10, 10, 60, 40);
    g.lineStyle(0, 0x000000);
    g.beginFill(0x3060D0, 0.5);
    g.drawRoundRect(40, 30, 80, 40, 16);
    g.lineStyle(3, 0x208020);
    // Ends the translucent fill so that the sloping line is a stroke alone.
    g.endFill();
    g.moveTo(10, 90);
    g.lineTo(130, 70);
    // Without arguments this turns the stroke off, which keeps the green outline away from the
    // circle.
    g.lineStyle();
    g.beginFill(0xE0A000);
    g.drawCircle(160, 40, 25);

    auto tinted = stage.addChild(std::make_shared<rt::Shape>());
    // White is the base colour here, so a transform that is not applied shows as a white square.
    tinted->graphics().beginFill(0xFFFFFF);
    tinted->graphics().drawRect(0, 0, 30, 30);
    tinted->setX(200);
    tinted->setY(15);
    tinted->setRotation(20);
    rt::ColorTransform ct;
    ct.setColor(0x8000C0);
    tinted->setColorTransform(ct);

    auto masked = stage.addChild(std::make_shared<rt::Shape>());
    // Six stripes cover x 240 to 300 and y 10 to 70. The mask circle spans 245 to 295 and 15 to
    // 65, so the visible edge comes from the mask and not from the stripes.
    for (int i = 0; i < 6; ++i) {
        masked->graphics().beginFill(i % 2 ? 0x101010 : 0x40C0C0);
        masked->graphics().drawRect(240 + 10 * i, 10, 10, 60);
    }
    auto mask = stage.addChild(std::make_shared<rt::Shape>());
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(270, 40, 25);
    masked->setMask(mask);

    auto window = stage.addChild(std::make_shared<rt::Sprite>());
    window->setX(10);
    window->setY(110);
    // The rows are 200 wide and 60 high in total, larger than this 100x50 view, so clipping is
    // visible: the last row starts at 45 and keeps 5 of its 15 units.
    window->setScrollRect(rt::Rectangle{20, 0, 100, 50});
    auto rows = window->addChild(std::make_shared<rt::Shape>());
    for (int i = 0; i < 4; ++i) {
        rows->graphics().beginFill(i % 2 ? 0x806040 : 0xC0A080);
        rows->graphics().drawRect(0, 15 * i, 200, 15);
    }

    auto title = stage.addChild(std::make_shared<rt::TextField>());
    rt::TextFormat f;
    f.size = 20;
    f.color = 0x102040;
    f.bold = true;
    title->setDefaultTextFormat(f);
    title->setText("显示测试 Test");
    title->setX(130);
    title->setY(100);
    title->setWidth(180);
    title->setHeight(30);

    auto rich = stage.addChild(std::make_shared<rt::TextField>());
    rich->setMultiline(true);
    rich->setX(130);
    rich->setY(135);
    rich->setWidth(180);
    rich->setHeight(50);
    rt::TextFormat rf;
    rf.size = 14;
    rich->setDefaultTextFormat(rf);
    rich->setHtmlText("普通<font color=\"#c00000\">红色</font><br/>second <b>line</b>");
    rich->setAlpha(0.8);

    auto pixels = std::make_shared<rt::BitmapData>(16, 16, true, 0);
    // Paints a checkerboard of 4x4 cells on a transparent bitmap. Pixel (5, 2) gives 1 + 0 and is
    // painted; (5, 6) gives 1 + 1 and stays transparent.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x / 4 + y / 4) % 2) pixels->setPixel32(x, y, 0xFF2050A0);
    auto bitmap = stage.addChild(std::make_shared<rt::Bitmap>(pixels));
    bitmap->setX(20);
    bitmap->setY(180);
    // Together with the stage scale of 0.75, one bitmap pixel covers 2.25 screen pixels, so
    // resampling is part of the comparison.
    bitmap->setScaleX(3);
    bitmap->setScaleY(3);
}

struct Diff {
    double meanAbs = 0;
    double badFraction = 0;
};

// Both surfaces must have four bytes per pixel, and b must be at least as large as a, whose size
// sets the loops. Rows are addressed through each surface's own stride because cairo may pad them.
Diff compare(cairo_surface_t* a, cairo_surface_t* b) {
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    double sum = 0;
    long bad = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                int d = std::abs(int(pa[y * sa + 4 * x + c]) - int(pb[y * sb + 4 * x + c]));
                sum += d;
                worst = std::max(worst, d);
            }
            // A pixel counts as bad when its worst channel is off by more than 48 of 255, so
            // slight differences in smoothing affect the mean alone.
            if (worst > 48) ++bad;
        }
    return {sum / (4.0 * w * h), double(bad) / (w * h)};
}

TEST(GoldenImage, SceneMatchesTheReference) {
    rt::Runtime runtime(rt::RuntimeOptions{240, 180, 320, 240});
    buildScene(runtime.stage());
    auto renderer = std::make_shared<rt::Renderer>(240, 180);
    runtime.attachRenderer(renderer);
    runtime.frame();

    fs::path golden = fs::path(CLIENT_TEST_DIR) / "golden_scene.png";
    fs::path actual = fs::path(CLIENT_TEST_DIR) / "golden_scene.actual.png";
    // For a missing or broken file cairo returns a surface in an error state, not null, so the
    // status is tested before the size and the later destroy remains valid.
    cairo_surface_t* expected = cairo_image_surface_create_from_png(golden.c_str());
    bool readable = cairo_surface_status(expected) == CAIRO_STATUS_SUCCESS &&
                    cairo_image_surface_get_width(expected) == renderer->width() &&
                    cairo_image_surface_get_height(expected) == renderer->height();
    Diff d;
    if (readable) {
        // Compare in the same pixel format (the reference may load as RGB24).
        cairo_surface_t* same =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, renderer->width(), renderer->height());
        cairo_t* cr = cairo_create(same);
        cairo_set_source_surface(cr, expected, 0, 0);
        // SOURCE copies colour and alpha as they are instead of blending them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Pending drawing has to be finished before compare reads the bytes directly.
        cairo_surface_flush(same);
        d = compare(renderer->surface(), same);
        cairo_surface_destroy(same);
    }
    cairo_surface_destroy(expected);

    // An unreadable reference leaves both numbers at 0, which would pass, so readable has to be
    // part of the condition. At 43200 pixels, the 1% bound means fewer than 432 bad ones.
    bool match = readable && d.meanAbs < 2.0 && d.badFraction < 0.01;
    if (!match) {
        ASSERT_TRUE(renderer->renderToPng(actual.string()));
        FAIL() << "rendering differs from " << golden << " (mean " << d.meanAbs << ", bad pixels "
               << d.badFraction * 100 << "%); the actual image is " << actual;
    }
    // Clears away the picture an earlier failing run may have left; a file that does not exist is
    // no error here.
    fs::remove(actual);
}

}  // namespace
