// An object the tick service updates every frame with the milliseconds since
// the previous frame, while it reports itself active.
#pragma once

#include <cstdint>

namespace util {

class ITickObj {
public:
    virtual ~ITickObj() = default;
    virtual void update(double elapsed) = 0;
    virtual bool tickActive() const = 0;
    // The object's key in the tick service, from createTickId, kept for life.
    virtual std::int32_t tickId() const = 0;
};

}  // namespace util
