/*
 * Keeps an ordered list of children and the matching parent pointers, and sends the added, removed
 * and stage events as they change. Listeners run in the middle of adding and removing and may
 * alter the tree themselves, so those methods check parent and index again after each dispatch.
 * Bounds and hit tests recurse through the children, and each child applies its own matrix.
 */
#include "runtime/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Stage.h"

namespace rt {

namespace {

// Lists a parent before its children, and the shared pointers keep every node alive until the
// events are sent.
void collect(const std::shared_ptr<DisplayObject>& node, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(node);
    if (const auto* c = node->asContainer())
        for (const auto& child : c->children()) collect(child, out);
}

}  // namespace

// Sends the event to the object and its whole subtree. The object must be owned by a shared_ptr,
// or shared_from_this throws.
void dispatchStagePresence(DisplayObject& object, const std::string& type) {
    bool wantOnStage = type == Event::ADDED_TO_STAGE || type == Event::REMOVED_FROM_STAGE;
    if (!object.asContainer()) {
        // A single object needs no list of the subtree.
        if ((wantOnStage && !object.stage()) || !object.willTrigger(type)) return;
        // A listener may drop the last other reference to the object.
        std::shared_ptr<DisplayObject> pin = object.shared_from_this();
        Event e(type);
        object.dispatchEvent(e);
        return;
    }
    std::vector<std::shared_ptr<DisplayObject>> nodes;
    collect(object.shared_from_this(), nodes);
    for (const auto& node : nodes) {
        // Tested for each node at its turn, since an earlier listener may have taken it off the
        // stage.
        if (wantOnStage && !node->stage()) continue;
        // Ancestors may listen in the capture phase, so the test covers the path.
        if (!node->willTrigger(type)) continue;
        Event e(type);
        node->dispatchEvent(e);
    }
}

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive the container and would keep a dangling parent. No removal
    // events are sent.
    for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::addChildImpl(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChild: the child is null");
    if (child.get() == this || (child->isStage_))
        throw std::invalid_argument("addChild: an object cannot be added to itself");
    // A cycle would make the walks up the parent chain, such as root(), run forever.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == child.get()) throw std::invalid_argument("addChild: an ancestor cannot be added as a child");

    if (child->parent_ == this) {
        if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
        // Within the same parent this is only a reorder, without events. An index equal to the
        // count is accepted and means last: with three children, 3 becomes 2.
        setChildIndex(*child, std::min(index, numChildren() - 1));
        return;
    }
    // Checked before the child leaves its old parent, so a bad index changes nothing.
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
    if (child->parent_) child->parent_->removeChild(*child);
    // A listener of the removal may have re-parented the child or changed this list.
    if (child->parent_) return;
    // Listeners of the removal may have shortened this list since the check above.
    index = std::min(index, numChildren());

    children_.insert(children_.begin() + index, child);
    // List and parent pointer are both set before any event, so listeners find the child in place.
    child->parent_ = this;
    markDisplayChanged();

    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // A listener of the first event may already have removed the child again.
    if (child->parent_ == this && stage()) dispatchStagePresence(*child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(
    const std::shared_ptr<DisplayObject>& child) {
    if (!child) throw std::invalid_argument("removeChild: the child is null");
    return removeChild(*child);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject& child) {
    int index = indexOf(child);
    if (index < 0) throw std::invalid_argument("removeChild: the object is not a child of this container");
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
    // This copy keeps the child alive after the erase and is what the caller receives.
    std::shared_ptr<DisplayObject> child = children_[index];

    // Sent while the child is still attached, so its listeners can still reach the parent and the
    // stage.
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (child->parent_ == this && stage()) dispatchStagePresence(*child, Event::REMOVED_FROM_STAGE);

    // Listeners may have moved things; detach the child wherever it now is here.
    int now = indexOf(*child);
    // A negative index means a listener already took the child out; that removal did the
    // bookkeeping, so childRemoved is not called twice.
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        markDisplayChanged();
        childRemoved(*child);
    }
    return child;
}

// Works from the back, so no remaining child shifts. Children that listeners add meanwhile are
// removed as well.
void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("getChildAt: index out of range");
    return children_[index];
}

int DisplayObjectContainer::indexOf(const DisplayObject& child) const {
    // The parent pointer settles the common miss without a scan.
    if (child.parent_ != this) return -1;
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == &child) return i;
    return -1;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    int i = indexOf(child);
    if (i < 0) throw std::invalid_argument("getChildIndex: the object is not a child of this container");
    return i;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject& child, int index) {
    int from = getChildIndex(child);
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
    if (from == index) return;
    auto moved = children_[from];
    children_.erase(children_.begin() + from);
    // The index is the final position, counted after the erase: in A, B, C, moving A to 2 leaves
    // B, C and then gives B, C, A.
    children_.insert(children_.begin() + index, std::move(moved));
    markDisplayChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject& a, const DisplayObject& b) {
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || a >= numChildren() || b < 0 || b >= numChildren())
        throw std::out_of_range("swapChildrenAt: index out of range");
    std::swap(children_[a], children_[b]);
    markDisplayChanged();
}

// The container counts as containing itself; a null object gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* p = object; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// A dotted name is a path, but a child bearing the full name wins. "panel.title" first looks for a
// child of exactly that name, then for "title" inside the first child named "panel".
std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        for (const auto& child : children_)
            if (child->name() == name) return child;
    std::string head = dot == std::string::npos ? name : name.substr(0, dot);
    for (const auto& child : children_) {
        if (child->name() != head) continue;
        if (dot == std::string::npos) return child;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()))
            return c->getChildByName(name.substr(dot + 1));
        // The first child matching the head decides; later siblings of the same name are not
        // tried.
        return nullptr;
    }
    return nullptr;
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& toTarget) const {
    // The scroll rectangle limits what shows of the children too, so they add nothing.
    if (scrollRect()) return DisplayObject::boundsUnder(toTarget);
    Rectangle r = DisplayObject::boundsUnder(toTarget);
    for (const auto& child : children_) {
        // A mask is not drawn, so it must not enlarge the bounds.
        if (child->isMask()) continue;
        r = r.united(child->boundsUnder(toTarget * child->matrix()));
    }
    return r;
}

// hitsContent takes a point in the parent's space, which is this object's own, so the point is
// passed on unchanged.
bool DisplayObjectContainer::hitsSubtree(Point local) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->hitsContent(local)) return true;
    return hitsOwnContent(local);
}

}  // namespace rt
