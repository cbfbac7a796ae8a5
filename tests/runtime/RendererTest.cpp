/*
 * Compares frames made by the renderer, which keeps drawn content as rasters and copies them, with
 * the same tree drawn straight through Cairo. A small fixture joins a runtime, a renderer and a
 * varied scene; settling it runs enough frames for rasters to be in use, after which tests change
 * something and compare pixels. Other tests count how often a shape's content is drawn, to show
 * when rasters are recorded, reused, released or not needed. Because an unchanged stage is not
 * drawn again, tests that need a fresh drawing call invalidate() before the frame.
 */
#include "runtime/Renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

// A 320x240 canvas on a 240x180 screen (show-all at 0.75), so that many
// device positions are fractional.
constexpr int kScreenW = 240, kScreenH = 180;

// Pixels as 32-bit values in rows without padding, so index y * width + x holds for any image.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

Image copyOf(cairo_surface_t* surface) {
    // Cairo may still hold pending drawing, so it must be flushed before the pixel memory is read.
    cairo_surface_flush(surface);
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // Rows are copied one at a time because Cairo's stride may be longer than four bytes per
    // pixel.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width], data + y * stride,
                    4 * static_cast<std::size_t>(image.width));
    return image;
}

// The tree drawn straight with Cairo, without the renderer's rasters and culling.
Image drawnDirectly(const rt::Stage& stage) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenW, kScreenH);
    cairo_t* cr = cairo_create(surface);
    std::uint32_t c = stage.color();
    // Splits the 0xRRGGBB background into channels from 0 to 1: 0x20 becomes 32 / 255.
    cairo_set_source_rgb(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr);
    // Starts from the screen matrix, so the scale from canvas to screen is the same as in the
    // renderer's frames, and from a colour transform that changes nothing.
    rt::Renderer::drawObject(cr, stage, stage.screenMatrix(), rt::ColorTransform{});
    cairo_destroy(cr);
    // The pixels are copied out before the surface that owns them is destroyed.
    Image image = copyOf(surface);
    cairo_surface_destroy(surface);
    return image;
}

// The largest difference of one channel over all pixels.
int maxDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            // Each byte is taken out before subtracting, so a difference in one channel cannot
            // borrow from its neighbour.
            int d =
                static_cast<int>(a.pixels[i] >> shift & 0xFF) - static_cast<int>(b.pixels[i] >> shift & 0xFF);
            worst = std::max(worst, std::abs(d));
        }
    return worst;
}

// Rounding of antialiased edges may differ by a level between a raster copy
// and a direct drawing; anything wrong in content or place is far larger.
constexpr int kRounding = 1;

// Keeps hold of the objects that tests change later. The stage shares ownership of the displayed
// ones.
struct Scene {
    std::shared_ptr<rt::Shape> panel, hairline, disc;
    std::shared_ptr<rt::Sprite> group, window, clipped;
    std::shared_ptr<rt::Shape> masked, mask, rows;
    std::shared_ptr<rt::TextField> title, rich, faded;
    std::shared_ptr<rt::BitmapData> pixels;
};

