// The wish window and the mount level-up window that the bag opens, each a
// plain frame with its title and a close button until its feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

// The wishes.
class QiyuanWindow : public PlainFrameWindow {
public:
    explicit QiyuanWindow(ui::WindowParams params = {});
};

// A mount's level-up; opened without a mount from the bag.
class ZuoqiLevelUpWindow : public PlainFrameWindow {
public:
    explicit ZuoqiLevelUpWindow(ui::WindowParams params = {});
};

// Adds both to the shared views' window links under their class names.
void installWishAndMountWindows();

}  // namespace view
