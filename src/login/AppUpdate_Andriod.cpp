/*
 * Reads the shared message when shown, so the update decision must have filled it beforehand.
 */
#include "login/AppUpdate_Andriod.h"

#include "login/AppUpdateControl.h"

namespace login {

void AppUpdate_Andriod::showUpdate() {
    AppUpdateControl::showConfirm(AppUpdateControl::message, &AppUpdateControl::gotoWebUrl,
                                  &AppUpdateControl::exitGame, true);
}

}  // namespace login
