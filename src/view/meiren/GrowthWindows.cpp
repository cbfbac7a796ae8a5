#include "view/meiren/GrowthWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/HuodeKapaiWindow.h"

namespace view {

DazaoWindow::DazaoWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "打造") {}

SkillHechengWindow::SkillHechengWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "技能合成") {}

void installMeirenWindows() {
    WindowLinks::add<DazaoWindow>("DazaoWindow");
    WindowLinks::add<SkillHechengWindow>("SkillHechengWindow");
    // The line-up window, opened by name from the get-stronger window.
    WindowLinks::add<BuzhenWindow>("BuzhenWindow");
    // The card-obtained window, opened by name from the card draw.
    WindowLinks::add<HuodeKapaiWindow>("HuodeKapaiWindow");
}

}  // namespace view
