// The help window, opened from the home's help button; its topics come with
// the help screen.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class HelpWindow : public PlainFrameWindow {
public:
    explicit HelpWindow(ui::WindowParams params = {});
};

}  // namespace view
