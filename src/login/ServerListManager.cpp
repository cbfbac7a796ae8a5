/*
 * One lazily made instance carries a load from request to finished list. loadServerList stores the
 * two callbacks and starts the loader; onComplete opens the bytes, parses each entry into the
 * shared tables and marks the list stale, while every failure ends in fail(). The list is built
 * later, by the next serverDataList() call, which also fills the zone map behind getServerDataById
 * and the lookup handed to UrlConfig. A zone lookup therefore finds nothing until serverDataList()
 * has run once.
 */
#include "login/ServerListManager.h"

#include "global/SwitchConfig.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "net/HttpRequest.h"
#include "net/KWCacheLaoderEvent.h"
#include "net/KWCacheLoadConst.h"
#include "net/KWLoader.h"
#include "runtime/DelayedCall.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLLoader_MD.h"
#include "xmldata/tables/SystemRules.h"

namespace login {

namespace {

std::unique_ptr<ServerListManager>& slot() {
    static std::unique_ptr<ServerListManager> instance;
    return instance;
}

// Kept outside the instance, so a collector can be set before the manager exists and the run-once
// flag outlives a single load. Only reset() clears both.
struct TipsState {
    ServerListManager::Callback collector;
    bool collected = false;
};

TipsState& tips() {
    static TipsState state;
    return state;
}

lightmvc::ILogger& logger() {
    return lightmvc::Context::getInsance().logger();
}

}  // namespace

ServerListManager::ServerListManager() {
    // The lookup captures no pointer and asks getInstance() on each call, so it would create a
    // manager if none existed; reset() has to withdraw it for that reason.
    global::UrlConfig::setServerLookup([](int zoneId) { return getInstance().getServerDataById(zoneId); });
}

ServerListManager::~ServerListManager() {
    if (loader_) {
        loader_->removeEventListener(net::KWCacheLaoderEvent::COMPLETE, this, &ServerListManager::onComplete);
        loader_->removeEventListener(net::KWCacheLaoderEvent::NETERROR, this, &ServerListManager::onNetError);
        loader_->clear();
    }
}

ServerListManager& ServerListManager::getInstance() {
    if (!slot()) slot().reset(new ServerListManager());
    return *slot();
}

void ServerListManager::reset() {
    // Withdrawn before the instance goes, so that no lookup through UrlConfig can bring a new
    // manager to life after the reset.
    if (slot()) global::UrlConfig::setServerLookup(nullptr);
    slot().reset();
    tips() = TipsState();
    ignoreServerControl = global::SwitchConfig::ST_IngoreServerControl;
}

std::string ServerListManager::URL() {
    return global::UrlConfig::serverListZip.value_or(std::string());
}

std::optional<std::string> ServerListManager::Version() {
    return global::UrlConfig::serverListVersion;
}

void ServerListManager::setLoadingTipsCollector(Callback collector) {
    tips().collector = std::move(collector);
}

void ServerListManager::loadServerList(Callback onSuccess, Callback onFail) {
    onSuccess_ = std::move(onSuccess);
    onFail_ = std::move(onFail);
    const std::string url = URL();
    net::KWCacheLoadConst::setHashFile(url, Version());
    // A loader left from a failed load is used again with its listeners in place; they are added
    // only on creation, so a retry does not register them again.
    if (!loader_) {
        loader_ = std::make_unique<net::KWLoader>();
        loader_->addEventListener(net::KWCacheLaoderEvent::COMPLETE, this, &ServerListManager::onComplete);
        loader_->addEventListener(net::KWCacheLaoderEvent::NETERROR, this, &ServerListManager::onNetError);
    }
    loader_->startLoad(url);
}

void ServerListManager::onComplete(rt::Event& event) {
    const net::KWBytes bytes = static_cast<net::KWCacheLaoderEvent&>(event).bytes();
    std::optional<rt::ZipArchive> archive;
    if (bytes) archive = xmldata::XMLLoader_MD::openArchive(*bytes, xmldata::XMLLoader_MD::archiveLimits());
    if (!archive) {
        logger().error("服务器列表压缩包无法打开: {0}", {net::HttpRequest::maskedUrlForLog(URL())});
        return fail();
    }
    // One byte budget for the whole archive: parseEntry gets the same counter for each entry, so
    // many small files are bounded together and not one by one.
    std::uint64_t bytesLeft = xmldata::XMLLoader_MD::kMaxRegistryBytes;
    for (const rt::ZipEntry& entry : archive->entries()) {
        xmldata::XMLLoader_MD::SkippedTable skipped;
        if (!xmldata::XMLLoader_MD::parseEntry(entry.name, &*archive, nullptr, &logger(), &skipped,
                                               &bytesLeft)) {
            logger().error("服务器列表表格无法读取: {0} {1}", {skipped.name, skipped.reason});
            return fail();
        }
    }
    if (!tips().collected && tips().collector) {
        // Set before the call, so a collector that leads back here does not run a second time.
        tips().collected = true;
        tips().collector();
    }
    success_ = true;
    listStale_ = true;
    // Let go before the callback runs: a new load started from onSuccess then finds loader_ empty
    // and makes its own loader.
    releaseLoader();
    Callback callback = std::move(onSuccess_);
    onSuccess_ = nullptr;
    onFail_ = nullptr;
    if (callback) callback();
}

void ServerListManager::onNetError(rt::Event&) {
    fail();
}

// The common end of a network error, an archive that does not open and an entry that does not
// parse. The loader stays for the next try, and success_ keeps the value of earlier loads. Without
// a version no cache file is removed.
void ServerListManager::fail() {
    // A download that did not open or read is of no use on the device: the
    // next try fetches it again.
    if (const auto version = Version()) net::KWCacheLoadConst::removeCacheFile(URL(), *version);
    // Moved out and both fields emptied first, because the callback may call loadServerList again;
    // clearing afterwards would wipe the callbacks of that new load.
    Callback callback = std::move(onFail_);
    onSuccess_ = nullptr;
    onFail_ = nullptr;
    if (callback) callback();
}

void ServerListManager::releaseLoader() {
    if (!loader_) return;
    loader_->removeEventListener(net::KWCacheLaoderEvent::COMPLETE, this, &ServerListManager::onComplete);
    loader_->removeEventListener(net::KWCacheLaoderEvent::NETERROR, this, &ServerListManager::onNetError);
    loader_->clear();
    // The loader is dispatching the event that led here; it goes once that
    // dispatch has ended.
    std::shared_ptr<net::KWLoader> old(std::move(loader_));
    // The lambda's copy keeps the loader alive until the delayed call is dropped. It is a
    // shared_ptr because a std::function needs a copyable capture, which a unique_ptr is not.
    rt::DelayedCall::create(0, [old] {});
}

const std::vector<global::ServerData>& ServerListManager::serverDataList() {
    // Rebuilding replaces the contents of list_ in place, so references to single servers from an
    // earlier call do not survive a reload.
    if (listStale_ || !serverDic_) {
        list_ = xmldata::buildServerList(*xmldata::XMLDataManager::Node_serverlistArray,
                                         xmldata::maxServerIdOf(global::UrlConfig::maxServerId), false,
                                         ignoreServerControl);
        serverDic_.emplace();
        // emplace keeps the first entry of a zone id: if two servers in the list share zone 7, the
        // map answers with the earlier one, while list_ still holds both.
        for (const global::ServerData& server : list_) serverDic_->emplace(server.zoneId, server);
        listStale_ = false;
    }
    return list_;
}

std::optional<global::ServerData> ServerListManager::getServerDataById(int zoneId) const {
    if (!serverDic_) return std::nullopt;
    const auto it = serverDic_->find(zoneId);
    if (it == serverDic_->end()) return std::nullopt;
    return it->second;
}

}  // namespace login
