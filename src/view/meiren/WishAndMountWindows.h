// The wish window that the bag opens, a plain frame with its title and a
// close button until its feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

// The wishes.
class QiyuanWindow : public PlainFrameWindow {
public:
    explicit QiyuanWindow(ui::WindowParams params = {});
};

// Adds it to the shared views' window links under its class name.
void installWishAndMountWindows();

}  // namespace view
