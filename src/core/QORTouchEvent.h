// The names under which the client listens for touch input, which reaches it
// as pointer events; never constructed.
#pragma once

#include <string>

#include "runtime/MouseEvent.h"

namespace core {

struct QORTouchEvent {
    QORTouchEvent() = delete;

    static inline const std::string& TOUCH_TAP = rt::MouseEvent::CLICK;  // press and release on one object
    static inline const std::string& TOUCH_BEGIN = rt::MouseEvent::MOUSE_DOWN;
    static inline const std::string& TOUCH_END = rt::MouseEvent::MOUSE_UP;
    static inline const std::string& TOUCH_MOVE = rt::MouseEvent::MOUSE_MOVE;
    static inline const std::string& TOUCH_OVER = rt::MouseEvent::MOUSE_OVER;
    static inline const std::string& TOUCH_OUT = rt::MouseEvent::MOUSE_OUT;
};

}  // namespace core
