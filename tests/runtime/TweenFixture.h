// Shared by the tween engine tests: a clean engine per test, frames at chosen
// times, and a small program object with tweenable properties.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/TweenEngine.h"
#include "runtime/Tweenable.h"

namespace tween_test {

// A program object: `x`, `y` and `alpha` are plain reals; `progress` goes
// through an integer setter, like the game's integer fields.
struct Box : rt::Tweenable {
    double x = 0;
    double y = 0;
    double alpha = 1;
    int progress_ = 0;
    std::vector<int> progressSeen;

    int progress() const { return progress_; }
    void setProgress(int v) {
        progress_ = v;
        progressSeen.push_back(v);
    }

    rt::TweenProperty tweenProperty(std::string_view name) override {
        if (name == "x") return rt::TweenProperty::of(this, &Box::x);
        if (name == "y") return rt::TweenProperty::of(this, &Box::y);
        if (name == "alpha") return rt::TweenProperty::of(this, &Box::alpha);
        if (name == "progress") return rt::TweenProperty::of(this, &Box::progress, &Box::setProgress);
        return {};
    }
};

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { rt::TweenEngine::reset(); }
    void TearDown() override { rt::TweenEngine::reset(); }

    static rt::TweenEngine& engine() { return rt::TweenEngine::instance(); }
    // One frame at `ms` milliseconds since start.
    static void frame(std::int64_t ms) { engine().update(ms); }
    // Frames every `step` ms after the last one, up to and including `until`.
    static void framesUntil(std::int64_t until, std::int64_t step = 33) {
        for (std::int64_t t = engine().nowMs() + step; t < until; t += step) engine().update(t);
        engine().update(until);
    }
};

}  // namespace tween_test
