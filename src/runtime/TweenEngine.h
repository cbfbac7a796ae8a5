// The one clock of tweens, timelines, delayed calls and runtime timers: the
// frame loop calls update() with the frame time, and everything moves then.
//
// Order within an update: running Timers first (in the order they were
// started), then the top-level timeline (tweens, timelines and delayed calls
// by start time). Kills never run completion callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rt {

class Timeline;
class Timer;
class Tween;
class TweenCore;

class TweenEngine {
public:
    static TweenEngine& instance();
    // Kills every tween, timeline and delayed call, stops every Timer and sets
    // the clock back to 0: each test starts clean. Throws std::logic_error
    // inside an update.
    static void reset();

    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Advances to `nowMs` (milliseconds since start; an earlier time than the
    // last one counts as no time passing) and plays everything due. Callbacks
    // may create and kill freely; an exception from one ends this update and
    // propagates, and the next update goes on. Throws std::logic_error when
    // called from inside an update.
    void update(std::int64_t nowMs);
    std::int64_t nowMs() const { return nowMs_; }
    // The same time in seconds.
    double now() const { return now_; }

    // Whether a tween of the target of `key` (its tweenKey) moves it now or is
    // due to start within `soon` seconds: not paused, not ended, in no paused
    // timeline. A tween that repeats forever (an idle loop such as a glow)
    // does not count: it never ends.
    bool moving(const void* key, double soon = 0) const;
    // The same for a tween of any target but those `apart` (when given)
    // answers true for.
    bool anyMoving(double soon = 0, const std::function<bool(const void* key)>& apart = nullptr) const;

    // Kills every tween, timeline and delayed call, paused ones included.
    void killAll();
    // Resumes every paused tween, timeline and delayed call.
    void resumeAll();

    // The top level that holds every piece not placed in a timeline.
    Timeline& root() { return *root_; }

private:
    friend class TweenCore;
    friend class Timeline;
    friend class Tween;
    friend class Timer;
    friend class DelayedCall;

    TweenEngine();

    // Puts a new piece on the top level, starting `delay` seconds from now.
    void placeOnTop(const std::shared_ptr<TweenCore>& piece, double delay);
    void enroll(TweenCore& core);
    void withdraw(TweenCore& core);
    void indexTween(Tween& tween);
    void unindexTween(Tween& tween);
    // The weak handles of every registered piece (stable against kills that destroy others).
    std::vector<std::weak_ptr<TweenCore>> snapshot() const;
    void killTweensOf(const void* key);
    // Removes the properties of `tween` from every other running tween of its target.
    void overwrite(Tween& tween);
    void startTimer(Timer& timer);
    void stopTimer(Timer& timer);

    std::shared_ptr<Timeline> root_;
    std::vector<TweenCore*> registry_;
    std::unordered_map<const void*, std::vector<Tween*>> byTarget_;
    std::vector<Timer*> timers_;
    std::int64_t nowMs_ = 0;
    double now_ = 0;
    bool updating_ = false;
};

}  // namespace rt
