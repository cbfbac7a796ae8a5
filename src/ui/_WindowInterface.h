// What the callers of a popup window rely on: refresh, open and close. The
// optional event lets open and close serve directly as event listeners (a
// mediator wires a close button to close).
#pragma once

#include <any>

namespace rt {
class Event;
}

namespace ui {

class _WindowInterface {
public:
    virtual ~_WindowInterface() = default;
    virtual void updateData(const std::any& data) = 0;
    virtual void open(rt::Event* event = nullptr) = 0;
    virtual void close(rt::Event* event = nullptr) = 0;
};

}  // namespace ui
