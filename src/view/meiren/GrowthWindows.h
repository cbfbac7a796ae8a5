// The card growth windows that the shared openers name (mount list), each a plain frame
// with its title and a close button until its feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class ZuoqiChakanWindow : public PlainFrameWindow {
public:
    explicit ZuoqiChakanWindow(ui::WindowParams params = {});
};

// Adds these windows to the shared operations' window links.
void installMeirenWindows();

}  // namespace view
