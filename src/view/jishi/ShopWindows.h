// The recharge window that the shared openers name, a plain frame with its title and a close button until its
// feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class NewChongzhiWindow : public PlainFrameWindow {
public:
    explicit NewChongzhiWindow(ui::WindowParams params = {});
};

// Adds these windows to the shared operations' window links.
void installJishiWindows();

}  // namespace view
