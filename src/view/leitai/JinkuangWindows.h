// The gold mines' entrance window and mine field window (of one area,
// {type}), each a plain frame with its title and a close button until the
// mines fill them; the mine battles' return opens both.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class JinkuangRukouWindow : public PlainFrameWindow {
public:
    explicit JinkuangRukouWindow(ui::WindowParams params = {});
};

class JinkuangWindow : public PlainFrameWindow {
public:
    explicit JinkuangWindow(ui::WindowParams params = {});
};

// Adds both windows to the shared operations' window links and gives the
// gold-mine model its display: these two windows and the money reward.
void installJinkuangWindows();

}  // namespace view
