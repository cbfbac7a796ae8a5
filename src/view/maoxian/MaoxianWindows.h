// The adventure's windows in the shared operations' window links: the
// chapter window, the stage window and the courage popup.
#pragma once

#include "view/maoxian/Maoxian1Window.h"

namespace view {

// Adds the chapter, stage and courage windows to the window links, and the stage
// window's closing to the feature links.
void installMaoxianWindows();

}  // namespace view
