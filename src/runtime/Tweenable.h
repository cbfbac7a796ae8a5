// The interface of a program object whose numeric properties can be tweened by
// name, for classes that are not display objects (or add properties to one).
#pragma once

#include <string_view>

#include "runtime/TweenProperty.h"

namespace rt {

class Tweenable {
public:
    virtual ~Tweenable() = default;

    // The accessor pair of the named property, or an empty TweenProperty when
    // the object has no property of that name.
    virtual TweenProperty tweenProperty(std::string_view name) = 0;

protected:
    Tweenable() = default;
    Tweenable(const Tweenable&) = default;
    Tweenable& operator=(const Tweenable&) = default;
};

}  // namespace rt
