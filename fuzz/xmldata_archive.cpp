// The data loader's archive reading on untrusted bytes: opening the archive,
// listing its entries and parsing each into the registry (the same archive
// standing in as the event archive too) must never crash.
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLLoader_MD.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::ZipArchive::Limits limits;
    limits.maxEntryBytes = 1 << 20;
    limits.maxArchiveBytes = 4 << 20;
    limits.maxEntries = 1024;
    auto main = xmldata::XMLLoader_MD::openArchive(std::vector<std::uint8_t>(data, data + size), limits);
    if (!main) return 0;
    auto event = xmldata::XMLLoader_MD::openArchive(std::vector<std::uint8_t>(data, data + size), limits);
    for (const rt::ZipEntry& entry : main->entries())
        xmldata::XMLLoader_MD::parseEntry(entry.name, &*main, event ? &*event : nullptr);
    xmldata::XMLDataManager::reset();
    return 0;
}
