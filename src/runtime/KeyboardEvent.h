// Key events and the key codes the game reads. On the desktop the Escape key
// is the phone's back key, so BACK and ESCAPE are one code.
#pragma once

#include <cstdint>

#include "runtime/Event.h"

namespace rt {

struct Keyboard {
    static constexpr std::uint32_t BACKSPACE = 8;
    static constexpr std::uint32_t TAB = 9;
    static constexpr std::uint32_t ENTER = 13;
    static constexpr std::uint32_t ESCAPE = 27;
    static constexpr std::uint32_t BACK = ESCAPE;
    static constexpr std::uint32_t SPACE = 32;
    static constexpr std::uint32_t LEFT = 37;
    static constexpr std::uint32_t UP = 38;
    static constexpr std::uint32_t RIGHT = 39;
    static constexpr std::uint32_t DOWN = 40;
    static constexpr std::uint32_t DELETE = 46;
};

class KeyboardEvent : public Event {
public:
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string KEY_UP = "keyUp";

    // Key events bubble and their default action (the back key closing the
    // application) can be prevented.
    explicit KeyboardEvent(std::string type, std::uint32_t key = 0, std::uint32_t character = 0,
                           bool bubbles = true, bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable), keyCode(key), charCode(character) {}

    std::uint32_t keyCode = 0;
    std::uint32_t charCode = 0;
};

}  // namespace rt
