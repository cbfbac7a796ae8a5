// The motion the two kinetic scrollers share: the drag's give beyond the
// ends, the speed a release leaves, and each frame of the glide that follows
// (easing out over its duration, springing back into bounds).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace rt {
class Sprite;
}
namespace ui {
struct ScrollAxis;
}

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
    // Where the content stands after this frame: its bound when it settles,
    // else moved by step.
    double offset = 0;
};

// One frame dt milliseconds long, elapsed milliseconds into a glide of the
// given duration, with the content at offset.
GlideFrame glideFrame(double speed, double elapsed, double duration, double dt, double view, double content,
                      double offset);

// The glide frame at time now of a glide released at `released` whose last
// frame was at `lastStep` (milliseconds): none while no time has passed since
// that frame, for the release and the frame after it can share a
// millisecond. A frame out of bounds spends the speed.
std::optional<GlideFrame> glideFrameAt(double& speed, std::uint32_t released, std::uint32_t lastStep,
                                       std::uint32_t now, double duration, double view, double content,
                                       double offset);

// The bar a kinetic scroller shows: a white square at 0.7 alpha, scaled to
// its length along the axis; it takes no pointer input, so a touch on it
// reaches the row beneath.
std::shared_ptr<rt::Sprite> makeScrollBar();

// Scales and places the bar along the axis for a window of length view over
// content of that length at offset; with nothing to scroll through the bar
// has length 0 and draws nothing.
void placeScrollBar(rt::Sprite& bar, const ScrollAxis& axis, double view, double content, double offset);

}  // namespace ui::kinetic
