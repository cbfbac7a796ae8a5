// The card growth windows that the shared openers name (forge, skill
// compose), each a plain frame
// with its title and a close button until its feature fills it.
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class DazaoWindow : public PlainFrameWindow {
public:
    explicit DazaoWindow(ui::WindowParams params = {});
};

class SkillHechengWindow : public PlainFrameWindow {
public:
    explicit SkillHechengWindow(ui::WindowParams params = {});
};

// Adds these windows to the shared operations' window links.
void installMeirenWindows();

}  // namespace view
