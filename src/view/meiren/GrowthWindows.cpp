#include "view/meiren/GrowthWindows.h"

#include <utility>

#include "view/common/WindowLinks.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/HuodeKapaiWindow.h"

namespace view {

ZuoqiChakanWindow::ZuoqiChakanWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "坐骑") {}

void installMeirenWindows() {
    WindowLinks::add<ZuoqiChakanWindow>("ZuoqiChakanWindow");
    // The line-up window, opened by name from the get-stronger window.
    WindowLinks::add<BuzhenWindow>("BuzhenWindow");
    // The card-obtained window, opened by name from the card draw.
    WindowLinks::add<HuodeKapaiWindow>("HuodeKapaiWindow");
}

}  // namespace view
