// The stamina and war-flag windows, opened from the help window and the bag
// with no parameters; each a plain frame with its title and a close button
// until their rows of potions and flag items are filled.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class TiliWindow : public PlainFrameWindow {
public:
    explicit TiliWindow(ui::WindowParams params = {});
};

class QizhiWindow : public PlainFrameWindow {
public:
    explicit QizhiWindow(ui::WindowParams params = {});
};

}  // namespace view
