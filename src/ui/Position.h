// Takes the place of an editor placeholder, keeps its rectangle and holds one
// child that the owner puts there: a picture, an icon clip, a button, a list.
#pragma once

#include <memory>
#include <string>

#include "runtime/Geometry.h"
#include "runtime/Sprite.h"
#include "ui/IComponent.h"

namespace rt {
class DisplayObject;
}

namespace ui {

class Position : public rt::Sprite, public IComponent {
public:
    // Takes the placeholder's x, y, width and height as the rectangle; the
    // Position stands at (0, 0) and is not yet in the tree.
    explicit Position(const rt::DisplayObject& placeholder);
    // A Position for the placeholder, put at the placeholder's index in its
    // parent; the placeholder leaves the tree, so its art is not shown.
    static std::shared_ptr<Position> wrap(rt::DisplayObject& placeholder);

    const rt::Rectangle& rect() const { return rect_; }
    void setRect(const rt::Rectangle& rect) { rect_ = rect; }

    // Destroys the current child, then shows `child` alone. A child whose
    // origin is its centre (ICenteredChild) moves the Position by half the
    // child's size, measured before reshaping. With reshape the child is
    // stretched onto the rectangle (aspect not kept); without, the Position
    // moves to the rectangle's corner and the child keeps its place and size.
    // autoDestory decides how this child is destroyed by the next fill.
    void fillWithObject(std::shared_ptr<rt::DisplayObject> child, bool reshape = true,
                        bool autoDestory = false);
    // Fills with a new top-left aligned picture of that name, reshaped.
    void fillWithBitmapByClassName(const std::string& name);

    // Destroys the current child without removing it. With the auto-destroy
    // flag any child with a destroy operation is destroyed and its failure is
    // swallowed; otherwise widgets and clip-based views are destroyed and
    // any other child is only removed by the next fill.
    void destoryChild();
    // Destroys the child and removes every child; the Position stays in its
    // parent and can be filled again.
    void destory() override;

    const std::shared_ptr<rt::DisplayObject>& child() const { return child_; }

private:
    rt::Rectangle rect_;
    std::shared_ptr<rt::DisplayObject> child_;
    bool autoDestory_ = false;
};

}  // namespace ui
