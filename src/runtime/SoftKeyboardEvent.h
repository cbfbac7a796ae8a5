// The soft keyboard of a touch device rising over the screen and going away;
// the stage dispatches ACTIVATE with the keyboard's height in stage units and
// DEACTIVATE when it closes. On this platform nothing opens it: a test (or a
// stand-in of the platform) raises it through the stage.
#pragma once

#include "runtime/Event.h"

namespace rt {

class SoftKeyboardEvent : public Event {
public:
    static inline const std::string SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static inline const std::string SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    SoftKeyboardEvent(std::string type, double keyboardHeight)
        : Event(std::move(type), false, false), height(keyboardHeight) {}

    // The keyboard's height; 0 on DEACTIVATE.
    double height = 0;
};

}  // namespace rt
