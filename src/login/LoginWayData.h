// One login-way request's data: the account (or channel) id, its token, the
// device id and the login platform name.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace login {

struct LoginWayData {
    // platName: the platform manager's login platform name at construction.
    LoginWayData();

    std::string openId;
    std::string token;
    std::optional<std::string> mac;
    std::string platName;
    std::map<std::string, std::string> extraObj;  // not read
};

}  // namespace login
