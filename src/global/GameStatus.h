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

    // Back to "notInit" with no listeners: the state of a fresh process.
    static void reset();
};

}  // namespace global
