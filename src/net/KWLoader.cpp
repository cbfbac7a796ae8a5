/*
 * Runs one load at a time as a small state machine that ends in a COMPLETE, NETERROR or FORCESTOP
 * event. startLoad fixes the address and version, then takes the device path or the web path; an
 * unreadable cache file falls over from the first to the second. Both paths hand their bytes to
 * deliver, and failures end in fail. A loader is on the shared loading list only while it works,
 * and it leaves the list before COMPLETE or NETERROR is raised.
 */
#include "net/KWLoader.h"

#include <stdexcept>

#include "net/KWCacheLoadConst.h"
#include "runtime/UrlLoader.h"
#include "runtime/ZipArchive.h"

namespace net {

KWLoader::KWLoader() : storeCheck_(&KWLoader::opensAsArchive) {}

KWLoader::~KWLoader() {
    // The shared list holds a raw pointer, so it must be dropped before the object goes, or
    // stopAll would call a dead loader.
    KWCacheLoadConst::removeLoading(this);
    if (web_) web_->close();
}

bool KWLoader::opensAsArchive(const std::vector<std::uint8_t>& bytes) {
    return rt::ZipArchive::open(bytes).has_value();
}

void KWLoader::startLoad(const std::string& url) {
    // This comes first because it also resets the state and takes the loader off the loading list,
    // which would undo the two lines below.
    clear();
    stats_ = KWLoadStats::Stats_Loading;
    KWCacheLoadConst::addLoading(this);
    fileUrl_ = url;
    auto version = KWCacheLoadConst::getHash(url);
    useCache_ = version.has_value();
    // The version is kept for the whole load, so a setHashFile call during the download does not
    // change the name the file is saved under.
    version_ = version.value_or("");
    if (useCache_ && !KWCacheLoadConst::isUsableVersion(version_)) {
        // Such a version would ride in every request and name files that
        // the cache's index cannot record.
        failCount_ = kMaxAttempts;
        fail();
        return;
    }
    if (useCache_ && KWCacheLoadConst::hasCacheFile(fileUrl_, version_))
        loadFromDevice();
    else
        loadFromWeb();
}

void KWLoader::clear() {
    if (web_) web_->close();
    if (bytes_) {
        // The block is emptied in place, so whoever still shares the pointer sees an empty vector,
        // not the old bytes.
        bytes_->clear();
        bytes_->shrink_to_fit();
        bytes_.reset();
    }
    failCount_ = 0;
    stats_ = KWLoadStats::Stats_UnStart;
    KWCacheLoadConst::removeLoading(this);
}

void KWLoader::forceStop() {
    if (stats_ != KWLoadStats::Stats_Loading) return;
    KWCacheLaoderEvent stopped(KWCacheLaoderEvent::FORCESTOP);
    dispatchEvent(stopped);
    clear();
}

void KWLoader::loadFromDevice() {
    stats_ = KWLoadStats::Stats_LoadComplete;
    auto bytes = KWCacheLoadConst::readCacheFile(fileUrl_, version_);
    if (!bytes) {
        // The file passed the size check but could not be read. The load goes on as an uncached
        // one, so the download is delivered but not saved.
        useCache_ = false;
        stats_ = KWLoadStats::Stats_Loading;
        loadFromWeb();
        return;
    }
    KWCacheLoadConst::removeLoading(this);
    deliver(std::move(*bytes));
}

void KWLoader::loadFromWeb() {
    failCount_ = 0;
    if (!web_) {
        web_ = std::make_unique<rt::UrlLoader>();
        web_->setDataFormat(rt::UrlLoaderDataFormat::BINARY);
        web_->setStallRule(kStallMs, kStallMinBytes);
        web_->addEventListener(rt::Event::COMPLETE, this, &KWLoader::onWebComplete);
        web_->addEventListener(rt::Event::IO_ERROR, this, &KWLoader::onWebIoError);
    }
    try {
        web_->load(rt::UrlRequest(fileUrl_));
    } catch (const std::invalid_argument&) {
        // An address that cannot be sent (empty, from a bad login reply) fails
        // every attempt alike.
        failCount_ = kMaxAttempts;
        fail();
    }
}

void KWLoader::fail() {
    // State and list are settled before the event, so a listener already sees the failed state and
    // a forceStop from it does nothing.
    stats_ = KWLoadStats::Stats_LoadFail;
    KWCacheLoadConst::removeLoading(this);
    KWCacheLaoderEvent failed(KWCacheLaoderEvent::NETERROR);
    dispatchEvent(failed);
}

void KWLoader::onWebIoError(rt::Event&) {
    ++failCount_;
    // Failures one and two send the same request again; the third makes the count 3 and ends the
    // load.
    if (failCount_ < kMaxAttempts) {
        web_->load(rt::UrlRequest(fileUrl_));
        return;
    }
    fail();
}

void KWLoader::onWebComplete(rt::Event&) {
    stats_ = KWLoadStats::Stats_LoadComplete;
    KWCacheLoadConst::removeLoading(this);
    std::vector<std::uint8_t> bytes = web_->bytes();
    if (useCache_ && (!storeCheck_ || storeCheck_(bytes))) {
        // The order matters: the check runs before the old file is deleted, and the deletion
        // before the save, which replaces the index entry that names the old version.
        KWCacheLoadConst::deleteOldFile(fileUrl_, version_);
        KWCacheLoadConst::saveFile(fileUrl_, version_, bytes);
    }
    deliver(std::move(bytes));
}

void KWLoader::deliver(std::vector<std::uint8_t> bytes) {
    bytes_ = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    // The event shares the block with bytes_ instead of copying it.
    KWCacheLaoderEvent complete(KWCacheLaoderEvent::COMPLETE, bytes_);
    dispatchEvent(complete);
}

}  // namespace net
