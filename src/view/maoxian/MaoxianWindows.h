// The adventure's windows in the shared operations' window links: the
// chapter window (a plain frame with its title and a close button so far)
// the stage window and the courage popup.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class Maoxian1Window : public PlainFrameWindow {
public:
    explicit Maoxian1Window(ui::WindowParams params = {});
};

// Adds the chapter, stage and courage windows to the window links, and the stage
// window's closing to the feature links.
void installMaoxianWindows();

}  // namespace view
