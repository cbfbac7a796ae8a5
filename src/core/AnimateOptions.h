// The options of a frame animation: callbacks, looping, the property values
// of transform and clip animations, the faces of a flip, and for the runner's
// run() the kind of animation to build.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"

namespace core {

class _AnimateBase;
class _AnimateInterface;
struct AnimateOptions;

// Property name ("x", "y", "scaleX", "scaleY", "rotation", "alpha", "width",
// "height") to value.
using PropertyValues = std::map<std::string, double>;

using AnimateFactory = std::function<std::shared_ptr<_AnimateInterface>(
    const std::shared_ptr<rt::DisplayObject>& target, int duration, const AnimateOptions& options)>;

struct AnimateOptions {
    std::function<void(_AnimateBase&)> onStart;
    std::function<void(_AnimateBase&)> onRender;
    std::function<void(_AnimateBase&)> onComplete;
    bool loop = false;
    // Transform and clip animations; a key of `to` missing from `from` starts
    // from the target's value when the animation first runs.
    std::optional<PropertyValues> from;
    std::optional<PropertyValues> to;
    // A flip: the face shown first and the face shown at the end, and the
    // rectangle of the flip (by default the first face's at the start).
    std::shared_ptr<rt::DisplayObject> fromFace;
    std::shared_ptr<rt::DisplayObject> toFace;
    std::optional<rt::Rectangle> rect;
    // For AnimateManager::run: builds the animation in place of a transform.
    AnimateFactory animate;
};

// Reads and writes a named numeric property of a display object; an unknown
// name is a programming error (std::invalid_argument).
double getProperty(const rt::DisplayObject& object, const std::string& name);
void setProperty(rt::DisplayObject& object, const std::string& name, double value);

}  // namespace core
