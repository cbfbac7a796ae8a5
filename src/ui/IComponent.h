// The one operation by which owners and placeholders destroy a widget:
// buttons, text widgets, pictures and placeholders implement it.
#pragma once

namespace ui {

class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void destory() = 0;
};

}  // namespace ui
