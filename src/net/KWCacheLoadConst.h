// The download cache's shared state: the version recorded per address, the
// stored index of the version last saved per address, and the cache files,
// one per address and version, in the application-storage folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace net {

class KWLoader;

class KWCacheLoadConst {
public:
    KWCacheLoadConst() = delete;

    // The local store that maps an address to the version of its saved file.
    static inline const std::string kIndexName = "kwlelan.cacheload";
    // File names longer than this cannot be made on the usual file systems.
    static constexpr std::size_t kMaxFileName = 255;

    // Records (or replaces) the version of an address; nothing, or an empty
    // text, forgets it, so the next load of the address is not cached.
    static void setHashFile(const std::string& url, const std::optional<std::string>& version);
    // The version recorded for the address, if any.
    static std::optional<std::string> getHash(const std::string& url);

    // The longest version a load accepts.
    static constexpr std::size_t kMaxVersionLength = 64;
    // A version a load accepts: 1 to kMaxVersionLength ASCII letters, digits,
    // '.', '_' and '-' (numbers, dates, digests).
    static bool isUsableVersion(std::string_view version);

    // The file of that name in the storage folder; nothing for a name that
    // could leave the folder.
    static std::optional<std::filesystem::path> getFileByPath(std::string_view fileName);

    // Base64 of address + "@code:" + version with "/" turned into "~". A name
    // that would pass kMaxFileName becomes "kwcache-" and the SHA-256 of that
    // name in hexadecimal, so that saving it cannot fail for its length.
    static std::string cacheFileName(const std::string& url, const std::string& version);

    // A cache file counts only when it exists and is not empty.
    static bool hasCacheFile(const std::string& url, const std::string& version);
    // The whole file; nothing on any failure (an empty file included).
    static std::optional<std::vector<std::uint8_t>> readCacheFile(const std::string& url,
                                                                  const std::string& version);
    // Deletes the file of the version the index holds for the address, unless
    // that is `keepVersion`. Failures are ignored.
    static void deleteOldFile(const std::string& url, const std::string& keepVersion);
    // Writes the file unless one for that address and version is present,
    // then records the version in the index. False when nothing was written
    // (present already, or a failure, which only means a new download later).
    static bool saveFile(const std::string& url, const std::string& version,
                         const std::vector<std::uint8_t>& bytes);

    // Deletes the file of that address and version (one that proved unusable).
    static void removeCacheFile(const std::string& url, const std::string& version);

    // The loaders that are loading, each once; a loader joins when it starts
    // and leaves when it ends, is cleared or is destroyed.
    static const std::vector<KWLoader*>& loadingList() { return loading_; }
    static void addLoading(KWLoader* loader);
    static void removeLoading(KWLoader* loader);
    // Stops every loading loader by force (each raises FORCESTOP).
    static void stopAll();

    // Forgets every recorded version and loading loader (files stay).
    static void reset();

private:
    static inline std::unordered_map<std::string, std::string> versions_;
    static inline std::vector<KWLoader*> loading_;
};

}  // namespace net
