// The encounter map's windows that the shared openers name (chapter chest,
// witch tower, adventure chapters, the travelling merchant),
// each a plain frame with its title and a close button until its feature
// fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class QiyuWindow : public PlainFrameWindow {
public:
    explicit QiyuWindow(ui::WindowParams params = {});
};

class MonvtaWindow : public PlainFrameWindow {
public:
    explicit MonvtaWindow(ui::WindowParams params = {});
};

class Maoxian1Window : public PlainFrameWindow {
public:
    explicit Maoxian1Window(ui::WindowParams params = {});
};

class ShoujiDuihuanWindow : public PlainFrameWindow {
public:
    explicit ShoujiDuihuanWindow(ui::WindowParams params = {});
};

// Adds these windows to the shared operations' window links.
void installQiyuWindows();

}  // namespace view
