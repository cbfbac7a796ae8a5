/*
 * Places an object in the display tree and answers geometry and hit questions by combining
 * matrices up the parent chain. Setters of drawn properties mark the display as changed. Masks are
 * linked both ways, the owner sharing ownership of its mask and the mask holding a plain pointer
 * back. Objects listening for a broadcast event are also registered in static lists, which
 * forEachListener walks without touching the tree.
 */
#include "runtime/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Stage.h"

namespace rt {

namespace {

int nextInstanceNumber = 0;

// The result indexes both broadcastList and broadcastSlots_, whose sizes of 3 must grow with any
// type added here.
int broadcastIndex(const std::string& type) {
    if (type == Event::ENTER_FRAME) return 0;
    if (type == Event::ACTIVATE) return 1;
    if (type == Event::DEACTIVATE) return 2;
    return -1;
}

}  // namespace

// Shared by the object, its broadcast list and any running snapshot. The object pointer is nulled
// when the object stops listening or dies, so a broadcast under way skips it.
struct DisplayObject::BroadcastSlot {
    DisplayObject* object = nullptr;
};

std::vector<std::shared_ptr<DisplayObject::BroadcastSlot>>& DisplayObject::broadcastList(int index) {
    static std::vector<std::shared_ptr<BroadcastSlot>> lists[3];
    return lists[index];
}

DisplayObject::DisplayObject() : name_("instance" + std::to_string(++nextInstanceNumber)) {
    markDisplayChanged();
}

DisplayObject::~DisplayObject() {
    for (int i = 0; i < 3; ++i)
        if (broadcastSlots_[i]) {
            broadcastSlots_[i]->object = nullptr;
            auto& list = broadcastList(i);
            list.erase(std::find(list.begin(), list.end(), broadcastSlots_[i]));
        }
    // The mask may outlive this object through other owners and must not keep pointing at it.
    if (mask_) mask_->maskOwner_ = nullptr;
}

void DisplayObject::setRotation(double degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 270 becomes -90, and -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    assign(rotation_, r);
}

void DisplayObject::setAlpha(double v) {
    assign(alpha_, std::clamp(v, 0.0, 1.0));
}

double DisplayObject::width() const {
    return boundsUnder(matrix()).width;
}

double DisplayObject::height() const {
    return boundsUnder(matrix()).height;
}

void DisplayObject::setWidth(double w) {
    double unscaled = boundsUnder(Matrix{}).width;
    if (unscaled <= 0) return;
    // With an unscaled width of 50, asking for 100 gives a scale of 2, or -2 if the object was
    // mirrored.
    assign(scaleX_, (scaleX_ < 0 ? -w : w) / unscaled);
}

void DisplayObject::setHeight(double h) {
    double unscaled = boundsUnder(Matrix{}).height;
    if (unscaled <= 0) return;
    assign(scaleY_, (scaleY_ < 0 ? -h : h) / unscaled);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = root();
    // The flag makes the static_cast valid; a detached subtree ends in an ordinary object and
    // gives nullptr.
    return top->isStage_ ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // The old link is cut before the assignment, which may destroy the old mask. This order also
    // lets the same mask be set again.
    if (mask_) mask_->maskOwner_ = nullptr;
    mask_ = std::move(mask);
    if (mask_) mask_->maskOwner_ = this;
    markDisplayChanged();
}

Matrix DisplayObject::matrix() const {
    Matrix m = Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
    // The shift applies before scale and rotation, so the rectangle's corner lands on the object's
    // position: with a scrollRect at (30, 0), local (30, 0) maps to (x, y).
    if (scrollRect_) m = m * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().transform(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().transform(p);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    if (!targetSpace || targetSpace == this) return boundsUnder(Matrix{});
    // Goes through the root's space, so both objects must share a root for the result to mean
    // anything.
    Matrix toTarget = targetSpace->concatenatedMatrix().inverted() * concatenatedMatrix();
    return boundsUnder(toTarget);
}

Rectangle DisplayObject::boundsUnder(const Matrix& toTarget) const {
    // The scroll rectangle stands in for the content, however large or small that is.
    if (scrollRect_) return toTarget.transform(*scrollRect_);
    Rectangle own = contentBounds();
    return own.isEmpty() ? Rectangle{} : toTarget.transform(own);
}

bool DisplayObject::passesClip(Point local) const {
    if (scrollRect_ && !scrollRect_->contains(local.x, local.y)) return false;
    if (mask_) {
        Point global = concatenatedMatrix().transform(local);
        // The mask may sit anywhere in the same tree, so the point travels through the root's
        // space.
        Point inMask = mask_->concatenatedMatrix().inverted().transform(global);
        // hitsContent would not do here, since it rejects every object that serves as a mask.
        if (!mask_->hitsSubtree(inMask)) return false;
    }
    return true;
}

bool DisplayObject::hitsContent(Point inParent) const {
    if (!visible_ || maskOwner_) return false;
    Point local = matrix().inverted().transform(inParent);
    return passesClip(local) && hitsSubtree(local);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(root()).contains(stageX, stageY);
    // Bypasses hitsContent, so the object's own visibility is not considered; that of its children
    // still is.
    Point local = globalToLocal({stageX, stageY});
    return passesClip(local) && hitsSubtree(local);
}

std::shared_ptr<const void> DisplayObject::pinForDispatch() const {
    // Gives null, where shared_from_this would throw, for an object no shared_ptr owns.
    return weak_from_this().lock();
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

void DisplayObject::listenersChanged(const std::string& type, bool hasListeners) {
    int i = broadcastIndex(type);
    if (i < 0) return;
    auto& list = broadcastList(i);
    // An object keeps its first place while it has listeners; losing the last one and adding
    // another moves it to the end.
    if (hasListeners && !broadcastSlots_[i]) {
        broadcastSlots_[i] = std::make_shared<BroadcastSlot>();
        broadcastSlots_[i]->object = this;
        list.push_back(broadcastSlots_[i]);
    } else if (!hasListeners && broadcastSlots_[i]) {
        broadcastSlots_[i]->object = nullptr;
        list.erase(std::find(list.begin(), list.end(), broadcastSlots_[i]));
        broadcastSlots_[i].reset();
    }
}

void DisplayObject::forEachListener(const std::string& type,
                                    const std::function<void(DisplayObject&)>& each) {
    int i = broadcastIndex(type);
    if (i < 0) return;
    // The snapshot's storage is kept for the next broadcast (one nested in
    // this one finds it taken and makes its own), so a frame allocates nothing.
    static std::vector<std::shared_ptr<BroadcastSlot>> spare;
    std::vector<std::shared_ptr<BroadcastSlot>> snapshot = std::move(spare);
    // Callbacks may change the live list, so the loop runs over a copy. Objects that start
    // listening during the broadcast wait for the next one.
    snapshot.assign(broadcastList(i).begin(), broadcastList(i).end());
    struct GiveBack {
        std::vector<std::shared_ptr<BroadcastSlot>>& snapshot;
        ~GiveBack() {
            // Clearing first drops the slot references but keeps the capacity; being in a
            // destructor, this also happens when a callback throws.
            snapshot.clear();
            if (snapshot.capacity() > spare.capacity()) spare = std::move(snapshot);
        }
    } giveBack{snapshot};
    for (const auto& slot : snapshot) {
        if (!slot->object) continue;
        std::shared_ptr<const DisplayObject> pin = slot->object->weak_from_this().lock();
        each(*slot->object);
    }
}

}  // namespace rt
