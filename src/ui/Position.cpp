#include "ui/Position.h"

#include "global/Util.h"
#include "runtime/DisplayObject.h"
#include "ui/Base_Mc.h"
#include "ui/ICenteredChild.h"
#include "ui/ImageBitmap.h"
#include "ui/_McBase.h"

namespace ui {

namespace {

// Calls the destroy operation of the kinds of child that have one; false when
// the child has none.
bool destroyIfAble(rt::DisplayObject& child, bool anyWithDestroy) {
    if (auto* component = dynamic_cast<IComponent*>(&child)) {
        component->destory();
        return true;
    }
    if (auto* view = dynamic_cast<_McBase*>(&child)) {
        view->destory();
        return true;
    }
    if (anyWithDestroy) {
        if (auto* composite = dynamic_cast<Base_Mc*>(&child)) {
            composite->destory();
            return true;
        }
    }
    return false;
}

}  // namespace

Position::Position(const rt::DisplayObject& placeholder)
    : rect_{placeholder.x(), placeholder.y(), placeholder.width(), placeholder.height()} {}

std::shared_ptr<Position> Position::wrap(rt::DisplayObject& placeholder) {
    auto position = std::make_shared<Position>(placeholder);
    global::Util::replace(placeholder, position);
    return position;
}

void Position::fillWithObject(std::shared_ptr<rt::DisplayObject> child, bool reshape, bool autoDestory) {
    destoryChild();
    removeChildren();
    child_ = child;
    autoDestory_ = autoDestory;
    if (!child) return;
    addChild(child);

    if (dynamic_cast<ICenteredChild*>(child.get())) {
        setX(child->width() / 2);
        setY(child->height() / 2);
    } else {
        setX(0);
        setY(0);
    }
    if (reshape) {
        global::Util::reshapeAsRect(*child, rect_);
    } else {
        setX(rect_.x);
        setY(rect_.y);
    }
}

void Position::fillWithBitmapByClassName(const std::string& name) {
    fillWithObject(std::make_shared<ImageBitmap>(name, ImageBitmap::TopLeft), true, false);
}

void Position::destoryChild() {
    // Held here: the child's own destroy may drop the last other reference.
    std::shared_ptr<rt::DisplayObject> child = child_;
    if (!child) return;
    if (autoDestory_) {
        try {
            destroyIfAble(*child, true);
        } catch (...) {
            // A child that cannot destroy itself is still removed by the next
            // fill; its failure is not the owner's concern.
        }
        return;
    }
    destroyIfAble(*child, false);
}

void Position::destory() {
    destoryChild();
    child_.reset();
    removeChildren();
}

}  // namespace ui
