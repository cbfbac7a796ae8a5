// The motion the two kinetic scrollers share: the drag's give beyond the
// ends, the speed a release leaves, and each frame of the glide that follows
// (easing out over its duration, springing back into bounds).
#pragma once

#include <cstdint>

namespace ui::kinetic {

// A spring-back closer than this to its bound ends exactly on it.
inline constexpr double STOP_TOLERANCE = 0.4;

// The move a drag of delta gives: a tenth of it while the content stands
// beyond either end (offset above 0 or below view - content).
double dragDelta(double delta, double offset, double view, double content);

// Distance over time; two samples in one millisecond give no speed rather
// than an infinite one.
double releaseSpeed(double distance, std::uint32_t interval);

struct GlideFrame {
    // The distance to move this frame; 0 ends the glide.
    double step = 0;
    // Out of bounds: the glide's speed is spent.
    bool springing = false;
    // Close enough to its bound to stand on it (step is then 0).
    bool settle = false;
    double bound = 0;
};

// One frame dt milliseconds long, elapsed milliseconds into a glide of the
// given duration, with the content at offset.
GlideFrame glideFrame(double speed, double elapsed, double duration, double dt, double view, double content,
                      double offset);

}  // namespace ui::kinetic
