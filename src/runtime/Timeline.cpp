/*
 * Keeps pieces sorted by start time and plays them by moving a playhead over them. Each placement
 * gets a fresh serial and an entry; detaching only breaks the match between piece and entry, and
 * compact() later sweeps the stale entries. While pieces are being played the entry list is
 * frozen: additions collect in pending_ until the last guard merges them. Durations are cached and
 * marked stale up the whole parent chain when the pieces change. render() drives a nested timeline
 * and its hooks, while renderRoot() plays the top level straight from the engine's clock.
 */
#include "runtime/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "runtime/DelayedCall.h"
#include "runtime/TweenEngine.h"

namespace rt {

namespace {
std::uint64_t nextSerial = 0;
}  // namespace

Timeline::Timeline(TimelineVars vars, bool isRoot)
    : TweenCore(0, !isRoot), vars_(std::move(vars)), isRoot_(isRoot) {
    if (isRoot_) vars_.autoRemoveChildren = true;
}

Timeline::~Timeline() {
    // Pieces are shared and may outlive the timeline, so their raw back pointers are cleared.
    // Stale entries are skipped because such a piece may already have another parent.
    for (auto* list : {&entries_, &pending_})
        for (const Entry& e : *list)
            if (valid(e)) e.child->parent_ = nullptr;
}

std::shared_ptr<Timeline> Timeline::create(TimelineVars vars) {
    const bool paused = vars.paused;
    std::shared_ptr<Timeline> t(new Timeline(std::move(vars), false));
    TweenEngine& engine = TweenEngine::instance();
    engine.placeOnTop(t, 0);
    if (paused) t->pause();
    return t;
}

Timeline& Timeline::add(std::shared_ptr<TweenCore> child, const TimelinePosition& at) {
    if (!child) throw std::invalid_argument("Timeline::add: null piece");
    if (isWithin(*child)) throw std::invalid_argument("Timeline::add: a timeline cannot hold itself");
    if (child->killed_) return *this;
    // Resolved before detaching, so a piece already here still counts towards the end: a sole
    // piece running from 0 to 2 with no delay, added again at the end, starts at 2, not 0.
    const double start = resolve(at) + child->delay_;
    if (child->parent_) child->parent_->detach(*child);
    place(child, start);
    return *this;
}

Timeline& Timeline::addStaggered(std::vector<std::shared_ptr<TweenCore>> children, const TimelinePosition& at,
                                 double stagger) {
    // Checking the whole batch first means a bad piece throws before any other has moved.
    for (const auto& c : children) {
        if (!c) throw std::invalid_argument("Timeline::add: null piece");
        if (isWithin(*c)) throw std::invalid_argument("Timeline::add: a timeline cannot hold itself");
    }
    double base = resolve(at);
    for (std::size_t k = 0; k < children.size(); ++k) {
        const auto& c = children[k];
        if (c->killed_) continue;
        double start = base + static_cast<double>(k) * stagger + c->delay_;
        if (start < 0 && !isRoot_) {
            shiftBy(-start);
            // The base moves with the shift to keep the spacing: with base -1, stagger 0.5 and no
            // delays, the first piece lands at 0 and the second at 0.5.
            base -= start;
            start = 0;
        }
        if (c->parent_) c->parent_->detach(*c);
        attach(c, start);
    }
    return *this;
}

Timeline& Timeline::call(std::function<void()> fn, const TimelinePosition& at) {
    std::shared_ptr<DelayedCall> c(new DelayedCall(0, std::move(fn), ListenerKey(), false));
    return add(std::move(c), at);
}

Timeline& Timeline::addLabel(const std::string& name, const TimelinePosition& at) {
    const double t = resolve(at);
    labels_[name] = t;
    return *this;
}

std::optional<double> Timeline::labelTime(const std::string& name) const {
    const auto it = labels_.find(name);
    if (it == labels_.end()) return std::nullopt;
    return it->second;
}

double Timeline::resolve(const TimelinePosition& at) {
    switch (at.kind()) {
        case TimelinePosition::Kind::absolute:
            return at.offset();
        case TimelinePosition::Kind::end:
            return duration() + at.offset();
        case TimelinePosition::Kind::label: {
            auto it = labels_.find(at.labelName());
            // An unknown label is created at the current end, without the offset: with a duration
            // of 3 and an offset of 1, the label is set at 3 and 4 is returned.
            if (it == labels_.end()) it = labels_.emplace(at.labelName(), duration()).first;
            return it->second + at.offset();
        }
    }
    return 0;
}

bool Timeline::remove(const TweenCore& child) {
    if (child.parent_ != this) return false;
    detach(const_cast<TweenCore&>(child));
    return true;
}

void Timeline::clear() {
    labels_.clear();
    for (auto* list : {&entries_, &pending_})
        for (const Entry& e : *list)
            if (valid(e)) e.child->parent_ = nullptr;
    needsCompact_ = true;
    invalidateDuration();
    // During a step renderChildren() still indexes entries_, so the sweep is left to the last
    // guard.
    if (iterating_ == 0) compact();
}

std::vector<std::shared_ptr<TweenCore>> Timeline::children() const {
    std::vector<Entry> all;
    for (const auto* list : {&entries_, &pending_})
        for (const Entry& e : *list)
            if (valid(e)) all.push_back(e);
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        return a.child->startTime_ < b.child->startTime_;
    });
    std::vector<std::shared_ptr<TweenCore>> out;
    out.reserve(all.size());
    for (auto& e : all) out.push_back(std::move(e.child));
    return out;
}

