#include "devserver/Fault.h"

#include <algorithm>

namespace devserver {

Fault Fault::withStatus(int status) {
    Fault fault;
    fault.kind = Kind::Status;
    fault.status = status;
    return fault;
}

Fault Fault::delayed(std::chrono::milliseconds delay) {
    Fault fault;
    fault.kind = Kind::Delay;
    fault.delay = std::clamp<std::chrono::milliseconds>(delay, std::chrono::milliseconds{0}, kMaxDelay);
    return fault;
}

Fault Fault::dropped() {
    Fault fault;
    fault.kind = Kind::Drop;
    return fault;
}

}  // namespace devserver
