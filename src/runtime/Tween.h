// A tween of numeric properties of one target over a duration in seconds:
// to / from / fromTo, with easing, delay, repeat and yoyo, rounding and callbacks.
//
// Rules:
// - A `to` tween reads its start values when it starts (after its delay), so
//   tweens placed one after another chain from where the previous one left.
//   `from` and `fromTo` tweens read and set their start values at once, when
//   created; their end values are the values the properties had then.
// - Each step: the first step after the start reads the values and runs the
//   overwrite, then onStart (whenever the playhead leaves 0), then the values
//   are set (through the rounding), then onUpdate; at the end onComplete.
// - Overwrite: when a tween starts, every other running tween of the same
//   target loses the properties this one animates; one left with none is
//   killed. Paused tweens and tweens that have not started keep theirs.
// - killTweensOf(target) kills every tween of the target, running, waiting,
//   paused or placed in a timeline, without running its completion.
// - Repeats: `repeat` further cycles (-1: forever); with yoyo every second
//   cycle plays backwards (its easing mirrored in time). onComplete runs once,
//   at the end of the last cycle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/TweenCore.h"
#include "runtime/TweenTarget.h"
#include "runtime/TweenVars.h"

namespace rt {

class Tween : public TweenCore {
public:
    // Throw std::invalid_argument for a negative or non-finite duration, a
    // repeat below -1, or a property the target does not have.
    static std::shared_ptr<Tween> to(const TweenTarget& target, double duration, const TweenProps& props,
                                     TweenVars vars = {});
    static std::shared_ptr<Tween> from(const TweenTarget& target, double duration, const TweenProps& props,
                                       TweenVars vars = {});
    // Properties named only in `fromProps` end at their present value; those
    // named only in `toProps` start at their present value.
    static std::shared_ptr<Tween> fromTo(const TweenTarget& target, double duration,
                                         const TweenProps& fromProps, const TweenProps& toProps,
                                         TweenVars vars = {});
    // One `from` tween per target, the k-th with `stagger` * k seconds more delay.
    static std::vector<std::shared_ptr<Tween>> staggerFrom(const std::vector<TweenTarget>& targets,
                                                           double duration, const TweenProps& props,
                                                           TweenVars vars, double stagger);

    template <class T>
    static void killTweensOf(const T* target) {
        killTweensOfKey(tweenKey(target));
    }
    template <class T>
    static void killTweensOf(const std::shared_ptr<T>& target) {
        killTweensOfKey(tweenKey(target.get()));
    }
    static void killTweensOfKey(const void* key);

    ~Tween() override;

    const void* target() const { return key_; }
    double duration() const override { return duration_; }
    double totalDuration() const override;
    int repeat() const { return repeat_; }
    bool yoyo() const { return yoyo_; }
    // The properties it still animates (overwrites take theirs away).
    std::vector<std::string> propertyNames() const;

protected:
    void render(double time) override;
    void onKilled() override;
    void releaseCallbacks() override;

private:
    friend class TweenEngine;

    enum class Mode { to, from, fromTo };
    struct Prop {
        std::string name;
        TweenProperty property;
        std::optional<TweenValue> fromValue;
        std::optional<TweenValue> toValue;
        double start = 0;
        double end = 0;
        bool active = true;
    };

    Tween(const TweenTarget& target, double duration, TweenVars vars);
    static std::shared_ptr<Tween> make(const TweenTarget& target, double duration, Mode mode,
                                       const TweenProps& fromProps, const TweenProps& toProps,
                                       TweenVars vars);

    void init();
    double ratioAt(double totalTime) const;
    // Sets every property for `ratio`; false when a setter killed the tween.
    bool apply(double ratio);
    void renderTimed(double time);
    void renderInstant(double time);
    // Drops the property of that name; true when none is left.
    bool dropProperty(const std::string& name);

    // Makes sure an owned target is still there (and held) before a step;
    // kills the tween and answers false when it has gone.
    bool holdTarget();

    const void* key_;
    std::shared_ptr<const void> hold_;  // the owned target, while the tween may still play
    std::weak_ptr<const void> watch_;
    bool owned_;
    std::vector<Prop> props_;
    std::size_t activeProps_ = 0;
    double duration_;
    Ease ease_;
    int repeat_;
    bool yoyo_;
    TweenRounding rounding_;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    bool initted_ = false;
    bool indexed_ = false;
};

}  // namespace rt
