// The root of the popup-window tree: a window without a mask that is its own
// parent. It is never opened or closed as a window; closing it closes every
// window under it and leaves it in place.
#pragma once

#include "ui/_WindowBase.h"

namespace ui {

class RootWindow : public _WindowBase {
public:
    RootWindow();
};

}  // namespace ui
