// The zone labels of a build without the union account: the key is the
// Base64 text of a game-server installation's web-address request address
// (http, host, "/qor/CommServer"); the addresses are build settings.
#pragma once

#include <map>
#include <string>

namespace login {

class StaticConfig {
public:
    StaticConfig() = delete;

    static inline const std::string DEFAULT_KEY = "default";

    struct Addresses {
        std::string official = "http://127.0.0.1/qor/CommServer";
        std::string channel = "http://127.0.0.2/qor/CommServer";
        std::string internalTest = "http://127.0.0.3/qor/CommServer";
        std::string externalTest = "http://127.0.0.4/qor/CommServer";
    };
    static void setAddresses(const Addresses& addresses);
    static const std::map<std::string, std::string>& UrlMap();
    // The label of a web-address request address; the "default" label when
    // the table has none for it.
    static std::string labelOf(const std::string& address);
};

}  // namespace login
