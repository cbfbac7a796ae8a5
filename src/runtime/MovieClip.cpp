/*
 * Moves a playhead over numbered frames and keeps the children and scripts in step with it. Gotos,
 * steps and playback all end in show(), which sets the frame, lets applyTimeline() add, remove and
 * adjust children, then runs the frame's scripts. Either stage can move the playhead again, so
 * both stop once the frame is no longer the one they began with. childRemoved() tells the
 * timeline's own removals from those made by other code.
 */
#include "runtime/MovieClip.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

MovieClip::~MovieClip() = default;

std::string MovieClip::currentFrameLabel() const {
    for (const auto& l : labels_)
        if (l.frame == currentFrame_) return l.name;
    return {};
}

std::string MovieClip::currentLabel() const {
    const FrameLabel* best = nullptr;
    // Labels need no order. The strict comparison lets the label added first win when two share a
    // frame.
    for (const auto& l : labels_)
        if (l.frame <= currentFrame_ && (!best || l.frame > best->frame)) best = &l;
    return best ? best->name : std::string{};
}

int MovieClip::resolve(const std::string& label) const {
    for (const auto& l : labels_)
        if (l.name == label) return l.frame;
    throw std::invalid_argument("MovieClip: frame label not found: " + label);
}

void MovieClip::gotoAndStop(int frame) {
    // Set before show(), so that a script on the target frame can still change it by calling
    // play() or stop().
    playing_ = false;
    show(frame);
}

void MovieClip::gotoAndStop(const std::string& label) {
    gotoAndStop(resolve(label));
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    show(frame);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    gotoAndPlay(resolve(label));
}

void MovieClip::nextFrame() {
    gotoAndStop(currentFrame_ + 1);
}

void MovieClip::prevFrame() {
    gotoAndStop(currentFrame_ - 1);
}

void MovieClip::advanceFrame() {
    // A one-frame clip does not re-enter its frame, so its scripts do not run again on each step.
    if (!playing_ || totalFrames_ <= 1) return;
    show(currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1);
}

void MovieClip::setTotalFrames(int frames) {
    totalFrames_ = std::max(1, frames);
    // Shortening the clip below the playhead enters the new last frame, scripts included.
    if (currentFrame_ > totalFrames_) show(totalFrames_);
}

void MovieClip::addFrameLabel(int frame, std::string name) {
    // Clamped to the total at this moment, so the frame count has to be set before the labels.
    labels_.push_back({std::move(name), std::clamp(frame, 1, totalFrames_)});
}

void MovieClip::addTimelineChild(std::shared_ptr<DisplayObject> child, int firstFrame, int lastFrame) {
    if (!child) throw std::invalid_argument("addTimelineChild: the child is null");
    TimelineChild tc;
    tc.object = std::move(child);
    tc.first = std::max(1, firstFrame);
    tc.last = std::max(tc.first, lastFrame);
    timeline_.push_back(std::move(tc));
    applyTimeline();
}

void MovieClip::setTimelineState(const DisplayObject& child, int frame, const TimelineState& state) {
    for (auto& tc : timeline_) {
        if (tc.object.get() != &child) continue;
        tc.states.emplace_back(frame, state);
        // A stable sort keeps states for the same frame in the order added, so the latest one wins
        // in applyTimeline().
        std::stable_sort(tc.states.begin(), tc.states.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        applyTimeline();
        return;
    }
    throw std::invalid_argument("setTimelineState: not a timeline child of this clip");
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    scripts_.emplace_back(frame, std::move(script));
}

// A goto to the current frame leaves the children alone but runs its scripts again.
void MovieClip::show(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    bool changed = frame != currentFrame_;
    currentFrame_ = frame;
    if (changed) applyTimeline();
    // A nested goto has already run the scripts of the frame it went to.
    if (currentFrame_ != frame) return;
    for (std::size_t i = 0; i < scripts_.size(); ++i) {
        if (scripts_[i].first != frame) continue;
        // The copy keeps the function alive while it runs, even if it adds scripts and the vector
        // reallocates; the index loop holds for the same reason.
        auto script = scripts_[i].second;
        script();
        if (currentFrame_ != frame) return;
    }
}

// Gives the place just after the topmost child from an earlier, unreleased timeline entry, or 0
// without one. With A as entry 0 and children [A, X], where X was added by code, entry 1 gets
// index 1: [A, B, X].
int MovieClip::insertIndexFor(std::size_t order) const {
    int index = 0;
    const auto& kids = children();
    for (int i = 0; i < static_cast<int>(kids.size()); ++i)
        for (std::size_t j = 0; j < order; ++j)
            if (timeline_[j].object == kids[i] && !timeline_[j].released) index = i + 1;
    return index;
}

void MovieClip::applyTimeline() {
    const int frame = currentFrame_;
    for (std::size_t i = 0; i < timeline_.size(); ++i) {
        if (currentFrame_ != frame) return;
        TimelineChild& tc = timeline_[i];
        if (tc.released) continue;
        std::shared_ptr<DisplayObject> obj = tc.object;
        bool wanted = frame >= tc.first && frame <= tc.last;
        bool present = obj->parent() == this;
        // Marks the edit as the timeline's own; without it childRemoved() would release the child
        // at the end of its span and it would never return.
        timelineEditing_ = obj.get();
        if (present && !wanted) removeChild(*obj);
        if (!present && wanted) addChildAt(obj, insertIndexFor(i));
        timelineEditing_ = nullptr;
        if (!wanted) continue;
        // States are sorted, so the last match is the nearest at or before the frame. Only that
        // one is applied: with states at 1 and 10, a jump to 12 uses the second alone.
        const TimelineState* s = nullptr;
        for (const auto& [from, state] : tc.states)
            if (from <= frame) s = &state;
        if (!s) continue;
        if (s->x) obj->setX(*s->x);
        if (s->y) obj->setY(*s->y);
        if (s->scaleX) obj->setScaleX(*s->scaleX);
        if (s->scaleY) obj->setScaleY(*s->scaleY);
        if (s->rotation) obj->setRotation(*s->rotation);
        if (s->alpha) obj->setAlpha(*s->alpha);
        if (s->visible) obj->setVisible(*s->visible);
    }
}

void MovieClip::childRemoved(DisplayObject& child) {
    if (timelineEditing_ == &child) return;
    // Code took the child away, so the timeline stops adding, removing or adjusting it from now
    // on.
    for (auto& tc : timeline_)
        if (tc.object.get() == &child) tc.released = true;
}

}  // namespace rt
