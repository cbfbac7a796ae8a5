/*
 * Fills in the platform name; the other fields start empty.
 */
#include "login/LoginWayData.h"

#include "login/PlatformManager.h"

namespace login {

LoginWayData::LoginWayData() : platName(PlatformManager::getInstance().getLoginPlatName()) {}

}  // namespace login
