// The guild windows that the shared operations name (guild list, guild hub,
// the guild war's three phase windows), each a plain frame with its title
// and a close button until its feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class BanghuiShenqingWindow : public PlainFrameWindow {
public:
    explicit BanghuiShenqingWindow(ui::WindowParams params = {});
};

class BanghuiMainWindow : public PlainFrameWindow {
public:
    explicit BanghuiMainWindow(ui::WindowParams params = {});
};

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

// Adds these windows to the shared operations' window links.
void installBanghuiWindows();

}  // namespace view
