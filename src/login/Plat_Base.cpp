#include "login/Plat_Base.h"

#include <stdexcept>

#include "net/S2CHanlder.h"

namespace login {

Plat_Base::Plat_Base() {
    net::S2CHanlder::instance().initCom_SN.addOnce([flag = gameInit_] { *flag = true; });
}

void Plat_Base::platExit() {
    throw std::logic_error("请在之类显现接口");
}

}  // namespace login
