#include "shell/CoCnd_StartInit.h"

#include "net/C2SEmitter.h"

namespace shell {

void CoCnd_StartInit::excute() {
    net::C2SEmitter::startInitGame();
}

}  // namespace shell
