// Marks a display object whose origin is its centre (a button, the first-card
// clip), so that a placeholder can shift itself by half the object's size.
#pragma once

namespace ui {

class ICenteredChild {
public:
    virtual ~ICenteredChild() = default;
};

}  // namespace ui
