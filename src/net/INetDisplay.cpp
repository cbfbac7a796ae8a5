/*
 * Holds a single non-owning display pointer; each later install replaces the earlier.
 */
#include "net/INetDisplay.h"

namespace net {

namespace {
INetDisplay* installed = nullptr;
}

void installNetDisplay(INetDisplay* display) {
    installed = display;
}

INetDisplay* netDisplay() {
    return installed;
}

}  // namespace net
