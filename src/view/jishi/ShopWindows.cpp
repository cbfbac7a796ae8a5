/*
 * Registers four windows with WindowLinks, each under its class name as a string, so a caller can
 * open one without including its header.
 */
#include "view/jishi/ShopWindows.h"

#include "view/common/WindowLinks.h"
#include "view/jishi/ChongzhiJiangliWindow.h"
#include "view/jishi/NewChongzhiWindow.h"
#include "view/jishi/VipWindow.h"

namespace view {

void installJishiWindows() {
    WindowLinks::add<NewChongzhiWindow>("NewChongzhiWindow");
    WindowLinks::add<VipWindow>("VipWindow");
    WindowLinks::add<ChongzhiJiangliWindow>("ChongzhiJiangliWindow");
    WindowLinks::add<HuodeTisiWindow>("HuodeTisiWindow");
}

}  // namespace view
