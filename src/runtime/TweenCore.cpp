/*
 * Keeps a piece's playhead in step with the time of its parent timeline. The playhead is worked
 * out from the parent's time and startTime_, so resuming or turning round means choosing a new
 * start and attaching the piece again. Paused, killed and finished states are flags that the
 * subclasses' render code and the queries here share.
 */
#include "runtime/TweenCore.h"

#include <cmath>
#include <stdexcept>

#include "runtime/Timeline.h"
#include "runtime/TweenEngine.h"

namespace rt {

TweenCore::TweenCore(double delay, bool enrolled) : delay_(delay), enrolled_(enrolled) {
    if (!std::isfinite(delay)) throw std::invalid_argument("tween delay must be a finite number of seconds");
    if (enrolled_) TweenEngine::instance().enroll(*this);
}

TweenCore::~TweenCore() {
    if (enrolled_) TweenEngine::instance().withdraw(*this);
}

bool TweenCore::isActive() const {
    if (killed_ || paused_ || done_ || totalTime_ <= 0) return false;
    for (const Timeline* p = parent_; p; p = p->parent_) {
        if (p->isRoot_) return true;
        if (p->killed_ || p->paused_) return false;
    }
    // The chain ended before the top level, so an enclosing timeline isn't placed and no time
    // reaches this piece.
    return false;
}

bool TweenCore::movingWithin(double soon) const {
    if (killed_ || paused_ || done_ || !parent_ || !std::isfinite(totalDuration())) return false;
    bool placed = false;
    for (const Timeline* p = parent_; p; p = p->parent_) {
        if (p->isRoot_) {
            placed = true;
            break;
        }
        if (p->killed_ || p->paused_) return false;
    }
    if (!placed) return false;
    if (totalTime_ > 0) return true;
    // Still waiting for its start.
    return startTime_ - parent_->localNow() <= soon + kTweenTimeEpsilon;
}

void TweenCore::pause() {
    if (killed_ || paused_) return;
    paused_ = true;
    pauseTime_ = parent_ ? parent_->localNow() : TweenEngine::instance().now();
}

void TweenCore::resume() {
    if (killed_) return;
    if (!parent_) {
        replace();
        return;
    }
    if (!paused_) return;
    paused_ = false;
    // The playhead stood still while paused: move the start by the time that passed.
    const auto self = shared_from_this();
    Timeline* parent = parent_;
    // With a start of 1, paused at 3 and resumed at 5, the new start is 3: the playhead is at 2
    // before and after.
    const double start = startTime_ + (parent->localNow() - pauseTime_);
    parent->detach(*this);
    parent->attach(self, start);
}

void TweenCore::play() {
    if (killed_) return;
    if (reversed_) {
        reversed_ = false;
        replace();
    } else {
        resume();
    }
}

void TweenCore::reverse() {
    if (killed_) return;
    if (!reversed_) {
        reversed_ = true;
        replace();
    } else {
        resume();
    }
}

void TweenCore::replace() {
    const auto self = shared_from_this();
    Timeline* parent = parent_ ? parent_ : &TweenEngine::instance().root();
    // With the parent at 10 and the playhead at 2, the start is 8 going forward and 12 going
    // backwards; renderFrom() gets 2 from either.
    const double now = parent->localNow();
    // Backwards, startTime_ is the parent time at which the playhead gets back to 0.
    const double start = reversed_ ? now + totalTime_ : now - totalTime_;
    paused_ = false;
    if (parent_) parent_->detach(*this);
    parent->attach(self, start);
}

void TweenCore::kill() {
    if (killed_) return;
    const auto self = weak_from_this().lock();  // detaching may drop the last owner
    // Set first, so a kill() reached again through onKilled() or the detaching returns at once.
    killed_ = true;
    onKilled();
    if (parent_) parent_->detach(*this);
    // While a callback runs, dropping it would destroy the function being executed; the outermost
    // CallbackScope then does the release when it closes.
    if (callbackDepth_ == 0) releaseCallbacks();
}

void TweenCore::renderFrom(double parentTime) {
    render(reversed_ ? startTime_ - parentTime : parentTime - startTime_);
}

}  // namespace rt
