// The network-interface queries on the runtime's list of interfaces; used on
// every system.
#pragma once

#include "login/INetworkInfo.h"

namespace login {

class AndroidNetworkInfo : public INetworkInfo {
public:
    std::optional<std::string> getMac() override;
    std::optional<std::string> getMacByName(const std::optional<std::string>& name) override;
};

}  // namespace login
