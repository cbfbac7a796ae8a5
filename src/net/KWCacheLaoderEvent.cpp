/*
 * Packs delivered bytes into the base event's data slot and reads them back, giving null instead
 * of throwing when the slot holds none.
 */
#include "net/KWCacheLaoderEvent.h"

namespace net {

KWCacheLaoderEvent::KWCacheLaoderEvent(std::string type, KWBytes bytes) : rt::Event(std::move(type)) {
    if (bytes) data = std::move(bytes);
}

KWBytes KWCacheLaoderEvent::bytes() const {
    const KWBytes* held = std::any_cast<KWBytes>(&data);
    return held ? *held : nullptr;
}

}  // namespace net
