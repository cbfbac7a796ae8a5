// A move to a main scene: "jumpScene" on the view dispatcher with the scene
// label and, when given (0 or above), the tab inside it; the main UI layer
// then closes every popup and shows the scene.
#pragma once

#include <string>

namespace view {

void jumpScene(const std::string& sceneLabel, int tab = -1);

}  // namespace view
