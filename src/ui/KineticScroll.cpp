#include "ui/KineticScroll.h"

#include <algorithm>
#include <cmath>

namespace ui::kinetic {

double dragDelta(double delta, double offset, double view, double content) {
    return offset > 0 || offset < view - content ? delta * 0.1 : delta;
}

double releaseSpeed(double distance, std::uint32_t interval) {
    return interval > 0 ? distance / static_cast<double>(interval) : 0;
}

GlideFrame glideFrame(double speed, double elapsed, double duration, double dt, double view, double content,
                      double offset) {
    GlideFrame frame;
    // A long frame takes at most the whole overshoot, never more.
    const double k = std::max(-0.01 * dt, -1.0);
    frame.step = elapsed < duration ? speed * std::sqrt(1 - elapsed / duration) * dt : 0;
    if (offset < view - content) {
        frame.bound = view - content;
        frame.step = (offset - frame.bound) * k;
        frame.springing = true;
    }
    if (offset > 0 || content < view) {
        frame.bound = 0;
        frame.step = offset * k;
        frame.springing = true;
    }
    if (frame.springing && std::abs(frame.step) < STOP_TOLERANCE) {
        frame.settle = true;
        frame.step = 0;
    }
    return frame;
}

}  // namespace ui::kinetic
