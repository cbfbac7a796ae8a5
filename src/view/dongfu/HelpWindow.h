// The help window, opened from the home's help button; its topics come with
// the help screen.
#pragma once

#include "view/common/PlainWindow.h"

namespace view {

class HelpWindow : public PlainWindow {
public:
    explicit HelpWindow(ui::WindowParams params = {});
};

}  // namespace view