double Timeline::duration() const {
    if (durationDirty_) {
        double d = 0;
        for (const auto* list : {&entries_, &pending_})
            for (const Entry& e : *list)
                if (valid(e)) {
                    const TweenCore& c = *e.child;
                    // A reversed piece counts only up to its start time: start 1 and length 2 give
                    // 3 forward but 1 reversed.
                    d = std::max(d, c.reversed_ ? c.startTime_ : c.startTime_ + c.totalDuration());
                }
        duration_ = d;
        durationDirty_ = false;
    }
    return duration_;
}

bool Timeline::hasChildren() const {
    for (const auto* list : {&entries_, &pending_})
        for (const Entry& e : *list)
            if (valid(e)) return true;
    return false;
}

bool Timeline::isWithin(const TweenCore& piece) const {
    for (const Timeline* p = this; p; p = p->parent_)
        if (p == &piece) return true;
    return false;
}

void Timeline::place(const std::shared_ptr<TweenCore>& child, double start) {
    if (start < 0 && !isRoot_) {
        shiftBy(-start);
        start = 0;
    }
    attach(child, start);
}

void Timeline::shiftBy(double seconds) {
    for (auto* list : {&entries_, &pending_})
        for (Entry& e : *list) {
            // A stale entry's piece is left alone, as it may belong elsewhere, but its key moves
            // too; the uniform shift keeps entries_ sorted.
            if (valid(e)) e.child->startTime_ += seconds;
            e.start += seconds;
        }
    for (auto& [name, t] : labels_) t += seconds;
    invalidateDuration();
}

void Timeline::attach(const std::shared_ptr<TweenCore>& child, double startTime) {
    TweenCore& c = *child;
    c.parent_ = this;
    c.serial_ = ++nextSerial;
    c.startTime_ = startTime;
    c.done_ = false;
    if (c.paused_) c.pauseTime_ = localNow();
    Entry e{child, c.serial_, startTime};
    if (iterating_ > 0) {
        pending_.push_back(std::move(e));
    } else {
        insertSorted(std::move(e));
    }
    invalidateDuration();
}

void Timeline::detach(TweenCore& child) {
    // The entry stays (and keeps the child alive) until the next tidy-up, so
    // that a piece being played is never destroyed under its own feet.
    child.parent_ = nullptr;
    needsCompact_ = true;
    invalidateDuration();
}

void Timeline::insertSorted(Entry e) {
    // upper_bound puts a new entry after those with an equal start, so in a forward pass ties play
    // in the order they were inserted.
    const auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.start,
                                      [](double s, const Entry& x) { return s < x.start; });
    entries_.insert(pos, std::move(e));
}

