// The tweenable properties of display objects, by the names tweens use:
// x, y, scaleX, scaleY, rotation, alpha, width, height, and a clip's frame.
#pragma once

#include <string_view>

#include "runtime/TweenProperty.h"

namespace rt {

class DisplayObject;

// The accessor pair of the named display property, or an empty TweenProperty
// for a name display objects do not have. "frame" exists only on a MovieClip:
// it reads currentFrame() and goes to the nearest whole frame (halves up) with
// gotoAndStop, only when that frame differs from the one shown.
TweenProperty displayTweenProperty(DisplayObject& object, std::string_view name);

}  // namespace rt