Scene buildScene(rt::Stage& stage) {
    Scene s;
    stage.setColor(0x202020);
    s.panel = stage.addChild(std::make_shared<rt::Shape>());
    s.panel->graphics().beginFill(0x2f4f6f);
    s.panel->graphics().drawRoundRect(0, 0, 156, 40, 8);
    // At scale 0.75 this is device x 7.725, so the panel's edges fall between pixels.
    s.panel->setX(10.3);
    s.panel->setY(7.7);

    s.group = stage.addChild(std::make_shared<rt::Sprite>());
    s.group->setX(180);
    s.group->setY(10);
    s.hairline = s.group->addChild(std::make_shared<rt::Shape>());
    s.hairline->graphics().lineStyle(0, 0xffffff);
    s.hairline->graphics().moveTo(0, 0);
    s.hairline->graphics().lineTo(0, 60);
    s.hairline->graphics().lineTo(60, 30);
    s.disc = s.group->addChild(std::make_shared<rt::Shape>());
    s.disc->graphics().beginFill(0xe0a000, 0.6);
    s.disc->graphics().drawCircle(40, 40, 22);
    // Rotation together with uneven scaling gives the disc a matrix that is more than a move and a
    // scale.
    s.disc->setRotation(15);
    s.disc->setScaleX(1.3);

    s.title = stage.addChild(std::make_shared<rt::TextField>());
    rt::TextFormat f;
    f.size = 20;
    f.color = 0xf0f0f0;
    f.bold = true;
    s.title->setDefaultTextFormat(f);
    s.title->setText("显示测试 Test");
    s.title->setX(12);
    s.title->setY(60);
    s.title->setWidth(180);
    s.title->setHeight(30);

    s.rich = stage.addChild(std::make_shared<rt::TextField>());
    s.rich->setMultiline(true);
    s.rich->setX(12.5);
    s.rich->setY(95);
    s.rich->setWidth(180);
    s.rich->setHeight(44);
    rt::TextFormat rf;
    rf.size = 14;
    rf.color = 0xc0c0c0;
    s.rich->setDefaultTextFormat(rf);
    // Mixes colours, weights and a line break in one field, so several text runs have to be drawn.
    s.rich->setHtmlText("普通<font color=\"#ff4040\">红色</font><br/>second <b>line</b>");

    s.faded = stage.addChild(std::make_shared<rt::TextField>());
    s.faded->setDefaultTextFormat(rf);
    s.faded->setText("半透明 faded");
    s.faded->setBackground(true);
    s.faded->setBackgroundColor(0x304030);
    s.faded->setX(200);
    s.faded->setY(100);
    s.faded->setWidth(110);
    s.faded->setHeight(22);
    // Transparency applies to the background and the text together.
    s.faded->setAlpha(0.7);

    // A window whose scroll rectangle falls on whole device pixels, and one
    // whose rectangle does not (Cairo then clips the copies).
    s.window = stage.addChild(std::make_shared<rt::Sprite>());
    s.window->setX(8);
    s.window->setY(148);
    // Scaled by 0.75, the window starts at (6, 111) and measures 75 by 36 device pixels, all whole
    // numbers.
    s.window->setScrollRect(rt::Rectangle{20, 0, 100, 48});
    s.rows = s.window->addChild(std::make_shared<rt::Shape>());
    // Four rows of 15 make content 60 high and 200 wide, larger than the window, so scrolling
    // brings other parts into view.
    for (int i = 0; i < 4; ++i) {
        s.rows->graphics().beginFill(i % 2 ? 0x806040 : 0xc0a080);
        s.rows->graphics().drawRoundRect(0, 15 * i, 200, 15, 6);
    }
    s.clipped = stage.addChild(std::make_shared<rt::Sprite>());
    s.clipped->setX(130.2);
    s.clipped->setY(150.1);
    // Starts at device x 130.2 * 0.75 = 97.65, so this clip cuts through pixels.
    s.clipped->setScrollRect(rt::Rectangle{0, 0, 50.5, 30.3});
    auto label = s.clipped->addChild(std::make_shared<rt::TextField>());
    label->setDefaultTextFormat(rf);
    label->setText("裁剪 clipped text");
    label->setWidth(120);
    label->setHeight(24);

    s.masked = stage.addChild(std::make_shared<rt::Shape>());
    for (int i = 0; i < 6; ++i) {
        s.masked->graphics().beginFill(i % 2 ? 0x101010 : 0x40c0c0);
        s.masked->graphics().drawRect(240 + 10 * i, 150, 10, 60);
    }
    s.mask = stage.addChild(std::make_shared<rt::Shape>());
    s.mask->graphics().beginFill(0);
    // The circle reaches from 245 to 295 across stripes that run from 240 to 300, so the mask
    // visibly cuts them.
    s.mask->graphics().drawCircle(270, 180, 25);
    s.masked->setMask(s.mask);

    s.pixels = std::make_shared<rt::BitmapData>(16, 16, true, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x / 4 + y / 4) % 2) s.pixels->setPixel32(x, y, 0xFF2050A0);
    auto bitmap = stage.addChild(std::make_shared<rt::Bitmap>(s.pixels));
    bitmap->setX(200);
    bitmap->setY(200);
    bitmap->setScaleX(2);
    bitmap->setScaleY(2);
    return s;
}