void Timeline::compact() {
    if (!needsCompact_ && pending_.empty()) return;
    std::vector<Entry> dropped;
    if (needsCompact_) {
        std::vector<Entry> live;
        live.reserve(entries_.size());
        for (Entry& e : entries_) (valid(e) ? live : dropped).push_back(std::move(e));
        entries_ = std::move(live);
        needsCompact_ = false;
    }
    std::vector<Entry> pending = std::move(pending_);
    pending_.clear();
    for (Entry& e : pending) {
        if (valid(e)) {
            insertSorted(std::move(e));
        } else {
            dropped.push_back(std::move(e));
        }
    }
    // `dropped` goes last: destroying pieces may run code that comes back here.
}

void Timeline::invalidateDuration() {
    for (Timeline* t = this; t; t = t->parent_) t->durationDirty_ = true;
}

void Timeline::releaseCallbacks() {
    vars_.onStart = nullptr;
    vars_.onUpdate = nullptr;
    vars_.onComplete = nullptr;
}

double Timeline::localNow() const {
    return isRoot_ ? TweenEngine::instance().now() : totalTime_;
}

void Timeline::render(double t) {
    if (!hasChildren()) return;
    const double dur = duration();
    double time = t <= 0 ? 0 : t;
    // Snaps to the end within the tolerance and cuts off any overshoot, so the end tests below can
    // compare exactly: with a duration of 2, a time of 5 becomes 2.
    if (time >= dur - kTweenTimeEpsilon) time = dur;
    const double prev = totalTime_;
    const bool reachesEnd = !reversed_ && time >= dur;
    if (time == prev) {
        if (reversed_ && time <= 0) done_ = true;
        // An unmoved playhead still goes on at an uncompleted end, which lets a timeline holding
        // only a zero-length call at 0 start and complete.
        if (!(reachesEnd && !done_)) return;
    }
    const std::uint64_t serial = this->serial();
    // Stored before any hook runs, so time() read inside one gives the new position.
    totalTime_ = time;
    if (prev <= 0 && (time > 0 || reachesEnd) && vars_.onStart) {
        invoke(vars_.onStart);
        if (!stillPlaced(serial)) return;
    }
    renderChildren(time, prev);
    if (!stillPlaced(serial)) return;
    if (vars_.onUpdate) {
        invoke(vars_.onUpdate);
        if (!stillPlaced(serial)) return;
    }
    if (reachesEnd) {
        if (!done_) {
            // Marked before the hook and not written after it, so a hook that places this timeline
            // again keeps the flag as attach() cleared it.
            done_ = true;
            if (vars_.onComplete) invoke(vars_.onComplete);
        }
    } else {
        done_ = reversed_ && time <= 0;
    }
}

void Timeline::renderChildren(double time, double prev) {
    Iterating guard(*this);
    const std::uint64_t serial = this->serial();
    const auto live = [&] { return isRoot_ || stillPlaced(serial); };
    // entries_ keeps its size while iterating_ > 0, so indices stay valid.
    if (time >= prev) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            TweenCore& c = *e.child;
            if (!valid(e) || c.paused_) continue;
            // Skips rather than stops, since a reversed piece further along plays even before its
            // start time.
            if (!c.reversed_ && c.startTime_ > time + kTweenTimeEpsilon) continue;
            c.renderFrom(time);
            if (!live()) return;
            // Checked again because callbacks may have moved the piece, and detaching it then
            // would strip it from its new parent.
            if (vars_.autoRemoveChildren && valid(e) && c.done_) detach(c);
        }
    } else {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            TweenCore& c = *e.child;
            if (!valid(e) || c.paused_) continue;
            // Compares with prev so that pieces passed on the way back are rewound: from 3 to 1, a
            // forward piece starting at 2 is rendered and one at 4 is not.
            if (!c.reversed_ && c.startTime_ > prev + kTweenTimeEpsilon) continue;
            c.renderFrom(time);
            if (!live()) return;
            if (vars_.autoRemoveChildren && valid(e) && c.done_) detach(c);
        }
    }
}

void Timeline::renderRoot(double now) {
    // Equal times select the forward pass, and totalTime_ is not touched here.
    renderChildren(now, now);
}

}  // namespace rt
