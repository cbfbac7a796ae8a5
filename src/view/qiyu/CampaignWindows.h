// The encounter map's window that the shared openers name for the travelling
// merchant, a plain frame with its title and a close button until its feature
// fills it; the chapter chest's window has its own file.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class ShoujiDuihuanWindow : public PlainFrameWindow {
public:
    explicit ShoujiDuihuanWindow(ui::WindowParams params = {});
};

// Adds these windows and the adventure's to the shared operations' window
// links.
void installQiyuWindows();

}  // namespace view
