// A display object with an ordered child list (index 0 at the bottom): add,
// insert, remove, reorder, find by name or dotted path, and stage events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    bool isInteractive() const override { return true; }
    const DisplayObjectContainer* asContainer() const override { return this; }
    // Whether the children take pointer input; when not, a hit on any child
    // goes to this container (if it is mouse-enabled).
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // Adds on top. A child of another container is taken from it first; a
    // child already here is raised to the top (no events). ADDED, then (when
    // this container is on the stage) ADDED_TO_STAGE to the child and every
    // descendant, are dispatched before the call returns.
    // Throws std::invalid_argument for nullptr, this object or an ancestor.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildImpl(child, numChildren());
        return child;
    }
    // Throws std::out_of_range when index is outside [0, numChildren()].
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        addChildImpl(child, index);
        return child;
    }
    // REMOVED, then REMOVED_FROM_STAGE to the child and its descendants, are
    // dispatched while the child is still in place; it is detached afterwards.
    // Throws std::invalid_argument when `child` is not a child of this one.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    // Throws std::out_of_range.
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range.
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    // Throws std::invalid_argument when `child` is not a child of this one.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObject& child, int index);
    void swapChildren(const DisplayObject& a, const DisplayObject& b);
    void swapChildrenAt(int a, int b);
    // True for this object itself and for any descendant.
    bool contains(const DisplayObject* object) const;

    // The first child with that name; a dotted path ("mc_vip.pos_vip") walks
    // down through nested containers. nullptr when absent.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> getChildByName(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

protected:
    friend class Stage;
    Rectangle boundsUnder(const Matrix& toTarget) const override;
    bool hitsSubtree(Point local) const override;
    // Called after a child was taken off by a remove call (not by a move
    // within this container); movie clips let go of timeline children here.
    virtual void childRemoved(DisplayObject& /*child*/) {}

private:
    void addChildImpl(std::shared_ptr<DisplayObject> child, int index);
    int indexOf(const DisplayObject& child) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

// Sends a stage-presence event type to the object and each descendant (parents
// first), skipping any that a listener has meanwhile moved off or on the stage.
void dispatchStagePresence(DisplayObject& object, const std::string& type);

}  // namespace rt
