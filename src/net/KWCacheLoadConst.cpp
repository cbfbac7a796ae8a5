/*
 * Keeps downloaded files on the device, one per address and version, and tracks which loaders are
 * running. File checks, reads, writes and deletions derive the file name from that pair through
 * cacheFileName. A stored index remembers the version last saved for an address, which is how a
 * replaced file is found and deleted. The version map and the loader list are static, so all
 * loaders share them.
 */
#include "net/KWCacheLoadConst.h"

#include <algorithm>

#include "net/KWLoader.h"
#include "runtime/AppFolders.h"
#include "runtime/Base64.h"
#include "runtime/Sha256.h"
#include "runtime/StorageStore.h"

namespace net {

namespace {

constexpr rt::AppFolder kFolder = rt::AppFolder::Storage;

}  // namespace

void KWCacheLoadConst::setHashFile(const std::string& url, const std::optional<std::string>& version) {
    if (version && !version->empty())
        versions_[url] = *version;
    else
        versions_.erase(url);
}

std::optional<std::string> KWCacheLoadConst::getHash(const std::string& url) {
    auto it = versions_.find(url);
    if (it == versions_.end()) return std::nullopt;
    return it->second;
}

bool KWCacheLoadConst::isUsableVersion(std::string_view version) {
    if (version.empty() || version.size() > kMaxVersionLength) return false;
    // The ranges are spelled out so that the result does not depend on the locale: "1.0_b" passes,
    // "1/0" does not.
    return std::all_of(version.begin(), version.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
               c == '_' || c == '-';
    });
}

std::optional<std::filesystem::path> KWCacheLoadConst::getFileByPath(std::string_view fileName) {
    return rt::AppFolders::instance().resolve(kFolder, fileName);
}

std::string KWCacheLoadConst::cacheFileName(const std::string& url, const std::string& version) {
    std::string name = rt::Base64::encode(url + "@code:" + version);
    // A slash would split the name into folders. The hash below is taken after this swap and gives
    // 72 characters in all, 8 of prefix and 64 hex digits. Changing any of these steps would leave
    // files already stored under names that are no longer looked up.
    std::replace(name.begin(), name.end(), '/', '~');
    if (name.size() > kMaxFileName) return "kwcache-" + rt::sha256Hex(name);
    return name;
}

bool KWCacheLoadConst::hasCacheFile(const std::string& url, const std::string& version) {
    auto size = rt::AppFolders::instance().size(kFolder, cacheFileName(url, version));
    return size && *size > 0;
}

std::optional<std::vector<std::uint8_t>> KWCacheLoadConst::readCacheFile(const std::string& url,
                                                                         const std::string& version) {
    auto bytes = rt::AppFolders::instance().read(kFolder, cacheFileName(url, version));
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

void KWCacheLoadConst::deleteOldFile(const std::string& url, const std::string& keepVersion) {
    // Call this before saveFile, which overwrites the index entry read here. With "1.0" in the
    // index and "1.1" to keep, the 1.0 file is deleted, while the entry itself stays until
    // saveFile replaces it.
    rt::StorageStore index(kIndexName);
    auto stored = index.get(url);
    if (!stored || *stored == keepVersion) return;
    const std::string old = cacheFileName(url, *stored);
    if (rt::AppFolders::instance().exists(kFolder, old)) rt::AppFolders::instance().remove(kFolder, old);
}

bool KWCacheLoadConst::saveFile(const std::string& url, const std::string& version,
                                const std::vector<std::uint8_t>& bytes) {
    if (hasCacheFile(url, version)) return false;
    if (!rt::AppFolders::instance().write(kFolder, cacheFileName(url, version), bytes)) return false;
    // The index is touched only after the write has succeeded, so a failed write does not record
    // the new version.
    rt::StorageStore index(kIndexName);
    index.set(url, version);
    return true;
}

void KWCacheLoadConst::removeCacheFile(const std::string& url, const std::string& version) {
    rt::AppFolders::instance().remove(kFolder, cacheFileName(url, version));
}

void KWCacheLoadConst::addLoading(KWLoader* loader) {
    if (std::find(loading_.begin(), loading_.end(), loader) == loading_.end()) loading_.push_back(loader);
}

void KWCacheLoadConst::removeLoading(KWLoader* loader) {
    loading_.erase(std::remove(loading_.begin(), loading_.end(), loader), loading_.end());
}

void KWCacheLoadConst::stopAll() {
    // Each stop takes its loader off the list; a FORCESTOP listener may end
    // other loaders, so each is looked up again before it is stopped.
    std::vector<KWLoader*> loading = loading_;
    // The walk uses a copy because stopping a loader erases it from the live list. A pointer is
    // only compared until it is found there, so a loader destroyed meanwhile, which its destructor
    // took off the list, is not called.
    for (KWLoader* loader : loading)
        if (std::find(loading_.begin(), loading_.end(), loader) != loading_.end()) loader->forceStop();
}

void KWCacheLoadConst::reset() {
    versions_.clear();
    loading_.clear();
}

}  // namespace net
