// The defaults every channel platform object starts from: no flags, no
// splash, no exit dialog of its own.
#pragma once

#include "login/IVSPlatform.h"

namespace login {

class Plat_Base : public IVSPlatform {
public:
    const Flags* ExtrFlagObj() const override { return nullptr; }
    bool supportPlatSplash() const override { return false; }
    PicClass platSplashPicClass() const override { return {}; }
    const PlatSplashArg* platSplashArg() const override { return nullptr; }
    bool supportPlatExit() const override { return false; }
};

}  // namespace login
