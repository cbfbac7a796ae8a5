// The comrade-recruitment window, opened with no parameters from the system
// menu; a plain frame with its title and a close button until the friends
// feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class ZhanyouzhaomuWindow : public PlainFrameWindow {
public:
    explicit ZhanyouzhaomuWindow(ui::WindowParams params = {});
};

}  // namespace view
