/*
 * Ties four window classes to string names in WindowLinks, so that a caller can open one by name
 * without including its header.
 */
#include "view/leitai/ArenaLinks.h"

#include "view/common/WindowLinks.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/LueduoWindow.h"
#include "view/leitai/ShengwangDuihuanWindow.h"

namespace view {

void installLeitaiWindows() {
    WindowLinks::add<ShengwangDuihuanWindow>("ShengwangDuihuanWindow");
    WindowLinks::add<LeitaiWindow>("LeitaiWindow");
    WindowLinks::add<BaoxiangWindow>("BaoxiangWindow");
    WindowLinks::add<LueduoWindow>("LueduoWindow");
}

}  // namespace view
