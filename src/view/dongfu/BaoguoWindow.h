// The bag window, opened from the home's bag button; its item pages come with
// the bag's own screen.
#pragma once

#include "view/common/PlainWindow.h"

namespace view {

class BaoguoWindow : public PlainWindow {
public:
    explicit BaoguoWindow(ui::WindowParams params = {});
};

}  // namespace view
