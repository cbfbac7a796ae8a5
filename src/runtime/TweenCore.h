// The common part of tweens, timelines and delayed calls: a playhead placed on
// the time of its parent timeline (the engine's top level, or a timeline).
//
// Time runs only while the engine updates: a piece created or resumed between
// updates starts from the time of the last update. A piece is rendered by its
// parent in the order of start times (equal starts: in the order placed).
// Finished pieces leave the top level (and any timeline that auto-removes its
// children); the caller may keep the shared pointer and play it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace rt {

class Timeline;
class TweenEngine;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Seconds before the start, added to the position at which a timeline places the piece.
    double delay() const { return delay_; }
    // One cycle, in seconds.
    virtual double duration() const = 0;
    // All cycles; +infinity for a piece that repeats forever.
    virtual double totalDuration() const { return duration(); }
    // Where the playhead's 0 lies on the parent's time (while playing forward).
    double startTime() const { return startTime_; }
    // The playhead, in seconds from the start of the first cycle.
    double totalTime() const { return totalTime_; }

    bool paused() const { return paused_; }
    bool reversed() const { return reversed_; }
    bool isKilled() const { return killed_; }
    // Playing now: started and not finished, not paused, and every timeline
    // around it is on the top level and not paused or killed.
    bool isActive() const;
    // The timeline that holds it; nullptr once it has left it.
    Timeline* timeline() const { return parent_; }

    // Unpaused and running forward. A piece that had finished and left its
    // timeline goes back to the top level and goes on from its playhead.
    void play();
    // Stops the playhead where it is; the piece keeps its place.
    void pause();
    // Unpaused in the direction it had; the time spent paused is skipped.
    void resume();
    // Unpaused and running backwards from where it stands, back to 0.
    void reverse();
    // Gone for good: leaves its timeline, runs no further callback, and no
    // later play, resume or placement brings it back.
    void kill();

protected:
    // The top-level timeline is built with `enrolled` false; every other piece registers with the engine.
    explicit TweenCore(double delay, bool enrolled = true);

    // Moves the playhead to `time` (seconds from the piece's start; may lie
    // outside [0, totalDuration()], which clamps it). Runs the callbacks.
    virtual void render(double time) = 0;
    virtual void onKilled() {}
    // Drops the callbacks of a killed piece, so that what they hold is freed;
    // called once no callback of the piece is running.
    virtual void releaseCallbacks() {}

    // Marks a callback (or setter) of the piece as running.
    class CallbackScope {
    public:
        explicit CallbackScope(TweenCore& c) : c_(c) { ++c_.callbackDepth_; }
        ~CallbackScope() {
            if (--c_.callbackDepth_ == 0 && c_.killed_) c_.releaseCallbacks();
        }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        TweenCore& c_;
    };

    // Runs one of the piece's callbacks.
    template <class F>
    void invoke(F& callback) {
        CallbackScope scope(*this);
        callback();
    }

    // True while the piece is still where it was when a render began (the
    // serial it had then): callbacks may kill it or move it.
    bool stillPlaced(std::uint64_t serial) const { return !killed_ && parent_ && serial_ == serial; }
    std::uint64_t serial() const { return serial_; }
    int callbackDepth() const { return callbackDepth_; }

    double totalTime_ = 0;
    bool paused_ = false;
    bool reversed_ = false;
    bool killed_ = false;
    // Set by render: the end was reached going forward, or 0 going backwards.
    bool done_ = false;

private:
    friend class Timeline;
    friend class TweenEngine;

    void renderFrom(double parentTime);
    // Moving now, or due to start within `soon` seconds: not paused, ended or
    // killed, in timelines that reach the top level unpaused, and coming to an
    // end (not repeating forever).
    bool movingWithin(double soon) const;
    // Places the piece again (on its timeline, or the top level when it has
    // none) so that its playhead goes on from where it stands.
    void replace();

    Timeline* parent_ = nullptr;
    std::uint64_t serial_ = 0;
    double startTime_ = 0;
    double delay_ = 0;
    double pauseTime_ = 0;
    std::size_t registryIndex_ = static_cast<std::size_t>(-1);
    int callbackDepth_ = 0;
    bool enrolled_ = true;
};

// Times closer than this count as equal, so that sums of frame times and
// durations in seconds meet exactly where they should.
inline constexpr double kTweenTimeEpsilon = 1e-7;

}  // namespace rt
