// An event of the push extension wrapper: the text that came with the
// extension's status.
#pragma once

#include <string>

#include "runtime/Event.h"

namespace login {

class MyEvent : public rt::Event {
public:
    explicit MyEvent(std::string type, std::string text = "")
        : rt::Event(std::move(type)), data(std::move(text)) {}

    std::string data;
};

}  // namespace login
