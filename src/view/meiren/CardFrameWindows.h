// The growth windows that the heroine screens open, shown as plain frames
// with a title and a close button until their features fill them: the worn
// piece (its id), the skill choice ({type, card}) and the armed skill (its
// id).
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class GenghuanWindow : public PlainFrameWindow {
public:
    explicit GenghuanWindow(ui::WindowParams params = {});
};

class SkillGenghuanChooseWindow : public PlainFrameWindow {
public:
    explicit SkillGenghuanChooseWindow(ui::WindowParams params = {});
};

class SkillGenghuanWindow : public PlainFrameWindow {
public:
    explicit SkillGenghuanWindow(ui::WindowParams params = {});
};

}  // namespace view
