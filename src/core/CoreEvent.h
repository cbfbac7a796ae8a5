// The core module's events on the core dispatcher: ask the game server for the
// player's whole state, and build the main screen once it has arrived.
#pragma once

#include <string>

#include "lightmvc/LightEvent.h"

namespace core {

class CoreEvent : public lightmvc::LightEvent {
public:
    static inline const std::string StartInitGame = "startInitGame";
    static inline const std::string GameInitComplete = "gameInitComplete";

    explicit CoreEvent(std::string type, const Data& payload = {});
};

}  // namespace core
