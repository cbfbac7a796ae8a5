// The maid window, opened from the home's maid; the maid's own screen fills
// it later.
#pragma once

#include "view/common/PlainWindow.h"

namespace view {

class NvpuWindow : public PlainWindow {
public:
    explicit NvpuWindow(ui::WindowParams params = {});
};

}  // namespace view
