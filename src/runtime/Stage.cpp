/*
 * Maps the design canvas onto the screen and decides which display object a pointer reaches.
 * screenMatrix() works out scale and offset from the sizes, scale mode and alignment at every
 * call, and screenToStage() inverts it, so no cached matrix can go stale. hitTarget() walks the
 * tree from the stage down, front to back. Size, focus and soft keyboard changes store the new
 * state before they dispatch, so a listener reads the new values.
 */
#include "runtime/Stage.h"

#include <algorithm>

#include "runtime/FocusEvent.h"
#include "runtime/SoftKeyboardEvent.h"

namespace rt {

Stage::Stage(int screenWidth, int screenHeight, int designWidth, int designHeight)
    : screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      designWidth_(designWidth),
      designHeight_(designHeight) {
    isStage_ = true;
    setName("stage");
}

void Stage::setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    markDisplayChanged();
    Event resize(Event::RESIZE);
    dispatchEvent(resize);
}

double Stage::stageWidth() const {
    return scaleMode_ == StageScaleMode::NO_SCALE ? screenWidth_ : designWidth_;
}

double Stage::stageHeight() const {
    return scaleMode_ == StageScaleMode::NO_SCALE ? screenHeight_ : designHeight_;
}

void Stage::setFrameRate(double fps) {
    frameRate_ = std::clamp(fps, 0.01, 1000.0);
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object) {
    std::shared_ptr<DisplayObject> old = focus_.lock();
    // Setting the current holder again, or null when nothing has focus, dispatches nothing.
    if (old == object) return;
    focus_ = object;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT, object.get());
        old->dispatchEvent(out);
    }
    // A FOCUS_OUT listener may have moved the focus again; that nested call has sent its own
    // events, so this FOCUS_IN is dropped.
    if (object && focus_.lock() == object) {
        FocusEvent in(FocusEvent::FOCUS_IN, old.get());
        object->dispatchEvent(in);
    }
}

void Stage::raiseSoftKeyboard(double height) {
    softKeyboardHeight_ = height;
    softKeyboardRaised_ = true;
    SoftKeyboardEvent raised(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, height);
    dispatchEvent(raised);
}

void Stage::lowerSoftKeyboard() {
    if (!softKeyboardRaised_) return;
    softKeyboardRaised_ = false;
    softKeyboardHeight_ = 0;
    SoftKeyboardEvent lowered(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, 0);
    dispatchEvent(lowered);
}

Matrix Stage::screenMatrix() const {
    if (scaleMode_ == StageScaleMode::NO_SCALE) return {};
    double sx = static_cast<double>(screenWidth_) / designWidth_;
    double sy = static_cast<double>(screenHeight_) / designHeight_;
    // A 640x960 canvas on a 1080x1920 screen gives sx 1.6875 and sy 2. SHOW_ALL takes 1.6875 for
    // both and leaves 300 pixels of height spare, 150 above and below when centred. NO_BORDER
    // takes 2, so spareX is -200 and 100 pixels are cut off at each side.
    if (scaleMode_ == StageScaleMode::SHOW_ALL) sx = sy = std::min(sx, sy);
    if (scaleMode_ == StageScaleMode::NO_BORDER) sx = sy = std::max(sx, sy);
    double spareX = screenWidth_ - designWidth_ * sx, spareY = screenHeight_ - designHeight_ * sy;
    auto has = [&](char c) { return align_.find(c) != std::string::npos; };
    double ox = has('L') ? 0 : has('R') ? spareX : spareX / 2;
    double oy = has('T') ? 0 : has('B') ? spareY : spareY / 2;
    return {sx, 0, 0, sy, ox, oy};
}

Point Stage::screenToStage(Point screen) const {
    return screenMatrix().inverted().transform(screen);
}

std::shared_ptr<DisplayObject> Stage::hitTarget(Point stagePoint) {
    std::shared_ptr<DisplayObject> self = shared_from_this();
    std::shared_ptr<DisplayObject> target;
    findTarget(self, stagePoint, target);
    return target ? target : self;
}

// Undoes the node's matrix, tries the children from last to first, then the node's own content.
// The result and `target` are separate answers: true without a target means that something was hit
// but nothing there takes input.
bool Stage::findTarget(const std::shared_ptr<DisplayObject>& node, Point inParent,
                       std::shared_ptr<DisplayObject>& target) const {
    if (!node->visible() || node->isMask()) return false;
    Point local = node->matrix().inverted().transform(inParent);
    if (!node->passesClip(local)) return false;
    const auto* container = node->asContainer();
    bool takes = node->isInteractive() && node->mouseEnabled();
    if (!container) {
        if (!node->hitsOwnContent(local)) return false;
        if (takes) target = node;
        return true;
    }
    // With mouseChildren off the subtree counts as one shape, and the container itself is the only
    // possible target.
    if (!container->mouseChildren()) {
        if (!container->hitsSubtree(local)) return false;
        if (takes) target = node;
        return true;
    }
    // Remembers a hit on a disabled child while the siblings beneath it are still tried.
    bool hitAny = false;
    const auto& kids = container->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        std::shared_ptr<DisplayObject> found;
        if (!findTarget(*it, local, found)) continue;
        hitAny = true;
        if (found) {
            target = found;
            return true;
        }
        // Drawn content that takes no input itself (a shape) belongs to this
        // container; a disabled interactive child lets the hit pass below.
        if (!(*it)->isInteractive()) {
            if (takes) target = node;
            return true;
        }
    }
    if (container->hitsOwnContent(local)) {
        if (takes) target = node;
        return true;
    }
    return hitAny;
}

}  // namespace rt
