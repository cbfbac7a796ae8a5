/*
 * Clears the mask's drawing, then makes the window its own parent.
 */
#include "ui/RootWindow.h"

namespace ui {

RootWindow::RootWindow() {
    _backgroundMask->graphics().clear();
    becomeOwnParent();
}

}  // namespace ui
