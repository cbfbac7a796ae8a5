/*
 * Construction registers a one-shot listener that holds the flag, not the object.
 */
#include "login/Plat_Base.h"

#include "net/S2CHanlder.h"

namespace login {

Plat_Base::Plat_Base() {
    net::S2CHanlder::instance().initCom_SN.addOnce([flag = gameInit_] { *flag = true; });
}

}  // namespace login
