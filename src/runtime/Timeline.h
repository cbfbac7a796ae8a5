// A timeline: tweens, nested timelines, zero-length calls and labels placed at
// times of their own, played as one piece.
//
// Rules:
// - Its duration is the latest end of its pieces. Labels take no room: a label
//   after the end does not lengthen it; a zero-length call does.
// - A piece placed before the timeline's start (a negative time) moves the
//   start: every piece and label already there moves later by the same amount,
//   so the timeline begins with the new piece and the others keep their
//   distance to it. The timeline's own place in its parent stays.
// - On every step its start hook runs when the playhead leaves 0 (before any
//   piece plays), then the pieces play in the order of their start times, then
//   the update hook; the completion hook runs when the playhead reaches the
//   end. An empty timeline never starts and never completes.
// - With autoRemoveChildren, a piece leaves the timeline in the step in which
//   it finishes; the timeline still completes at the end it had then.
// - Callbacks may add, kill, clear or place anything, this timeline included:
//   pieces added during a step play from the next one; a piece removed is not
//   played afterwards.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/TimelinePosition.h"
#include "runtime/TweenCore.h"

namespace rt {

struct TimelineVars {
    bool paused = false;
    bool autoRemoveChildren = false;  // finished pieces leave the timeline
    std::function<void()> onStart{};
    std::function<void()> onUpdate{};
    std::function<void()> onComplete{};
};

class Timeline : public TweenCore {
public:
    // A new timeline on the top level, playing from the time of the last
    // update unless paused. Placing it in another timeline moves it there.
    static std::shared_ptr<Timeline> create(TimelineVars vars = {});
    ~Timeline() override;

    // Places `child` at `at` plus the child's own delay, taking it out of the
    // timeline that held it. A killed child is ignored. Throws
    // std::invalid_argument for a null child or one that holds this timeline.
    Timeline& add(std::shared_ptr<TweenCore> child, const TimelinePosition& at = TimelinePosition::end());
    // Staggered: child k at `at` + k * stagger (plus its delay), `at` taken once before the first.
    template <class T>
    Timeline& add(const std::vector<std::shared_ptr<T>>& children, const TimelinePosition& at,
                  double stagger) {
        return addStaggered(std::vector<std::shared_ptr<TweenCore>>(children.begin(), children.end()), at,
                            stagger);
    }
    // A zero-length call of `fn` at `at`.
    Timeline& call(std::function<void()> fn, const TimelinePosition& at = TimelinePosition::end());
    // Sets (or moves) the label `name`.
    Timeline& addLabel(const std::string& name, const TimelinePosition& at = TimelinePosition::end());
    std::optional<double> labelTime(const std::string& name) const;

    // Takes the piece out without killing it; false when it was not here.
    bool remove(const TweenCore& child);
    // Takes every piece and label out, without completing or killing them.
    void clear();
    // The same as pause().
    void stop() { pause(); }

    // The pieces, in the order they play.
    std::vector<std::shared_ptr<TweenCore>> children() const;
    double duration() const override;
    double time() const { return totalTime_; }
    bool autoRemoveChildren() const { return vars_.autoRemoveChildren; }

protected:
    void render(double time) override;
    void releaseCallbacks() override;

private:
    friend class TweenCore;
    friend class TweenEngine;

    // A placed piece. Removal only marks the entry (the child's parent or
    // serial no longer match); compact() drops marked entries after a render.
    // `start` is the sort key, kept even once the entry is marked.
    struct Entry {
        std::shared_ptr<TweenCore> child;
        std::uint64_t serial;
        double start;
    };
    // While the children are being played, additions wait in pending_; the
    // last guard out tidies up.
    class Iterating {
    public:
        explicit Iterating(Timeline& t) : t_(t) { ++t_.iterating_; }
        ~Iterating() {
            if (--t_.iterating_ == 0) t_.compact();
        }
        Iterating(const Iterating&) = delete;
        Iterating& operator=(const Iterating&) = delete;

    private:
        Timeline& t_;
    };

    Timeline(TimelineVars vars, bool isRoot);

    Timeline& addStaggered(std::vector<std::shared_ptr<TweenCore>> children, const TimelinePosition& at,
                           double stagger);
    double resolve(const TimelinePosition& at);
    // This timeline is `piece` or lies inside it.
    bool isWithin(const TweenCore& piece) const;
    // Attaches at `start`; a negative start first moves everything else later.
    void place(const std::shared_ptr<TweenCore>& child, double start);
    void shiftBy(double seconds);
    void attach(const std::shared_ptr<TweenCore>& child, double startTime);
    void detach(TweenCore& child);
    bool valid(const Entry& e) const { return e.child->parent_ == this && e.child->serial_ == e.serial; }
    void insertSorted(Entry e);
    void compact();
    void invalidateDuration();
    bool hasChildren() const;
    // Time as its children see it: the engine's time for the top level.
    double localNow() const;
    // Plays the children for a move of the playhead from `prev` to `time`.
    void renderChildren(double time, double prev);
    // The top level: plays every child on the engine's clock.
    void renderRoot(double now);

    TimelineVars vars_;
    bool isRoot_ = false;
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;  // added while the children were being played
    std::map<std::string, double> labels_;
    int iterating_ = 0;
    bool needsCompact_ = false;
    mutable double duration_ = 0;
    mutable bool durationDirty_ = false;
};

}  // namespace rt
