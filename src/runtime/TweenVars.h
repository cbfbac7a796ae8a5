// The values and options of one tween: end (or start) values by property name,
// easing, delay, repetition, rounding and the start/update/complete callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/Ease.h"

namespace rt {

// A property's value in a tween: absolute, or relative to the value the
// property has when the tween reads it (see rt::by).
struct TweenValue {
    TweenValue(double v) : value(v) {}  // implicit: `{"x", 100}`
    double value;
    bool relative = false;
};

// `{"x", rt::by(-200)}`: 200 less than x is when the tween reads it.
inline TweenValue by(double delta) {
    TweenValue v(delta);
    v.relative = true;
    return v;
}

struct TweenProp {
    std::string name;
    TweenValue value;
};
using TweenProps = std::vector<TweenProp>;

// What every step does to the computed value before it reaches the setter.
enum class TweenRounding {
    none,
    truncate,  // toward zero, so the value passes every integer on its way
    nearest,   // halves up: floor(v + 0.5)
};

struct TweenVars {
    Ease ease{};          // quadratic ease-out unless given
    double delay = 0;     // seconds before the tween starts
    int repeat = 0;       // further cycles after the first; -1 repeats forever
    bool yoyo = false;    // every second cycle runs backwards
    bool paused = false;  // created stopped; play() or resume() starts it
    TweenRounding rounding = TweenRounding::none;
    std::function<void()> onStart{};     // each time the playhead leaves 0
    std::function<void()> onUpdate{};    // after every step that set the values
    std::function<void()> onComplete{};  // when the playhead reaches the end going forward
};

}  // namespace rt
