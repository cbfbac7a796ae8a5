// Reads a ZIP archive held in memory (stored and deflated entries): its
// entries in archive order with their names as they stand, and the inflated
// bytes of an entry, counted as they come out against per-entry and
// per-archive caps, since the sizes an archive declares are not trusted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct ZipEntry {
    std::string name;                // UTF-8, folder part included
    std::uint64_t declaredSize = 0;  // as the archive says; informative only
};

class ZipArchive {
public:
    struct Limits {
        std::uint64_t maxEntryBytes = 64ull << 20;
        std::uint64_t maxArchiveBytes = 512ull << 20;
        std::uint64_t maxEntries = 100000;
    };

    // Nothing (and a reason in *error) for bytes that are not a readable
    // archive. Never throws for bad input.
    static std::optional<ZipArchive> open(std::vector<std::uint8_t> bytes, Limits limits,
                                          std::string* error = nullptr);
    static std::optional<ZipArchive> open(std::vector<std::uint8_t> bytes, std::string* error = nullptr) {
        return open(std::move(bytes), Limits{}, error);
    }

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    const std::vector<ZipEntry>& entries() const;
    // Index of the first entry of that exact name.
    std::optional<std::size_t> find(std::string_view name) const;

    // The inflated bytes of an entry; nothing (and a reason) when the entry
    // does not exist, is damaged (CRC), encrypted, inflates past the entry
    // cap, or would take the archive past its total cap.
    std::optional<std::vector<std::uint8_t>> read(std::size_t index, std::string* error = nullptr);
    std::optional<std::vector<std::uint8_t>> read(std::string_view name, std::string* error = nullptr);

    // Bytes inflated by read() so far, counted against maxArchiveBytes.
    std::uint64_t inflatedBytes() const;

private:
    struct Impl;
    explicit ZipArchive(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
