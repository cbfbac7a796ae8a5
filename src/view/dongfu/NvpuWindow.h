// The maid window, opened from the home's maid; the maid's own screen fills
// it later.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class NvpuWindow : public PlainFrameWindow {
public:
    explicit NvpuWindow(ui::WindowParams params = {});
};

}  // namespace view
