#include "util/Clock.h"

#include "runtime/Runtime.h"

namespace util {

std::int64_t clockMs() {
    rt::Runtime* runtime = rt::Runtime::current();
    return runtime ? runtime->now() : 0;
}

}  // namespace util