// The order of the members matters, as the scene is built on the stage of the runtime above it.
struct Fixture {
    // The first pair is the screen and the second the canvas, which gives the factor 240 / 320 =
    // 0.75.
    rt::Runtime runtime{rt::RuntimeOptions{kScreenW, kScreenH, 320, 240}};
    std::shared_ptr<rt::Renderer> renderer = std::make_shared<rt::Renderer>(kScreenW, kScreenH);
    Scene scene = buildScene(runtime.stage());

    Fixture() { runtime.attachRenderer(renderer); }
    // Runs one frame and returns a copy of its pixels, so a later frame cannot change an image a
    // test is holding.
    Image frame() {
        runtime.frame();
        return copyOf(renderer->surface());
    }
    // Draws a few times over, so that everything that can be is held as a raster.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            // Without this, the second and third frames would find nothing changed and skip the
            // drawing that builds the rasters.
            renderer->invalidate();
            runtime.frame();
        }
    }
};

TEST(Renderer, FramesFromRastersMatchTheDirectDrawing) {
    Fixture f;
    // One reference serves the three passes, since nothing in the scene changes between them.
    Image reference = drawnDirectly(f.runtime.stage());
    // First sight draws directly, the second keeps rasters, the third copies them.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        f.renderer->invalidate();
        EXPECT_LE(maxDifference(f.frame(), reference), kRounding);
    }
}

