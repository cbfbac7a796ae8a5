// What every widget offers its owner: one call that releases the widget's
// listeners, tweens and children when its view goes.
#pragma once

namespace ui {

class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void destory() = 0;

protected:
    IComponent() = default;
};

}  // namespace ui
