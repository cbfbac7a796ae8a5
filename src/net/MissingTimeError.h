// The data error of a reply without one of its two times (the server's clock
// or its start time): the dispatcher cannot place it, so it stops there.
#pragma once

#include <stdexcept>
#include <string_view>

namespace net {

class MissingTimeError : public std::runtime_error {
public:
    // "Reply <handler name> without <wire name>"
    MissingTimeError(std::string_view rce, std::string_view wireName);
};

}  // namespace net
