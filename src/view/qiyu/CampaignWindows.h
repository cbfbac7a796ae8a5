// The encounter map's windows that the shared openers name (world boss, the
// travelling merchant), each a plain frame with its title and a close button
// until its feature fills it; the chapter chest's window has its own file.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class BossWindow : public PlainFrameWindow {
public:
    explicit BossWindow(ui::WindowParams params = {});
};

class ShoujiDuihuanWindow : public PlainFrameWindow {
public:
    explicit ShoujiDuihuanWindow(ui::WindowParams params = {});
};

// Adds these windows and the adventure's to the shared operations' window
// links.
void installQiyuWindows();

}  // namespace view
