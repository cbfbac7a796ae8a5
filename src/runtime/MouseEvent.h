// Pointer events (a touch is delivered as a pointer): down, up, move, over,
// out and click, with the pointer's position on the stage and in the target.
#pragma once

#include "runtime/Event.h"

namespace rt {

class MouseEvent : public Event {
public:
    static inline const std::string MOUSE_DOWN = "mouseDown";
    static inline const std::string MOUSE_UP = "mouseUp";
    static inline const std::string MOUSE_MOVE = "mouseMove";
    static inline const std::string MOUSE_OVER = "mouseOver";
    static inline const std::string MOUSE_OUT = "mouseOut";
    // A down and an up on the same object.
    static inline const std::string CLICK = "click";

    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double atStageX = 0,
                        double atStageY = 0, double atLocalX = 0, double atLocalY = 0)
        : Event(std::move(type), bubbles, cancelable),
          stageX(atStageX),
          stageY(atStageY),
          localX(atLocalX),
          localY(atLocalY) {}

    // Stage (design canvas) coordinates.
    double stageX = 0;
    double stageY = 0;
    // Coordinates in the target's own space.
    double localX = 0;
    double localY = 0;
    bool buttonDown = false;
};

}  // namespace rt
