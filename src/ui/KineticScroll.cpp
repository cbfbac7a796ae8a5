/*
 * Computes scroll motion along one axis, without keeping state of its own. An offset is in bounds
 * from view - content up to 0, so a view of 300 over content of 1000 allows -700 to 0.
 * glideFrameAt() turns clock readings into durations and passes them to glideFrame(), which eases
 * inside the bounds and springs back outside them.
 */
#include "ui/KineticScroll.h"

#include <algorithm>
#include <cmath>

#include "runtime/Sprite.h"
#include "ui/GridView.h"

namespace ui::kinetic {

double dragDelta(double delta, double offset, double view, double content) {
    // Content shorter than the view is damped at any offset, since view - content is then above 0.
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
    // Speed 2 at 750 of 1000 ms with dt 16 moves 2 * 0.5 * 16 = 16. The test also keeps a duration
    // of 0 from dividing and the root from going negative.
    frame.step = elapsed < duration ? speed * std::sqrt(1 - elapsed / duration) * dt : 0;
    if (offset < view - content) {
        frame.bound = view - content;
        frame.step = (offset - frame.bound) * k;
        frame.springing = true;
    }
    // Runs second so that it wins for short content, which belongs at 0 and not at view - content.
    if (offset > 0 || content < view) {
        frame.bound = 0;
        frame.step = offset * k;
        frame.springing = true;
    }
    // Tests the step, not the distance: at dt 16 the factor is -0.16, so content less than 2.5
    // from its bound snaps onto it.
    if (frame.springing && std::abs(frame.step) < STOP_TOLERANCE) {
        frame.settle = true;
        frame.step = 0;
    }
    frame.offset = frame.settle ? frame.bound : offset + frame.step;
    return frame;
}

std::optional<GlideFrame> glideFrameAt(double& speed, std::uint32_t released, std::uint32_t lastStep,
                                       std::uint32_t now, double duration, double view, double content,
                                       double offset) {
    // Unsigned subtraction stays right when the millisecond counter wraps: from 4294967290 to 10
    // is 16.
    const std::uint32_t sinceStep = now - lastStep;
    if (sinceStep == 0) return std::nullopt;
    const GlideFrame frame = glideFrame(speed, static_cast<double>(now - released), duration,
                                        static_cast<double>(sinceStep), view, content, offset);
    if (frame.springing) speed = 0;
    return frame;
}

std::shared_ptr<rt::Sprite> makeScrollBar() {
    auto bar = std::make_shared<rt::Sprite>();
    bar->setMouseEnabled(false);
    bar->setMouseChildren(false);
    bar->graphics().beginFill(0xFFFFFF, 0.7);
    bar->graphics().drawRect(0, 0, 1, 1);
    bar->graphics().endFill();
    return bar;
}

void placeScrollBar(rt::Sprite& bar, const ScrollAxis& axis, double view, double content, double offset) {
    // The bar is a unit square, so its scale is its length. View 300, content 1200 and offset -900
    // give length 75 at 225, ending exactly at 300.
    const double length = content > 0 ? view * view / content : 0;
    const double at = content > 0 ? -offset * view / content : 0;
    if (axis.vertical)
        bar.setScaleY(length);
    else
        bar.setScaleX(length);
    axis.setPos(bar, at);
}

}  // namespace ui::kinetic
