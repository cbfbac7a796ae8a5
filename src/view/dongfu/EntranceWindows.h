// The windows the home's entrances and carousel open whose features have not
// brought their screens yet, each a plain frame with its title and a close
// button and a class of its own, so the registry records it; each moves to
// its feature's folder when that feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

// The treasure chests.
class BaibaoxiangWindow : public PlainFrameWindow {
public:
    explicit BaibaoxiangWindow(ui::WindowParams params = {});
};

}  // namespace view
