// The bag window, opened from the home's bag button; its item pages come with
// the bag's own screen.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class BaoguoWindow : public PlainFrameWindow {
public:
    explicit BaoguoWindow(ui::WindowParams params = {});
};

}  // namespace view
