/*
 * Forwards the network side's display calls to the busy layer, the error view and the reload
 * prompt.
 */
#include "ui/NetDisplay.h"

#include "ui/CommonControlFun.h"
#include "ui/LayerController.h"
#include "ui/ViewControl.h"

namespace ui {

void NetDisplay::showWait() {
    // The layer is null while the stack is down; the call is then dropped, not kept for later.
    if (const auto& layer = LayerController::instance().webWaiterLayer()) layer->showWait();
}

void NetDisplay::hideWait() {
    if (const auto& layer = LayerController::instance().webWaiterLayer()) layer->hideWait();
}

void NetDisplay::onNetWrong(std::int32_t code) {
    ViewControl::onNetWrong(code);
}

void NetDisplay::reLoadGame() {
    CommonControlFun::reLoadGame();
}

void NetDisplay::install() {
    // Static, so the installed pointer stays valid after install returns.
    static NetDisplay display;
    net::installNetDisplay(&display);
}

}  // namespace ui
