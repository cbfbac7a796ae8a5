// The application's status on its road from start to game ("notInit",
// "logining", "gameOngoing", "switchAccount"), with a change signal.
#pragma once

#include <string>

#include "runtime/Signal.h"

namespace global {

class GameStatus {
public:
    GameStatus() = delete;

    static inline const std::string ST_NotInit = "notInit";
    static inline const std::string ST_Logining = "logining";
    static inline const std::string ST_GameOngoing = "gameOngoing";
    static inline const std::string ST_SwitchAccount = "switchAccount";

    static const std::string& status();
    // Sets the status and fires change_SN with it, also when it is unchanged.
    static void setStatus(const std::string& status);

    static rt::Signal<const std::string&>& change_SN();

    // True from the first step of entering a battle until the last step of
    // the return (the battle switch's `isInBattle`); the reply layer holds
    // the VIP level-up pop-up back while it is set, and clearing the game
    // sets it false.
    static inline bool isInBattle = false;

    // Back to "notInit" with no listeners and out of battle: the state of a
    // fresh process.
    static void reset();
};

}  // namespace global
