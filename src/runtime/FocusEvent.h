// Keyboard focus moving between objects: FOCUS_OUT on the object that loses
// it, then FOCUS_IN on the one that gains it.
#pragma once

#include "runtime/Event.h"

namespace rt {

class DisplayObject;

class FocusEvent : public Event {
public:
    static inline const std::string FOCUS_IN = "focusIn";
    static inline const std::string FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type, DisplayObject* related = nullptr, bool bubbles = true)
        : Event(std::move(type), bubbles, false), relatedObject(related) {}

    // The other side of the move (the object gaining or losing focus), or none.
    DisplayObject* relatedObject = nullptr;
};

}  // namespace rt
