// The get-stronger window, opened from the home's get-stronger button; its
// advice rows come with its own screen.
#pragma once

#include "view/common/PlainWindow.h"

namespace view {

class BianqiangWindow : public PlainWindow {
public:
    explicit BianqiangWindow(ui::WindowParams params = {});
};

}  // namespace view
