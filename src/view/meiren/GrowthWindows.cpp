#include "view/meiren/GrowthWindows.h"

#include "view/common/WindowLinks.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/HuodeKapaiWindow.h"

namespace view {

void installMeirenWindows() {
    // The line-up window, opened by name from the get-stronger window.
    WindowLinks::add<BuzhenWindow>("BuzhenWindow");
    // The card-obtained window, opened by name from the card draw.
    WindowLinks::add<HuodeKapaiWindow>("HuodeKapaiWindow");
}

}  // namespace view
