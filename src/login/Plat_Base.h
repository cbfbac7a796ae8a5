// The defaults every channel platform object starts from: no flags, no
// splash, no exit dialog of its own, nothing to do before start-up. Each
// object notes when the first init reply of the game has been applied.
#pragma once

#include <memory>

#include "login/IVSPlatform.h"

namespace login {

class Plat_Base : public IVSPlatform {
public:
    // Listens once to the reply dispatcher's initCom_SN; this first use at
    // start-up is what makes the reply dispatcher.
    Plat_Base();

    const Flags* ExtrFlagObj() const override { return nullptr; }
    bool supportPlatSplash() const override { return false; }
    PicClass platSplashPicClass() const override { return {}; }
    const PlatSplashArg* platSplashArg() const override { return nullptr; }
    bool supportPlatExit() const override { return false; }
    void preInit() override {}

    // True once the first init reply has been applied.
    bool hasGameInit() const { return *gameInit_; }

private:
    // Shared with the listener, which may outlive this object.
    std::shared_ptr<bool> gameInit_ = std::make_shared<bool>(false);
};

}  // namespace login
