// The events of the preload module on the core dispatcher: open the loading
// screen and start the login road, start the login, start the game.
#pragma once

#include <string>

#include "lightmvc/LightEvent.h"

namespace login {

class PreloadEvent : public lightmvc::LightEvent {
public:
    static inline const std::string StartPreload = "startPreload";
    static inline const std::string StartLogin = "startLogin";
    static inline const std::string GameStartup = "gamestartup";

    explicit PreloadEvent(std::string type, const Data& payload = {});
};

}  // namespace login
