/*
 * Drives every tween, timeline and timer from one clock: update() moves the time forward, ticks
 * the running timers, then renders the top-level timeline at the new time. Pieces are tracked
 * twice by plain pointer, in a flat registry for whole-engine sweeps and, for tweens, by target
 * key for queries and overwriting. Sweeps that kill or resume work on weak handles copied
 * beforehand, because acting on one piece can destroy others or change the containers. While an
 * update runs, a nested update() or reset() throws.
 */
#include "runtime/TweenEngine.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Timeline.h"
#include "runtime/Timer.h"
#include "runtime/Tween.h"

namespace rt {

namespace {

// The largest size_t, which no real index into the registry reaches.
constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);

// Clears the flag on scope exit, so an exception from a callback does not leave the engine
// refusing every later update.
class UpdatingFlag {
public:
    explicit UpdatingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingFlag() { flag_ = false; }
    UpdatingFlag(const UpdatingFlag&) = delete;
    UpdatingFlag& operator=(const UpdatingFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

TweenEngine::TweenEngine() : root_(new Timeline(TimelineVars{}, true)) {}

TweenEngine& TweenEngine::instance() {
    // Never destroyed: pieces and timers held by static objects may outlive
    // any destruction order at exit.
    static TweenEngine* const engine = new TweenEngine();
    return *engine;
}

void TweenEngine::reset() {
    TweenEngine& e = instance();
    if (e.updating_) throw std::logic_error("TweenEngine::reset called from inside an update");
    e.killAll();
    // Each timer carries its own running mark, so emptying the list alone would leave it claiming
    // to run.
    for (Timer* t : e.timers_) t->running_ = false;
    e.timers_.clear();
    // Set directly, because update() only moves the clock forward.
    e.nowMs_ = 0;
    e.now_ = 0;
}

void TweenEngine::update(std::int64_t nowMs) {
    if (updating_) throw std::logic_error("TweenEngine::update called from inside an update");
    UpdatingFlag flag(updating_);
    // Time never runs backwards: after update(500), update(400) leaves nowMs_ at 500 and now_ at
    // 0.5.
    nowMs_ = std::max(nowMs_, nowMs);
    now_ = static_cast<double>(nowMs_) / 1000.0;

    // Timers started during this pass wait for the next update.
    const std::vector<Timer*> timers = timers_;
    for (Timer* t : timers) {
        // An earlier tick may have stopped or destroyed this timer, so the copied pointer is only
        // compared with the live list before it is used.
        if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->tick(nowMs_);
    }
    root_->renderRoot(now_);
}

bool TweenEngine::moving(const void* key, double soon) const {
    const auto it = byTarget_.find(key);
    if (it == byTarget_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [soon](const Tween* t) {
        return static_cast<const TweenCore*>(t)->movingWithin(soon);
    });
}

bool TweenEngine::anyMoving(double soon, const std::function<bool(const void* key)>& apart) const {
    for (const auto& [key, tweens] : byTarget_) {
        // The filter is asked once per target, and a yes skips all tweens of that target.
        if (apart && apart(key)) continue;
        for (const Tween* t : tweens)
            if (static_cast<const TweenCore*>(t)->movingWithin(soon)) return true;
    }
    return false;
}

void TweenEngine::killAll() {
    Timeline::Iterating batch(*root_);  // one tidy-up of the top level at the end
    for (const auto& weak : snapshot())
        if (const auto core = weak.lock()) core->kill();
}

void TweenEngine::resumeAll() {
    for (const auto& weak : snapshot()) {
        const auto core = weak.lock();
        // Checked when the piece's turn comes, not when the snapshot was taken, so one killed or
        // resumed in the meantime is passed over.
        if (core && core->paused_ && !core->killed_) core->resume();
    }
}

void TweenEngine::placeOnTop(const std::shared_ptr<TweenCore>& piece, double delay) {
    // Start times on the top level are engine seconds: with now_ at 2.5 and a delay of 0.5 the
    // piece starts at 3.0.
    root_->attach(piece, now_ + delay);
}

void TweenEngine::enroll(TweenCore& core) {
    // The piece remembers its slot, which lets withdraw() remove it without a search.
    core.registryIndex_ = registry_.size();
    registry_.push_back(&core);
}

// Removes in constant time by moving the last entry into the freed slot: taking A out of [A, B, C]
// gives [C, B], with C's index now 0. Registry order is therefore not kept. A piece that is not
// registered is ignored.
void TweenEngine::withdraw(TweenCore& core) {
    const std::size_t i = core.registryIndex_;
    if (i == kNotRegistered || i >= registry_.size() || registry_[i] != &core) return;
    TweenCore* last = registry_.back();
    registry_[i] = last;
    last->registryIndex_ = i;
    registry_.pop_back();
    // Must come after the index update above: when the piece is itself the last entry, that line
    // writes its old slot back.
    core.registryIndex_ = kNotRegistered;
}

std::vector<std::weak_ptr<TweenCore>> TweenEngine::snapshot() const {
    std::vector<std::weak_ptr<TweenCore>> out;
    out.reserve(registry_.size());
    for (TweenCore* c : registry_) out.push_back(c->weak_from_this());
    return out;
}

void TweenEngine::indexTween(Tween& tween) {
    byTarget_[tween.key_].push_back(&tween);
    tween.indexed_ = true;
}

void TweenEngine::unindexTween(Tween& tween) {
    tween.indexed_ = false;
    const auto it = byTarget_.find(tween.key_);
    if (it == byTarget_.end()) return;
    auto& list = it->second;
    const auto pos = std::find(list.begin(), list.end(), &tween);
    if (pos != list.end()) {
        *pos = list.back();
        list.pop_back();
    }
    // Empty lists are dropped, so a key is present only while some tween of that target is
    // indexed.
    if (list.empty()) byTarget_.erase(it);
}

void TweenEngine::killTweensOf(const void* key) {
    const auto it = byTarget_.find(key);
    if (it == byTarget_.end()) return;
    std::vector<std::weak_ptr<TweenCore>> tweens;
    for (Tween* t : it->second) tweens.push_back(t->weak_from_this());
    for (const auto& weak : tweens)
        if (const auto t = weak.lock()) t->kill();
}

void TweenEngine::overwrite(Tween& tween) {
    const auto it = byTarget_.find(tween.key_);
    // The count of two presumes that the new tween is already in the list, leaving at least one
    // other.
    if (it == byTarget_.end() || it->second.size() < 2) return;
    std::vector<std::weak_ptr<TweenCore>> others;
    for (Tween* t : it->second)
        if (t != &tween && t->initted_ && t->isActive()) others.push_back(t->weak_from_this());
    std::vector<std::shared_ptr<TweenCore>> emptied;
    for (const auto& weak : others) {
        const auto core = weak.lock();
        if (!core) continue;
        auto& other = static_cast<Tween&>(*core);
        bool none = false;
        // dropProperty stands first in the || so that it runs for every property. The other way
        // round, a true for "x" would skip the removal of "y".
        for (const auto& p : tween.props_)
            if (p.active) none = other.dropProperty(p.name) || none;
        if (none) emptied.push_back(core);
    }
    // Tweens that reported true are killed only after the loop, once every rival has lost its
    // shared properties.
    for (const auto& t : emptied) t->kill();
}

void TweenEngine::startTimer(Timer& timer) {
    if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) timers_.push_back(&timer);
}

void TweenEngine::stopTimer(Timer& timer) {
    const auto it = std::find(timers_.begin(), timers_.end(), &timer);
    // Erased in place rather than swapped with the last, which keeps the remaining timers in start
    // order.
    if (it != timers_.end()) timers_.erase(it);
}

}  // namespace rt
