// The session data of the account and the server choice: filled along the
// login road, read by the HTTP helper, the request header and many views.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "global/ServerData.h"
#include "runtime/Signal.h"

namespace global {

class KWBaseData {
public:
    KWBaseData() = delete;

    // Texts are absent until the login road sets them.
    static inline std::optional<std::string> accountId;     // "aid" of the union login
    static inline std::optional<std::string> userName;      // "un" of enter-game or naming
    static inline std::optional<std::string> userId;        // "id" of enter-game or first card
    static inline std::optional<std::string> serverId;      // zone id of the chosen server
    static inline std::optional<std::string> LastServerId;  // zone id entered last
    static inline std::vector<ServerData> serverList;       // the servers shown at login
    static inline std::optional<std::string> author;        // the auth key
    // The shipped game configuration (XML text); the live login road never
    // loads it, so it stays empty.
    static inline std::string gameConfig;
    static inline bool hasBindAccount = false;

    static inline rt::Signal<> LastServerChange_SN;

    // Sets LastServerId and fires LastServerChange_SN, also when unchanged.
    static void setLastServerId(const std::string& zoneId);

    // Empties the account and server fields and clears hasBindAccount;
    // gameConfig and the listeners of LastServerChange_SN stay.
    static void clear();

    // clear() plus gameConfig and the listeners: the state of a fresh process.
    static void reset();
};

}  // namespace global
