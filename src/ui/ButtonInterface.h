// The three flags of a button: pressed, selected, enabled.
#pragma once

namespace ui {

class ButtonInterface {
public:
    virtual ~ButtonInterface() = default;

    virtual bool isPressed() const = 0;
    virtual void setIsPressed(bool value) = 0;
    virtual bool isSelected() const = 0;
    virtual void setIsSelected(bool value) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool value) = 0;

protected:
    ButtonInterface() = default;
};

}  // namespace ui
