// The growth windows that the heroine screens open, shown as plain frames
// with a title and a close button until their features fill them: the worn
// piece (its id).
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class GenghuanWindow : public PlainFrameWindow {
public:
    explicit GenghuanWindow(ui::WindowParams params = {});
};

}  // namespace view
