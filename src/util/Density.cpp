/*
 * Maps rectangles and display objects in place using the shared scale and offset.
 */
#include "util/Density.h"

namespace util {

rt::Rectangle& Density::unzoom(rt::Rectangle& rect) {
    rect.width /= scale;
    rect.height /= scale;
    // The offset comes off before the division: with scale 2 and offset.x 10, an x of 50 becomes
    // 20.
    rect.x = (rect.x - offset.x) / scale;
    rect.y = (rect.y - offset.y) / scale;
    return rect;
}

rt::DisplayObject& Density::unzoom(rt::DisplayObject& object) {
    object.setWidth(object.width() / scale);
    object.setHeight(object.height() / scale);
    object.setX((object.x() - offset.x) / scale);
    object.setY((object.y() - offset.y) / scale);
    return object;
}

}  // namespace util
