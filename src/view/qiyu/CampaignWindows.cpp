/*
 * Registers QiyuWindow under the name the chest rows open.
 */
#include "view/qiyu/CampaignWindows.h"

#include "view/common/WindowLinks.h"
#include "view/qiyu/QiyuWindow.h"

namespace view {

void installQiyuWindows() {
    WindowLinks::add<QiyuWindow>("QiyuWindow");
}

}  // namespace view
