#include "view/meiren/GrowthWindows.h"

#include "view/common/WindowLinks.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/meiren/XiangqingWindow.h"

namespace view {

void installMeirenWindows() {
    // The line-up window, opened by name from the get-stronger window.
    WindowLinks::add<BuzhenWindow>("BuzhenWindow");
    // The card-obtained window, opened by name from the card draw.
    WindowLinks::add<HuodeKapaiWindow>("HuodeKapaiWindow");
    // The card details, opened by name from the guild shop's card goods.
    WindowLinks::add<XiangqingWindow>("XiangqingWindow");
}

}  // namespace view
