// One engine update with 2,000 running tweens of two properties each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/Tween.h"
#include "runtime/TweenEngine.h"
#include "runtime/Tweenable.h"

namespace {

struct Sprite : rt::Tweenable {
    double x = 0;
    double y = 0;
    // "x" and "y" bind to this sprite's own doubles; other names give an empty property.
    rt::TweenProperty tweenProperty(std::string_view name) override {
        if (name == "x") return rt::TweenProperty::of(this, &Sprite::x);
        if (name == "y") return rt::TweenProperty::of(this, &Sprite::y);
        return {};
    }
};

void BM_UpdateRunningTweens(benchmark::State& state) {
    rt::TweenEngine::reset();
    rt::TweenEngine& engine = rt::TweenEngine::instance();
    const auto count = static_cast<std::size_t>(state.range(0));
    // Sized once and never grown, because each tween is handed a sprite's address and a
    // reallocation would leave it dangling.
    std::vector<Sprite> sprites(count);
    // Durations take seven values from 1.0 to 2.5: i = 6 gives 1.0 + 6 * 0.25 = 2.5, and i = 7
    // starts again at 1.0.
    for (std::size_t i = 0; i < count; ++i) {
        // Forever back and forth, with staggered phases and mixed easings.
        rt::Tween::to(&sprites[i], 1.0 + static_cast<double>(i % 7) * 0.25, {{"x", 640}, {"y", 960}},
                      {.ease = i % 2 ? rt::Ease::quadOut : rt::Ease::elasticOut, .repeat = -1, .yoyo = true});
    }
    std::int64_t now = 0;
    for (auto _ : state) {
        now += 33;
        engine.update(now);
        benchmark::DoNotOptimize(sprites.data());
    }
    // Counts tweens rather than properties, so 2,000 items an iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    // Resets the engine while the sprites its tweens point to still exist.
    rt::TweenEngine::reset();
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(2000);

// Creating 2,000 tweens, one frame of them, and killing them by target.
void BM_CreateUpdateKill(benchmark::State& state) {
    rt::TweenEngine::reset();
    rt::TweenEngine& engine = rt::TweenEngine::instance();
    std::vector<Sprite> sprites(2000);
    std::int64_t now = 0;
    for (auto _ : state) {
        for (auto& s : sprites) rt::Tween::to(&s, 0.5, {{"x", 100}, {"y", 100}});
        now += 33;
        engine.update(now);
        // One 33 ms step does not finish a 0.5 second tween, so without the kill they would pile
        // up from one iteration to the next.
        for (auto& s : sprites) rt::Tween::killTweensOf(&s);
    }
    rt::TweenEngine::reset();
}
BENCHMARK(BM_CreateUpdateKill);

}  // namespace
