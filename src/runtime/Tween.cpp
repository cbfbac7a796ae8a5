/*
 * Plays numeric properties of one target from start values to end values. The factories go through
 * make(), which checks the arguments, looks up the properties, and indexes and places the tween
 * with the engine. From then on render() gets the playhead from the parent's time: init() fixes
 * the start and end values once, ratioAt() turns the time into an eased ratio, and apply() sets
 * the properties. Setters and callbacks may kill or move the tween, so the render steps check for
 * that before they go on.
 */
#include "runtime/Tween.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "runtime/Timeline.h"
#include "runtime/TweenEngine.h"

namespace rt {

namespace {

double rounded(double v, TweenRounding r) {
    switch (r) {
        case TweenRounding::none:
            return v;
        case TweenRounding::truncate:
            return std::trunc(v);
        // Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round
        // would give -3.
        case TweenRounding::nearest:
            return std::floor(v + 0.5);
    }
    return v;
}

double resolved(const TweenValue& v, double present) {
    return v.relative ? present + v.value : v.value;
}

}  // namespace

// An owned target is held strongly while the tween may play and watched weakly besides, so a
// finished tween doesn't keep it alive. Without a keepAlive pointer owned_ is false and
// holdTarget() has nothing to check.
Tween::Tween(const TweenTarget& target, double duration, TweenVars vars)
    : TweenCore(vars.delay),
      key_(target.key()),
      hold_(target.keepAlive()),
      watch_(target.keepAlive()),
      owned_(target.keepAlive() != nullptr),
      duration_(duration),
      ease_(vars.ease),
      repeat_(vars.repeat),
      yoyo_(vars.yoyo),
      rounding_(vars.rounding),
      onStart_(std::move(vars.onStart)),
      onUpdate_(std::move(vars.onUpdate)),
      onComplete_(std::move(vars.onComplete)) {}

Tween::~Tween() {
    if (indexed_) TweenEngine::instance().unindexTween(*this);
}

std::shared_ptr<Tween> Tween::to(const TweenTarget& target, double duration, const TweenProps& props,
                                 TweenVars vars) {
    return make(target, duration, Mode::to, {}, props, std::move(vars));
}

std::shared_ptr<Tween> Tween::from(const TweenTarget& target, double duration, const TweenProps& props,
                                   TweenVars vars) {
    return make(target, duration, Mode::from, props, {}, std::move(vars));
}

std::shared_ptr<Tween> Tween::fromTo(const TweenTarget& target, double duration, const TweenProps& fromProps,
                                     const TweenProps& toProps, TweenVars vars) {
    return make(target, duration, Mode::fromTo, fromProps, toProps, std::move(vars));
}

std::vector<std::shared_ptr<Tween>> Tween::staggerFrom(const std::vector<TweenTarget>& targets,
                                                       double duration, const TweenProps& props,
                                                       TweenVars vars, double stagger) {
    std::vector<std::shared_ptr<Tween>> out;
    out.reserve(targets.size());
    const double delay = vars.delay;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        TweenVars v = vars;
        // With a delay of 0.5 and a stagger of 0.1 the third target (k = 2) waits 0.7 seconds.
        v.delay = delay + static_cast<double>(k) * stagger;
        out.push_back(from(targets[k], duration, props, std::move(v)));
    }
    return out;
}

std::shared_ptr<Tween> Tween::make(const TweenTarget& target, double duration, Mode mode,
                                   const TweenProps& fromProps, const TweenProps& toProps, TweenVars vars) {
    if (!std::isfinite(duration) || duration < 0)
        throw std::invalid_argument("tween duration must be a finite number of seconds, not negative");
    if (vars.repeat < -1) throw std::invalid_argument("tween repeat must be -1 (forever) or more");
    // Read here because vars is moved into the constructor on the next line.
    const bool paused = vars.paused;
    std::shared_ptr<Tween> t(new Tween(target, duration, std::move(vars)));

    // Finds or adds the entry for a name, so a property in both lists shares one entry, and a name
    // repeated within a list keeps its last value. The reference must be used at once: a later
    // push_back may move the entries.
    const auto propFor = [&](const std::string& name) -> Prop& {
        for (Prop& p : t->props_)
            if (p.name == name) return p;
        t->props_.push_back(Prop{name, target.property(name), std::nullopt, std::nullopt});
        return t->props_.back();
    };
    for (const TweenProp& p : fromProps) propFor(p.name).fromValue = p.value;
    for (const TweenProp& p : toProps) propFor(p.name).toValue = p.value;
    t->activeProps_ = t->props_.size();

    TweenEngine& engine = TweenEngine::instance();
    engine.indexTween(*t);
    engine.placeOnTop(t, t->delay());
    // init() runs at creation here, so the end values are read before apply(0) changes the
    // properties, and the overwrite doesn't wait for the delay. The first timed render finds
    // initted_ set and reads nothing again.
    if (mode != Mode::to) {
        // Start values are shown at once, before any delay.
        t->holdTarget();
        t->init();
        t->apply(0);
    }
    if (paused) t->pause();
    return t;
}

void Tween::killTweensOfKey(const void* key) {
    if (key) TweenEngine::instance().killTweensOf(key);
}

double Tween::totalDuration() const {
    if (repeat_ < 0) return std::numeric_limits<double>::infinity();
    // A duration of 2 with a repeat of 2 makes three cycles, 6 seconds; the delay isn't part of
    // it.
    return duration_ * (repeat_ + 1);
}

std::vector<std::string> Tween::propertyNames() const {
    std::vector<std::string> names;
    for (const Prop& p : props_)
        if (p.active) names.push_back(p.name);
    return names;
}

