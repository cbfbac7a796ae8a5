// What the forge and the skill compose need for their flights: an object's
// rectangle on the stage and the open main scenes the icons fly to.
#pragma once

#include <memory>

#include "runtime/Geometry.h"

namespace rt {
class DisplayObject;
}
namespace ui {
class Button;
}

namespace view {

class Wnd_DongfuScene;

namespace growth {

// The object's bounds in the space of its topmost ancestor (the stage).
rt::Rectangle stageBounds(const rt::DisplayObject& object);
// The home scene while it is the open main scene, else null.
std::shared_ptr<Wnd_DongfuScene> openHome();
// Whether the encounter map is the open main scene.
bool encounterMapOpen();
// The main shell's tab-bar home button, or null while the shell is down.
std::shared_ptr<ui::Button> tabBarHome();

}  // namespace growth
}  // namespace view
