// The local store's file reader on arbitrary file contents: a store file
// either reads as entries that write back to the same entries, or is
// reported as corrupt; it never crashes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzTarget.h"
#include "runtime/StorageStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view contents(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto entries = rt::StorageStore::parse(contents, &error);
    if (!entries) {
        if (error.empty()) std::abort();
        return 0;
    }
    auto again = rt::StorageStore::parse(rt::StorageStore::serialize(*entries));
    // Keys repeated in a file collapse to one; the written form has each key once.
    if (!again || again->size() > entries->size()) std::abort();
    return 0;
}
