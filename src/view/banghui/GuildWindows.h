// The guild windows that the shared operations and the hub name and no
// feature has filled yet (the guild war's three phase windows), each a
// plain frame with its title and a close button.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class BanghuizhanBaomingWindow : public PlainFrameWindow {
public:
    explicit BanghuizhanBaomingWindow(ui::WindowParams params = {});
};

class BanghuizhanZhandouWindow : public PlainFrameWindow {
public:
    explicit BanghuizhanZhandouWindow(ui::WindowParams params = {});
};

class BanghuizhanLingjiangWindow : public PlainFrameWindow {
public:
    explicit BanghuizhanLingjiangWindow(ui::WindowParams params = {});
};

// Adds these windows, the hub and the guild list's, founding's and details'
// to the shared operations' window links.
void installBanghuiWindows();

}  // namespace view
