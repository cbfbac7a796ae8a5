/*
 * Throws instead of returning null, so in the typed overload a null after the cast can only mean a
 * child of the wrong type.
 */
#include "ui/ArtError.h"

namespace ui {

std::shared_ptr<rt::DisplayObject> artChild(const rt::DisplayObjectContainer& art, const std::string& path) {
    auto child = art.getChildByName(path);
    if (!child) throw ArtError("the art " + art.name() + " has no child " + path);
    return child;
}

}  // namespace ui
