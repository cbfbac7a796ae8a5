// The screens' frame as the game root sets it up at start-up: the display
// layers on the root, the scene layer handed to the scene manager, and the
// popup-window registry started.
#pragma once

namespace rt {
class DisplayObjectContainer;
}

namespace ui {

void initDisplayStack(rt::DisplayObjectContainer& root);

}  // namespace ui
