// One frame (update and render) of a busy screen: 2,000 display objects, of
// which 800 are text fields, on a 640x960 stage rendered at 640x960; the same
// screen when nothing changes, and when it scrolls by whole pixels, beside
// the copy of one rendered image that showing a frame costs anyway.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

// 400 rows of 5 objects: row sprite, background shape, two text fields and a
// two-frame icon clip, playing or not. Returns the list holding the rows.
std::shared_ptr<rt::Sprite> buildRows(rt::Runtime& runtime,
                                      std::vector<std::shared_ptr<rt::TextField>>& counters,
                                      bool playing = true) {
    auto list = runtime.stage().addChild(std::make_shared<rt::Sprite>());
    for (int i = 0; i < 400; ++i) {
        auto row = list->addChild(std::make_shared<rt::Sprite>());
        row->setX((i % 4) * 160);
        row->setY((i / 4) * 9.6);
        auto bg = row->addChild(std::make_shared<rt::Shape>());
        bg->graphics().beginFill(i % 2 ? 0x2f4f6f : 0x3f5f7f);
        bg->graphics().drawRoundRect(0, 0, 156, 40, 8);
        auto name = row->addChild(std::make_shared<rt::TextField>());
        rt::TextFormat f;
        f.size = 14;
        f.color = 0xFFFFFF;
        name->setDefaultTextFormat(f);
        name->setText("卡牌名字 " + std::to_string(i));
        name->setX(40);
        name->setWidth(110);
        name->setHeight(20);
        auto num = row->addChild(std::make_shared<rt::TextField>());
        num->setHtmlText("<font color=\"#ffcc33\">x " + std::to_string(i) + "</font>");
        num->setX(40);
        num->setY(18);
        num->setWidth(110);
        num->setHeight(20);
        counters.push_back(num);
        auto icon = row->addChild(std::make_shared<rt::MovieClip>());
        icon->setTotalFrames(2);
        for (int frame = 1; frame <= 2; ++frame) {
            auto look = std::make_shared<rt::Shape>();
            look->graphics().beginFill(frame == 1 ? 0xffcc33 : 0x806020);
            look->graphics().drawCircle(18, 20, 14);
            icon->addTimelineChild(look, frame, frame);
        }
        if (playing) icon->play();
    }
    return list;
}

void BM_FrameUpdateAndRender(benchmark::State& state) {
    rt::Runtime runtime;
    std::vector<std::shared_ptr<rt::TextField>> counters;
    buildRows(runtime, counters);
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime.attachRenderer(renderer);
    int tick = 0;
    runtime.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        ++tick;
        for (int k = 0; k < 10; ++k)
            counters[(tick * 10 + k) % counters.size()]->setText(std::to_string(tick));
    });
    runtime.runFrames(2);
    for (auto _ : state) runtime.runFrames(1);
    state.counters["objects"] = 2000;
}
BENCHMARK(BM_FrameUpdateAndRender)->Unit(benchmark::kMillisecond);

// The same screen at rest: listeners run, nothing drawn changes.
void BM_FrameNothingChanged(benchmark::State& state) {
    rt::Runtime runtime;
    std::vector<std::shared_ptr<rt::TextField>> counters;
    buildRows(runtime, counters, false);
    runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
    int tick = 0;
    runtime.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++tick; });
    runtime.runFrames(3);
    for (auto _ : state) runtime.runFrames(1);
    benchmark::DoNotOptimize(tick);
}
BENCHMARK(BM_FrameNothingChanged)->Unit(benchmark::kMicrosecond);

// The screen at rest but scrolled a pixel each frame: all of it redrawn.
void BM_FrameScrolledByAPixel(benchmark::State& state) {
    rt::Runtime runtime;
    std::vector<std::shared_ptr<rt::TextField>> counters;
    auto list = buildRows(runtime, counters, false);
    runtime.attachRenderer(std::make_shared<rt::Renderer>(640, 960));
    int tick = 0;
    runtime.stage().addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { list->setY(++tick % 2); });
    runtime.runFrames(3);
    for (auto _ : state) runtime.runFrames(1);
}
BENCHMARK(BM_FrameScrolledByAPixel)->Unit(benchmark::kMillisecond);

// Copying the rendered image once, as showing it in a window does.
void BM_FrameBlit(benchmark::State& state) {
    rt::Runtime runtime;
    std::vector<std::shared_ptr<rt::TextField>> counters;
    buildRows(runtime, counters, false);
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime.attachRenderer(renderer);
    runtime.runFrames(1);
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 960);
    cairo_t* cr = cairo_create(screen);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (auto _ : state) {
        cairo_set_source_surface(cr, renderer->surface(), 0, 0);
        cairo_paint(cr);
        cairo_surface_flush(screen);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(screen);
}
BENCHMARK(BM_FrameBlit)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdateOnly(benchmark::State& state) {
    rt::Runtime runtime;
    std::vector<std::shared_ptr<rt::TextField>> counters;
    buildRows(runtime, counters);
    for (auto _ : state) runtime.runFrames(1);
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
