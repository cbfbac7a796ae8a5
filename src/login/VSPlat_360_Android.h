// The channel platform object of this build: a channel login whose success
// needs no session check, no splash of its own, its own exit dialog.
#pragma once

#include "login/Plat_Base.h"

namespace login {

class VSPlat_360_Android : public Plat_Base {
public:
    VSPlat_360_Android();

    const Flags* ExtrFlagObj() const override { return &flags_; }
    bool supportPlatExit() const override { return true; }

private:
    Flags flags_;
};

}  // namespace login
