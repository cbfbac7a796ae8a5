/*
 * Maps a property name to a getter and setter on a display object, so that tweens can animate it
 * by name; a name that doesn't fit the object gives an empty property.
 */
#include "runtime/TweenDisplay.h"

#include <cmath>

#include "runtime/DisplayObject.h"
#include "runtime/MovieClip.h"

namespace rt {

TweenProperty displayTweenProperty(DisplayObject& object, std::string_view name) {
    DisplayObject* o = &object;
    if (name == "x") return TweenProperty::of(o, &DisplayObject::x, &DisplayObject::setX);
    if (name == "y") return TweenProperty::of(o, &DisplayObject::y, &DisplayObject::setY);
    if (name == "scaleX") return TweenProperty::of(o, &DisplayObject::scaleX, &DisplayObject::setScaleX);
    if (name == "scaleY") return TweenProperty::of(o, &DisplayObject::scaleY, &DisplayObject::setScaleY);
    if (name == "rotation")
        return TweenProperty::of(o, &DisplayObject::rotation, &DisplayObject::setRotation);
    if (name == "alpha") return TweenProperty::of(o, &DisplayObject::alpha, &DisplayObject::setAlpha);
    if (name == "width") return TweenProperty::of(o, &DisplayObject::width, &DisplayObject::setWidth);
    if (name == "height") return TweenProperty::of(o, &DisplayObject::height, &DisplayObject::setHeight);
    if (name == "frame") {
        // Other objects have no frames and fall through to the empty property. The lambdas capture
        // the plain pointer, so the clip must outlive them.
        if (auto* clip = dynamic_cast<MovieClip*>(o)) {
            return TweenProperty([clip] { return static_cast<double>(clip->currentFrame()); },
                                 [clip](double v) {
                                     // Goes to the nearest frame, halves up: 3.4 gives frame 3 and
                                     // 3.5 gives frame 4.
                                     const int frame = TweenProperty::convert<int>(std::floor(v + 0.5));
                                     // Many steps of a slow tween land on the same frame, and
                                     // those skip the jump.
                                     if (frame != clip->currentFrame()) clip->gotoAndStop(frame);
                                 });
        }
    }
    return {};
}

}  // namespace rt