// After rasters are kept, each change must show in the next frame just as a
// direct drawing shows it, and again once the new state is kept as a raster.
TEST(Renderer, EveryKindOfChangeShowsInTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Scene&, rt::Stage&)> change;
    };
    const std::vector<Case> cases = {
        {"plain text", [](Scene& s, rt::Stage&) { s.title->setText("另一个 Other"); }},
        {"html text",
         [](Scene& s, rt::Stage&) { s.rich->setHtmlText("<font color=\"#40ff40\">绿色</font>"); }},
        {"text colour", [](Scene& s, rt::Stage&) { s.title->setTextColor(0xff0000); }},
        {"text size",
         [](Scene& s, rt::Stage&) {
             rt::TextFormat big;
             big.size = 28;
             s.title->setTextFormat(big);
         }},
        {"text box", [](Scene& s, rt::Stage&) { s.title->setWidth(60); }},
        {"text background", [](Scene& s, rt::Stage&) { s.faded->setBackgroundColor(0xa02020); }},
        {"graphics redrawn",
         [](Scene& s, rt::Stage&) {
             // The old drawing has to be cleared first, or the new rectangle would be added on top
             // of it.
             s.panel->graphics().clear();
             s.panel->graphics().beginFill(0x6f2f2f);
             s.panel->graphics().drawRect(0, 0, 100, 30);
         }},
        {"whole-pixel move", [](Scene& s, rt::Stage&) { s.panel->setX(s.panel->x() + 40); }},
        {"fractional move", [](Scene& s, rt::Stage&) { s.title->setY(s.title->y() + 7.3); }},
        {"scale", [](Scene& s, rt::Stage&) { s.group->setScaleY(0.6); }},
        {"rotation", [](Scene& s, rt::Stage&) { s.panel->setRotation(10); }},
        {"tint",
         [](Scene& s, rt::Stage&) {
             // Tints the group, so the new colour has to reach both of its children.
             rt::ColorTransform ct;
             ct.setColor(0x8000c0);
             s.group->setColorTransform(ct);
         }},
        {"alpha", [](Scene& s, rt::Stage&) { s.title->setAlpha(0.3); }},
        {"hidden", [](Scene& s, rt::Stage&) { s.group->setVisible(false); }},
        {"child removed", [](Scene& s, rt::Stage&) { s.group->removeChild(s.disc); }},
        {"order swapped", [](Scene& s, rt::Stage&) { s.group->swapChildren(*s.hairline, *s.disc); }},
        {"scroll moved",
         [](Scene& s, rt::Stage&) {
             // The rectangle keeps its size and shifts its origin, so the window stays in place
             // while the rows move beneath it.
             s.window->setScrollRect(rt::Rectangle{60, 10, 100, 48});
         }},
        {"mask moved", [](Scene& s, rt::Stage&) { s.mask->setX(-20); }},
        {"stage colour", [](Scene&, rt::Stage& stage) { stage.setColor(0x003366); }},
        {"bitmap pixels",
         [](Scene& s, rt::Stage&) {
             // Writes into the shared pixel data and leaves the bitmap object itself alone, so the
             // renderer has to notice a change behind an unchanged object.
             s.pixels->fillRect({0, 0, 16, 8}, 0xFFFF0000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps one change from affecting the next.
        Fixture f;
        f.settle();
        Image before = copyOf(f.renderer->surface());
        c.change(f.scene, f.runtime.stage());
        Image after = f.frame();
        // Guards the comparison that follows: a change with no visible effect would match its
        // reference and prove nothing. The threshold is far above the rounding allowed.
        EXPECT_GT(maxDifference(before, after), 40) << "the change does not show";
        Image reference = drawnDirectly(f.runtime.stage());
        EXPECT_LE(maxDifference(after, reference), kRounding);
        // Builds rasters for the new state, so the second comparison checks copies where the first
        // could still see direct drawing.
        f.settle();
        EXPECT_LE(maxDifference(copyOf(f.renderer->surface()), reference), kRounding);
    }
}

TEST(Renderer, AFrameWithNothingChangedIsNotDrawnAgain) {
    Fixture f;
    // The first frame clears the initial need to draw, so whatever happens next is due to the
    // setters below.
    f.frame();
    // Paint over the image: only a redraw would cover this again.
    cairo_t* cr = cairo_create(f.renderer->surface());
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    Image scribbled = copyOf(f.renderer->surface());

    f.scene.panel->setX(f.scene.panel->x());  // the same value is no change
    f.scene.title->setText(f.scene.title->text());
    f.scene.faded->setBackground(true);
    // The magenta paint must survive exactly, so no rounding is allowed here.
    EXPECT_EQ(maxDifference(f.frame(), scribbled), 0);

    // One moved object is enough to repaint the whole image: the comparison covers all pixels, and
    // any magenta left over would exceed the tolerance.
    f.scene.panel->setX(f.scene.panel->x() + 1);
    EXPECT_LE(maxDifference(f.frame(), drawnDirectly(f.runtime.stage())), kRounding);
}

// A shape that counts how often its content is drawn.
class CountingShape : public rt::Shape {
public:
    // Mutable because draw() is const. It rises for a direct drawing as well as for a recording,
    // but not when a finished raster is copied.
    mutable int draws = 0;

protected:
    void draw(rt::RenderContext& ctx) const override {
        ++draws;
        Shape::draw(ctx);
    }
};

TEST(Renderer, UnchangedContentIsDrawnTwiceThenCopied) {
    Fixture f;
    auto shape = f.runtime.stage().addChild(std::make_shared<CountingShape>());
    shape->graphics().beginFill(0x00ff00);
    shape->graphics().drawCircle(50, 50, 10);
    // Forces a drawing and returns the running total, so the numbers below are cumulative and an
    // unchanged total means a copy was used.
    auto redraw = [&] {
        f.renderer->invalidate();
        f.runtime.frame();
        return shape->draws;
    };
    EXPECT_EQ(redraw(), 1);       // drawn directly
    EXPECT_EQ(redraw(), 2);       // seen again: recorded into a raster
    EXPECT_EQ(redraw(), 2);       // copied
    shape->setX(shape->x() + 4);  // 3 device pixels: the raster still fits
    EXPECT_EQ(redraw(), 2);
    // New content makes the raster useless, and the cycle starts over: direct, recorded, copied,
    // which gives 3, 4, 4.
    shape->graphics().drawRect(0, 0, 5, 5);
    EXPECT_EQ(redraw(), 3);
    EXPECT_EQ(redraw(), 4);
    EXPECT_EQ(redraw(), 4);

    // Content that changes every frame is drawn once a frame, never recorded.
    for (int i = 0; i < 3; ++i) {
        // A new scale on each pass means the previous drawing does not fit again, so the total
        // grows by one per frame: 5, 6, 7.
        shape->setScaleX(1 + 0.1 * (i + 1));
        EXPECT_EQ(redraw(), 5 + i);
    }
}

// A screen that opens at once: its rasters are recorded over its first
// frames, a frame recording no more than its budget, and content larger than
// the whole budget once it has been drawn the same three times.
TEST(Renderer, AScreenThatOpensRecordsItsRastersOverItsFirstFrames) {
    // Screen and canvas are the same size, so shapes cover as many device pixels as their own
    // units say.
    rt::Runtime runtime{rt::RuntimeOptions{640, 960, 640, 960}};
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime.attachRenderer(renderer);
    auto shape = [&](double x, double y, double w, double h) {
        auto s = runtime.stage().addChild(std::make_shared<CountingShape>());
        s->graphics().beginFill(0x2060a0);
        s->graphics().drawRoundRect(x, y, w, h, 12, 12);
        return s;
    };
    std::vector<std::shared_ptr<CountingShape>> small;
    // Eight shapes of 60 by 600 come to 288,000 pixels, too much for one frame's budget but not
    // for two.
    for (int i = 0; i < 8; ++i) small.push_back(shape(10 + 70 * i, 10, 60, 600));
    auto redraw = [&] {
        renderer->invalidate();
        runtime.frame();
    };
    // The first frame draws all eight directly. The second records some and draws the rest
    // directly again, and the third copies the recorded ones and records the others.
    redraw();
    redraw();
    redraw();
    int recordedSecond = 0, recordedThird = 0;
    for (const auto& s : small) {
        // A count of 2 means the shape was recorded in the second frame and copied in the third; a
        // count of 3 means it had to wait a frame longer. The comparison adds 0 or 1 to the sum.
        recordedSecond += s->draws == 2;
        recordedThird += s->draws == 3;
    }
    EXPECT_GT(recordedSecond, 0);
    EXPECT_GT(recordedThird, 0) << "the second frame's budget leaves some for the third";
    EXPECT_EQ(recordedSecond + recordedThird, 8);
    // Takes the small shapes away so that the large one alone is up for recording.
    for (const auto& s : small) runtime.stage().removeChild(*s);

    auto large = shape(0, 0, 620, 900);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        redraw();
        draws.push_back(large->draws);
    }
    // Drawn directly twice, recorded the third time and copied from then on. A smaller shape would
    // already have stopped at 2.
    EXPECT_EQ(draws, (std::vector<int>{1, 2, 3, 3, 3}));
}

TEST(Renderer, RastersOfObjectsNoLongerShownAreLetGo) {
    Fixture f;
    auto shape = f.runtime.stage().addChild(std::make_shared<CountingShape>());
    shape->graphics().beginFill(0x00ff00);
    shape->graphics().drawRect(0, 0, 100, 100);
    auto redraw = [&] {
        f.renderer->invalidate();
        f.runtime.frame();
    };
    f.settle();
    // The figure covers the whole scene's rasters, so the checks below look for a drop and not for
    // zero.
    const std::size_t shown = rt::Renderer::keptRasterBytes();
    ASSERT_GT(shown, 0u);
    // A closed window kept for later: off the stage but alive.
    f.runtime.stage().removeChild(*shape);
    for (int i = 0; i < 10; ++i) redraw();
    // Ten frames off the stage are not enough to release the raster, which spares an object that
    // is soon shown again from being recorded anew.
    EXPECT_EQ(rt::Renderer::keptRasterBytes(), shown);  // a moment's absence keeps it
    for (int i = 0; i < 60; ++i) redraw();
    EXPECT_LT(rt::Renderer::keptRasterBytes(), shown);
    // Shown again, it is drawn and recorded afresh.
    const int draws = shape->draws;
    f.runtime.stage().addChild(shape);
    redraw();
    redraw();
    redraw();
    // One direct drawing and one recording are added, and the third frame copies. The kept bytes
    // return to the same total as before.
    EXPECT_EQ(shape->draws, draws + 2);
    EXPECT_EQ(rt::Renderer::keptRasterBytes(), shown);
}

TEST(Renderer, ObjectsThatCannotShowAreNotDrawn) {
    // Each case puts the shape, a 20 by 20 square, somewhere it cannot be seen; addChild() returns
    // the child, so it can be adjusted in the same statement.
    struct Case {
        const char* name;
        std::function<void(rt::Stage&, const std::shared_ptr<CountingShape>&)> place;
    };
    // The canvas is 320 wide, so x 330 lies beyond its right edge, and at y -30 the square ends at
    // -10, above the top edge.
    const std::vector<Case> cases = {
        {"right of the screen", [](rt::Stage& stage, const auto& s) { stage.addChild(s)->setX(330); }},
        {"above the screen", [](rt::Stage& stage, const auto& s) { stage.addChild(s)->setY(-30); }},
        {"outside a scroll rectangle",
         [](rt::Stage& stage, const auto& s) {
             auto window = stage.addChild(std::make_shared<rt::Sprite>());
             window->setScrollRect(rt::Rectangle{0, 0, 50, 50});
             // The rectangle shows x 0 to 50, and the square starts at 80.
             window->addChild(s)->setX(80);
         }},
        {"under an empty scroll rectangle",
         [](rt::Stage& stage, const auto& s) {
             auto window = stage.addChild(std::make_shared<rt::Sprite>());
             window->setScrollRect(rt::Rectangle{0, 0, 0, 0});
             window->addChild(s);
         }},
        {"in a hidden container",
         [](rt::Stage& stage, const auto& s) {
             auto group = stage.addChild(std::make_shared<rt::Sprite>());
             group->setVisible(false);
             group->addChild(s);
         }},
        {"in a transparent container",
         [](rt::Stage& stage, const auto& s) {
             auto group = stage.addChild(std::make_shared<rt::Sprite>());
             group->setAlpha(0);
             group->addChild(s);
         }},
        {"scaled to nothing", [](rt::Stage& stage, const auto& s) { stage.addChild(s)->setScaleY(0); }},
        {"masked far away",
         [](rt::Stage& stage, const auto& s) {
             auto mask = stage.addChild(std::make_shared<rt::Shape>());
             mask->graphics().beginFill(0);
             // The mask covers 200 to 210 in both directions and so does not touch the square,
             // which ends at 20.
             mask->graphics().drawRect(200, 200, 10, 10);
             stage.addChild(s)->setMask(mask);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto shape = std::make_shared<CountingShape>();
        shape->graphics().beginFill(0x00ff00);
        shape->graphics().drawRect(0, 0, 20, 20);
        c.place(f.runtime.stage(), shape);
        // Three forced drawings, so the zero below covers the direct pass and the recording pass
        // alike.
        f.settle();
        EXPECT_EQ(shape->draws, 0);
    }
}

// A popup whose opening tween starts at scale 0: Cairo refuses the flat
// matrix and would keep the frame's context in error, voiding every direct
// drawing (texts, bitmaps) of that frame and of all later ones.
TEST(Renderer, AnObjectScaledToNothingLeavesTheFramesAfterItWhole) {
    Fixture f;
    // Taken before a popup exists, and valid again after each one is removed.
    const Image reference = drawnDirectly(f.runtime.stage());
    // The determinant is the product of both factors, so it is 0 in all three cases. One flat axis
    // is enough to make the matrix impossible to invert.
    for (const auto& [sx, sy] : {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
        SCOPED_TRACE(std::to_string(sx) + "x" + std::to_string(sy));
        auto popup = f.runtime.stage().addChild(std::make_shared<rt::Sprite>());
        // A text and a bitmap are put inside, since both kinds of content would otherwise be drawn
        // with the flat matrix.
        auto text = popup->addChild(std::make_shared<rt::TextField>());
        text->setText("弹出 popup");
        popup->addChild(std::make_shared<rt::Bitmap>(f.scene.pixels));
        popup->setScaleX(sx);
        popup->setScaleY(sy);
        // Runs several frames with the flat popup on the stage, so that an error left in the
        // renderer would have time to build up.
        f.settle();
        // The popup is gone before the comparison, so a difference could come only from damage
        // left behind by the earlier frames.
        f.runtime.stage().removeChild(popup);
        f.renderer->invalidate();
        EXPECT_LE(maxDifference(f.frame(), reference), kRounding);
    }
}

}  // namespace
