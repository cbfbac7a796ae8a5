// What the animation runner relies on of an animation: run and stop, the
// display objects it changes, and whether it is running or done.
#pragma once

#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

namespace core {

class _AnimateInterface : public std::enable_shared_from_this<_AnimateInterface> {
public:
    virtual ~_AnimateInterface() = default;
    virtual void run() = 0;
    virtual void stop() = 0;
    virtual std::vector<std::shared_ptr<rt::DisplayObject>> relatedObjects() const = 0;
    virtual bool running() const = 0;
    // A new animation is not running and counts as done.
    virtual bool done() const = 0;
    virtual void destory() = 0;
};

}  // namespace core
