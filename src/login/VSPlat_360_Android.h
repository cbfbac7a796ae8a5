// The channel platform object of this build: a channel login whose success
// needs no session check, no splash of its own, its own exit dialog.
#pragma once

#include <memory>

#include "login/Plat_Base.h"

namespace rt {
class ChannelSdk;
}

namespace login {

class VSPlat_360_Android : public Plat_Base {
public:
    VSPlat_360_Android();

    const Flags* ExtrFlagObj() const override { return &flags_; }
    bool supportPlatExit() const override { return true; }
    // The channel SDK's quit dialog, in portrait.
    void platExit() override;

    rt::ChannelSdk& sdk() { return *sdk_; }

private:
    Flags flags_;
    std::shared_ptr<rt::ChannelSdk> sdk_;
};

}  // namespace login
