// The network-interface queries the device id is made from.
#pragma once

#include <optional>
#include <string>

namespace login {

class INetworkInfo {
public:
    virtual ~INetworkInfo() = default;
    // The hardware address of the first interface that has one.
    virtual std::optional<std::string> getMac() = 0;
    // Without a name getMac(); else the address of the first interface of
    // that name (ignoring case) that has one.
    virtual std::optional<std::string> getMacByName(const std::optional<std::string>& name) = 0;
};

}  // namespace login
