// The line-up window, opened with no parameters from the get-stronger window;
// a plain frame with its title and a close button until the line-up screen
// fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class BuzhenWindow : public PlainFrameWindow {
public:
    explicit BuzhenWindow(ui::WindowParams params = {});
};

}  // namespace view
