/*
 * Starts the init request, then initialises the view control in the same call.
 */
#include "shell/CoCnd_StartInit.h"

#include "net/C2SEmitter.h"
#include "view/common/ViewControl.h"

namespace shell {

void CoCnd_StartInit::excute() {
    net::C2SEmitter::startInitGame();
    view::ViewControl::init();
}

}  // namespace shell