void Tween::onKilled() {
    if (indexed_) TweenEngine::instance().unindexTween(*this);
}

void Tween::releaseCallbacks() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    hold_.reset();
}

bool Tween::holdTarget() {
    if (!owned_ || hold_) return true;
    // A finished tween has given up its hold, so a replay takes it back through the weak pointer,
    // which yields null once the target is gone.
    hold_ = watch_.lock();
    if (hold_) return true;
    kill();
    return false;
}

void Tween::init() {
    initted_ = true;
    for (Prop& p : props_) {
        // Relative values count from the present one: with a property at 100, a relative 50 gives
        // 150. A side without a value takes the present one as it is.
        const double present = p.property.get();
        p.start = p.fromValue ? resolved(*p.fromValue, present) : present;
        p.end = p.toValue ? resolved(*p.toValue, present) : present;
    }
    TweenEngine::instance().overwrite(*this);
}

bool Tween::dropProperty(const std::string& name) {
    for (Prop& p : props_) {
        if (p.active && p.name == name) {
            // Marked rather than erased, so a drop that happens while apply() loops over props_
            // leaves that loop valid.
            p.active = false;
            --activeProps_;
        }
    }
    return activeProps_ == 0;
}

double Tween::ratioAt(double tt) const {
    double time = tt;
    if (repeat_ != 0) {
        // The end is handled apart, as the division would land on the start of a cycle past the
        // last one. With yoyo and an odd repeat the last cycle runs backwards, so the tween ends
        // on its start values.
        if (tt >= totalDuration()) {
            time = (yoyo_ && repeat_ % 2 == 1) ? 0 : duration_;
        } else {
            const auto cycle = static_cast<std::int64_t>(tt / duration_);
            time = tt - static_cast<double>(cycle) * duration_;
            // With a duration of 2 and yoyo, tt = 3.5 is 1.5 seconds into cycle 1; mirrored, that
            // is 0.5, and the ease gets 0.25.
            if (yoyo_ && (cycle & 1) != 0) time = duration_ - time;
        }
    }
    if (time <= 0) return 0;
    if (time >= duration_) return 1;
    return ease_(time / duration_);
}

bool Tween::apply(double ratio) {
    CallbackScope scope(*this);  // a setter may kill the tween: keep its target until the loop is done
    for (const Prop& p : props_) {
        if (!p.active) continue;
        const double v = ratio >= 1 ? p.end : ratio <= 0 ? p.start : p.start + (p.end - p.start) * ratio;
        p.property.set(rounded(v, rounding_));
        if (killed_) return false;
    }
    return true;
}

void Tween::render(double t) {
    if (!holdTarget()) return;
    if (duration_ <= 0) {
        renderInstant(t);
    } else {
        renderTimed(t);
    }
    // Finished: the target no longer needs this tween to live.
    if (done_ && callbackDepth() == 0) hold_.reset();
}

void Tween::renderTimed(double t) {
    const double total = totalDuration();
    double tt = t <= 0 ? 0 : t;
    // Sums of frame times carry small errors. Snapping to the total lets 0.99999996 of 1 second
    // count as the end; an infinite total is never reached.
    if (tt >= total - kTweenTimeEpsilon) tt = total;
    if (!initted_) {
        // While the playhead is still at 0 nothing is read, so other tweens may go on changing the
        // values until this one starts.
        if (tt <= 0) return;
        init();
        if (killed_) return;
    }
    if (tt == totalTime_) {
        // A reversed tween that already stands at 0 doesn't move, but must still be marked as
        // finished.
        if (reversed_ && tt <= 0) done_ = true;
        return;
    }
    const std::uint64_t serial = this->serial();
    const double prev = totalTime_;
    // Stored before any callback runs, since a reverse() called from one places the tween again by
    // totalTime_.
    totalTime_ = tt;
    if (prev <= 0 && tt > 0 && onStart_) {
        invoke(onStart_);
        if (!stillPlaced(serial)) return;
    }
    if (!apply(ratioAt(tt)) || !stillPlaced(serial)) return;
    if (onUpdate_) {
        invoke(onUpdate_);
        if (!stillPlaced(serial)) return;
    }
    if (!reversed_ && tt >= total) {
        if (!done_) {
            // Set before the callback, so isActive() is already false inside onComplete.
            done_ = true;
            if (onComplete_) invoke(onComplete_);
        }
    } else {
        // Moving back from the end clears the flag, so reaching the end again runs onComplete
        // again.
        done_ = reversed_ && tt <= 0;
    }
}

// Without a duration there is no ratio to compute; done_ tells whether the playhead has passed the
// tween's moment. A reversed one has nothing to play back and just counts as finished.
void Tween::renderInstant(double t) {
    if (t < -kTweenTimeEpsilon || reversed_) {
        // The playhead went back before it: the start values again.
        if (initted_ && done_ && !reversed_) {
            done_ = false;
            apply(0);
        } else if (reversed_) {
            done_ = true;
        }
        return;
    }
    if (done_) return;
    if (!initted_) {
        init();
        if (killed_) return;
    }
    const std::uint64_t serial = this->serial();
    // Set before the callbacks, so a further render from inside one of them would return at the
    // check above instead of repeating the steps.
    done_ = true;
    if (onStart_) {
        invoke(onStart_);
        if (!stillPlaced(serial)) return;
    }
    if (!apply(1) || !stillPlaced(serial)) return;
    if (onUpdate_) {
        invoke(onUpdate_);
        if (!stillPlaced(serial)) return;
    }
    if (onComplete_) invoke(onComplete_);
}

}  // namespace rt
