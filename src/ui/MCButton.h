// A button that shows a press by a shift of (2, 2) from its set position
// instead of a frame; it never changes the clip's frame.
#pragma once

#include <memory>

#include "ui/Button.h"

namespace ui {

class MCButton : public Button {
public:
    static std::shared_ptr<MCButton> create(std::shared_ptr<rt::MovieClip> clip);

    explicit MCButton(std::shared_ptr<rt::MovieClip> clip);

    // The set position; where the button shows follows from it, shifted
    // while it is pressed.
    double x() const;
    void setX(double v);
    double y() const;
    void setY(double v);

    void updateStatus() override;

protected:
    // Puts the button in the clip's place and takes that as its set
    // position; the subclasses' create runs it once the button is owned.
    void place();

private:
    // The press shift shown now.
    double _shift = 0;
    bool _placed = false;
};

}  // namespace ui
