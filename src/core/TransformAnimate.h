// Moves numeric properties of a display object linearly from start values to
// end values: a key of `to` missing from `from` starts from the target's
// value at the first run (kept in the options, so a later run starts from
// the same place); the end values are set when it stops.
#pragma once

#include "core/_AnimateBase.h"

namespace core {

class TransformAnimate : public _AnimateBase {
public:
    TransformAnimate(std::shared_ptr<rt::DisplayObject> target, int duration, AnimateOptions options = {});

protected:
    void beforeRun() override;
    void render(std::int64_t loops, double progress) override;
    void afterStop() override;
};

}  // namespace core
