// The forced-update dialog on every system: the top confirm dialog with the
// update message; OK opens the download page and quits after 0.5 s, cancel
// quits at once.
#pragma once

#include "login/IAppUpdate.h"

namespace login {

class AppUpdate_Andriod : public IAppUpdate {
public:
    void showUpdate() override;
};

}  // namespace login
