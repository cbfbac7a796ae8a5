// The design canvas (640 by 960) and the conversion of screen rectangles into
// it; the stage scales the whole canvas, so the conversion changes nothing.
#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace util {

class Density {
public:
    Density() = delete;

    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 960;
    static inline double scale = 1;
    static inline rt::Point offset{0, 0};

    // Width and height divided by scale, x and y less the offset and divided by scale.
    static rt::Rectangle& unzoom(rt::Rectangle& rect);
    static rt::DisplayObject& unzoom(rt::DisplayObject& object);
};

}  // namespace util
