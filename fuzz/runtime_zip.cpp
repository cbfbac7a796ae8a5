// The ZIP reader on untrusted archive bytes: opening, listing, finding and
// inflating every entry under small caps must never crash or exceed them.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzTarget.h"
#include "runtime/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::ZipArchive::Limits limits;
    limits.maxEntryBytes = 1 << 20;
    limits.maxArchiveBytes = 4 << 20;
    limits.maxEntries = 4096;
    auto zip = rt::ZipArchive::open(std::vector<std::uint8_t>(data, data + size), limits);
    if (!zip) return 0;
    for (std::size_t i = 0; i < zip->entries().size(); ++i) {
        if (!zip->find(zip->entries()[i].name)) std::abort();
        auto bytes = zip->read(i);
        if (bytes && bytes->size() > limits.maxEntryBytes) std::abort();
    }
    if (zip->inflatedBytes() > limits.maxArchiveBytes) std::abort();
    return 0;
}
