#include "view/meiren/CardFrameWindows.h"

#include <utility>

#include "global/Util.h"

namespace view {

GenghuanWindow::GenghuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), global::Util::getLanguage("更换装备")) {}

SkillGenghuanChooseWindow::SkillGenghuanChooseWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), global::Util::getLanguage("选择技能")) {}

SkillGenghuanWindow::SkillGenghuanWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), global::Util::getLanguage("更换技能")) {}

}  // namespace view
