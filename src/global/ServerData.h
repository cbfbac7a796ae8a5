// One game server (zone) of the login list, as the server list builds it and
// the session data keeps it.
#pragma once

#include <string>

namespace global {

struct ServerData {
    static constexpr int Status_Baoman = 1;  // full: every open server but the newest
    static constexpr int Status_Xinkai = 2;  // new: the newest open server

    int zoneId = 0;
    std::string zoneName;
    int zoneStatus = 0;
    std::string serverUrl;  // address of the zone's web-address request

    friend bool operator==(const ServerData&, const ServerData&) = default;
};

}  // namespace global
