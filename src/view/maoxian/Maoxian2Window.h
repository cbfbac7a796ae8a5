// The adventure stage window, opened over the encounter map with the
// middle stage to show ({bid, zid}); a plain frame with its title and a
// close button until the adventure fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class Maoxian2Window : public PlainFrameWindow {
public:
    explicit Maoxian2Window(ui::WindowParams params = {});
};

// Adds the window to the shared operations' window links, and its closing
// to the feature links.
void installMaoxian2Window();

}  // namespace view
