// Loads one address through the download cache: from the device when a file
// of the address's recorded version is stored, else from the web (three
// attempts), storing the download under that version for the next time.
// An attempt that stalls (under kStallMinBytes in kStallMs of frame time)
// fails like a broken connection. A recorded version that is not usable (see
// KWCacheLoadConst::isUsableVersion) fails the load at once.
//
// Listeners must be attached before startLoad(), since a load from the device
// completes inside that call. Like every dispatcher, a loader must outlive
// the dispatch of its own events: drop it after its listener has returned.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/KWCacheLaoderEvent.h"
#include "net/KWLoadStats.h"
#include "runtime/EventDispatcher.h"

namespace rt {
class UrlLoader;
}  // namespace rt

namespace net {

class KWLoader : public rt::EventDispatcher {
public:
    // Decides whether downloaded bytes may be stored: a download that the
    // check refuses is still delivered, but not cached, and the previous
    // version's file is kept.
    using StoreCheck = std::function<bool(const std::vector<std::uint8_t>&)>;

    static constexpr int kMaxAttempts = 3;
    static constexpr std::int64_t kStallMs = 30000;
    static constexpr std::uint64_t kStallMinBytes = 1024;

    KWLoader();
    ~KWLoader() override;

    // Clears the loader, then serves the address from the device or the web.
    void startLoad(const std::string& url);
    // Stops a web load, empties and drops the delivered bytes, resets the
    // attempt count and the state.
    void clear();
    // A loading loader raises FORCESTOP and clears itself; otherwise nothing.
    void forceStop();

    // Every address the cache serves is a ZIP archive, so by default only
    // bytes that open as one are stored.
    void setStoreCheck(StoreCheck check) { storeCheck_ = std::move(check); }
    static bool opensAsArchive(const std::vector<std::uint8_t>& bytes);

    const std::string& fileUrl() const { return fileUrl_; }
    int stats() const { return stats_; }
    bool useCache() const { return useCache_; }
    int failCount() const { return failCount_; }
    // The delivered bytes (empty until delivery and after clear()).
    const KWBytes& data() const { return bytes_; }

private:
    void loadFromDevice();
    void loadFromWeb();
    void onWebComplete(rt::Event& event);
    void onWebIoError(rt::Event& event);
    void fail();
    void deliver(std::vector<std::uint8_t> bytes);

    std::string fileUrl_;
    std::string version_;
    bool useCache_ = false;
    int stats_ = KWLoadStats::Stats_UnStart;
    int failCount_ = 0;
    KWBytes bytes_;
    // Made on the first web load and kept: clear() only closes it, since it
    // may be the loader whose event is being dispatched.
    std::unique_ptr<rt::UrlLoader> web_;
    StoreCheck storeCheck_;
};

}  // namespace net
