// The system menu, opened from the home's settings button; its switches and
// pages come with the menu's own screen.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class CaidanWindow : public PlainFrameWindow {
public:
    explicit CaidanWindow(ui::WindowParams params = {});
};

}  // namespace view
