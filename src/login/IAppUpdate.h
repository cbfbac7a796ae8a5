// The forced-update dialog of the start-up version check.
#pragma once

namespace login {

class IAppUpdate {
public:
    virtual ~IAppUpdate() = default;
    virtual void showUpdate() = 0;
};

}  // namespace login
