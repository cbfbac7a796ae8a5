/*
 * Serves frame time from the live runtime and slice time from a replaceable monotonic clock; the
 * two have different origins, so their readings must not be subtracted from each other.
 */
#include "util/Clock.h"

#include <chrono>

#include "runtime/Runtime.h"

namespace util {

namespace {

std::function<std::int64_t()>& sliceClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

}  // namespace

std::int64_t clockMs() {
    rt::Runtime* runtime = rt::Runtime::current();
    return runtime ? runtime->now() : 0;
}

std::int64_t sliceClockMs() {
    if (const auto& clock = sliceClock()) return clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void setSliceClock(std::function<std::int64_t()> clock) {
    sliceClock() = std::move(clock);
}

}  // namespace util
