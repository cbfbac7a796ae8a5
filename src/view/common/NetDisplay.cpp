/*
 * Connects the transport's display interface to the real screens. Waits go to the busy layer of
 * LayerController, errors to ViewControl and a reload to CommonControlFun, so the class keeps no
 * state of its own. A failed request normally ends in the plain alert, but the start-up request
 * also gets a dialog that can send it again.
 */
#include "view/common/NetDisplay.h"

#include "net/C2SEmitter.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/common/ViewControl.h"

namespace view {

using ui::LayerController;
using ui::TopTip;

void NetDisplay::showWait() {
    if (const auto& layer = LayerController::instance().webWaiterLayer()) layer->showWait();
}

void NetDisplay::hideWait() {
    if (const auto& layer = LayerController::instance().webWaiterLayer()) layer->hideWait();
}

void NetDisplay::onNetWrong(std::int32_t code) {
    ViewControl::onNetWrong(code);
}

void NetDisplay::onRequestFailed(std::int32_t code, const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_Initgame) {
        onNetWrong(code);
        return;
    }
    ViewControl::onNetWrong(code);
    // Cancel is off: both buttons retry, since the game cannot start without the reply.
    TopTip::getInstance().showExitTip(
        Util::getLanguage("error_网络错误"), [] { net::C2SEmitter::startInitGame(); }, {}, false);
}

void NetDisplay::reLoadGame() {
    CommonControlFun::reLoadGame();
}

// The static local is built on the first call and lives until the process ends, so the pointer
// handed to net stays valid; a later call installs the same object again.
void NetDisplay::install() {
    static NetDisplay display;
    net::installNetDisplay(&display);
}

}  // namespace view
