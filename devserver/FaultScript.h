// The faults scripted per route and the count of requests each route has seen, shared by the
// server's worker threads and the test that scripts them.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>

#include "devserver/Fault.h"

namespace devserver {

class FaultScript {
public:
    // Queues `times` copies of the fault; each request on the route takes the first one waiting.
    void push(Route route, const Fault& fault, int times);
    void clear();

    // Counts one request on the route and takes the first fault waiting for it, if any: one
    // without a file name, or one whose name is the requested file's.
    std::optional<Fault> next(Route route, std::string_view fileName = {});
    std::size_t requestCount(Route route) const;

    // Blocks for `delay`; returns false when release() cut the wait short.
    bool wait(std::chrono::milliseconds delay);
    // Ends every wait, present and future, until rearm(): the server is stopping.
    void release();
    void rearm();

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::array<std::deque<Fault>, kRouteCount> faults_;
    std::array<std::size_t, kRouteCount> requests_{};
};

}  // namespace devserver
