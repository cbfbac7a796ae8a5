// Text typed into the focused input field, dispatched before the text is
// inserted so that a listener can refuse it with preventDefault().
#pragma once

#include "runtime/Event.h"

namespace rt {

class TextEvent : public Event {
public:
    static inline const std::string TEXT_INPUT = "textInput";

    explicit TextEvent(std::string type, std::string typed = {}, bool bubbles = true, bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable), text(std::move(typed)) {}

    // UTF-8.
    std::string text;
};

}  // namespace rt
