// The events of a download-cache loader: completion with the delivered
// bytes, the network error after the last attempt, and a forced stop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Event.h"

namespace net {

// The bytes a loader delivered. The loader owns them: its clear() empties
// this very block, so a listener that needs them later copies them first.
using KWBytes = std::shared_ptr<std::vector<std::uint8_t>>;

class KWCacheLaoderEvent : public rt::Event {
public:
    static inline const std::string COMPLETE = "kwCacheComplete";
    static inline const std::string NETERROR = "kwCacheNeterror";
    static inline const std::string FORCESTOP = "kwCacheForcestop";

    // `data` holds the KWBytes for COMPLETE and is empty otherwise.
    explicit KWCacheLaoderEvent(std::string type, KWBytes bytes = nullptr);

    // The delivered bytes (COMPLETE only), else nullptr.
    KWBytes bytes() const;
};

}  // namespace net
