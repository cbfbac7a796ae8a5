// A push object: registers the device with the push service; success_SN
// fires once its token is known.
#pragma once

#include <optional>
#include <string>

#include "runtime/Signal.h"

namespace login {

class IJpush {
public:
    virtual ~IJpush() = default;
    virtual void init() = 0;
    virtual rt::Signal<>& success_SN() = 0;
    virtual const std::optional<std::string>& token() const = 0;
};

// The shared part: the token (none at start) and the success signal; its
// init does nothing.
class JPushBaseObj : public IJpush {
public:
    void init() override {}
    rt::Signal<>& success_SN() override { return success_SN_; }
    const std::optional<std::string>& token() const override { return token_; }

protected:
    std::optional<std::string> token_;
    rt::Signal<> success_SN_;
};

}  // namespace login
