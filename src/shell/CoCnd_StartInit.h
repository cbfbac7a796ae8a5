// The command of "startInitGame": asks the game server for the player's
// whole state. The reply arrives on a later frame; nothing here waits.
#pragma once

#include "lightmvc/Command.h"

namespace shell {

class CoCnd_StartInit : public lightmvc::Command {
public:
    void excute() override;
};

}  // namespace shell
