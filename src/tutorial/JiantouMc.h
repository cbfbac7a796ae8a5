// The guides' arrow: its tip at the art's origin, pointing up and to the
// left at rotation 0. An aim moves the tip onto the corner of the target that
// faces the canvas' centre and turns the body away from it, in 300 ms.
#pragma once

#include <memory>

#include "runtime/Geometry.h"
#include "ui/_McBase.h"

namespace core {
class _AnimateInterface;
}

namespace tutorial {

class JiantouMc : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McJiantou";
    static constexpr int MoveMs = 300;
    // The step that aims at the free-draw label of its target, lower down.
    static constexpr int LabelStep = 1007;
    static constexpr double LabelDrop = 130;

    // At the canvas' centre, rotation 0, deaf to the mouse.
    JiantouMc();
    ~JiantouMc() override;

    struct Aim {
        double x = 0;
        double y = 0;
        double fromRotation = 0;
        double rotation = 0;
    };
    // Where an arrow now turned by `current` goes for a target whose bounds
    // are `r` at the step, and the rotation its turn starts from.
    static Aim aimAt(const rt::Rectangle& r, double current, int step = 0);

    // Aims at the target, its bounds taken in `space` (the guide layer).
    void pointTo(const rt::DisplayObject& target, const rt::DisplayObject* space, int step = 0);

    void destory() override;

private:
    std::shared_ptr<core::_AnimateInterface> move_;
};

}  // namespace tutorial
