#include "xmldata/XMLLoader_MD.h"

#include <string_view>

#include "core/Music.h"
#include "global/GlobalRef.h"
#include "global/UrlConfig.h"
#include "global/Util.h"
#include "net/CryptoTool.h"
#include "net/KWCacheLoadConst.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace xmldata {

XMLLoader_MD::XMLLoader_MD() = default;

XMLLoader_MD::~XMLLoader_MD() {
    cleanUp();
}

void XMLLoader_MD::setResourceDecryption(bool on, std::string key) {
    decryption_ = on;
    key_ = std::move(key);
}

std::optional<rt::ZipArchive> XMLLoader_MD::openArchive(std::vector<std::uint8_t> bytes,
                                                        const rt::ZipArchive::Limits& limits) {
    if (decryption_) {
        if (key_.empty()) return std::nullopt;
        net::CryptoTool::decode(bytes, key_);
    }
    return rt::ZipArchive::open(std::move(bytes), limits);
}

bool XMLLoader_MD::parseEntry(const std::string& name, rt::ZipArchive* mainArchive,
                              rt::ZipArchive* eventArchive, lightmvc::ILogger* log) {
    rt::ZipArchive* source = eventArchive && eventArchive->find(name) ? eventArchive : mainArchive;
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (source) bytes = source->read(name, &error);
    if (!bytes) {
        if (log) log->warn("数据表读取失败：{0} {1}", {name, error});
        return false;
    }
    XmlTableSource document(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!document.ok()) {
        if (log) log->warn("数据表格式错误：{0} {1}", {name, document.error()});
        return false;
    }
    XMLDataManager::parseXml(document, name.size() > 4 ? name.substr(0, name.size() - 4) : std::string());
    return true;
}

std::unique_ptr<net::KWLoader>& XMLLoader_MD::loaderFor(std::unique_ptr<net::KWLoader>& slot,
                                                        void (XMLLoader_MD::*onComplete)(rt::Event&)) {
    if (!slot) {
        slot = std::make_unique<net::KWLoader>();
        slot->addEventListener(net::KWCacheLaoderEvent::COMPLETE, this, onComplete);
        slot->addEventListener(net::KWCacheLaoderEvent::NETERROR, this, &XMLLoader_MD::onLoadError);
        // Only what this loader can open is worth keeping on the device.
        slot->setStoreCheck(
            [](const std::vector<std::uint8_t>& bytes) { return openArchive(bytes).has_value(); });
    }
    return slot;
}

void XMLLoader_MD::startLoadMainXml() {
    stopFrames();
    mainArchive_.reset();
    eventArchive_.reset();
    const std::string url = global::UrlConfig::xmlZipUrl.value_or("");
    net::KWCacheLoadConst::setHashFile(url, global::UrlConfig::xmlVersion);
    loaderFor(mainLoader_, &XMLLoader_MD::onMainComplete)->startLoad(url);
}

std::optional<rt::ZipArchive> XMLLoader_MD::takeArchive(rt::Event& event, const std::string& url,
                                                        const std::optional<std::string>& version) {
    net::KWBytes bytes = static_cast<net::KWCacheLaoderEvent&>(event).bytes();
    // Only this model listens: the bytes move into the archive instead of being copied.
    std::optional<rt::ZipArchive> archive =
        openArchive(bytes ? std::move(*bytes) : std::vector<std::uint8_t>());
    if (!archive) {
        if (log) log->error("数据包无法打开：{0}", {url});
        if (version) net::KWCacheLoadConst::removeCacheFile(url, *version);
        fail();
    }
    return archive;
}

namespace {

struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    int& depth_;
};

}  // namespace

void XMLLoader_MD::onMainComplete(rt::Event& event) {
    DepthGuard guard(loaderEventDepth_);
    mainArchive_ =
        takeArchive(event, global::UrlConfig::xmlZipUrl.value_or(""), global::UrlConfig::xmlVersion);
    if (!mainArchive_) return;
    const std::string url = global::UrlConfig::huodongXmlUrl.value_or("");
    net::KWCacheLoadConst::setHashFile(url, global::UrlConfig::huodongXmlVersion);
    loaderFor(eventLoader_, &XMLLoader_MD::onEventComplete)->startLoad(url);
}

void XMLLoader_MD::onEventComplete(rt::Event& event) {
    DepthGuard guard(loaderEventDepth_);
    eventArchive_ = takeArchive(event, global::UrlConfig::huodongXmlUrl.value_or(""),
                                global::UrlConfig::huodongXmlVersion);
    if (!eventArchive_) return;
    buildList();
}

void XMLLoader_MD::buildList() {
    names_.clear();
    for (const rt::ZipEntry& entry : mainArchive_->entries()) names_.push_back(entry.name);
    for (const rt::ZipEntry& entry : eventArchive_->entries()) names_.push_back(entry.name);
    total_ = names_.size();
    totalXmls = static_cast<int>(total_);
    index_ = 0;
    rt::Stage* stage = global::GlobalRef::stage();
    if (!stage) throw std::logic_error("XMLLoader_MD: the data tables are parsed on the stage's frames");
    stage->addEventListener(rt::Event::ENTER_FRAME, this, &XMLLoader_MD::onFrame);
    framesOf_ = stage;
    info("开始加载子xml：{0}", {std::to_string(totalXmls)});
    mainXmlCom_SN.dispatch();
}

void XMLLoader_MD::onFrame(rt::Event&) {
    if (index_ < total_) {
        const std::string name = names_[index_];
        parseEntry(name, mainArchive_ ? &*mainArchive_ : nullptr, eventArchive_ ? &*eventArchive_ : nullptr,
                   log);
        ++hasLoadXmls;
        // Moved on before the signal, so that a listener that throws cannot
        // have the same entry parsed again.
        ++index_;
        info("后台 加载过程：{0} / {1} / {2}",
             {std::to_string(totalXmls), std::to_string(hasLoadXmls), name});
        childXmlCom_SN.dispatch();
    }
    if (index_ < total_) return;
    stopFrames();
    info("子xml全部加载完成：{0}", {std::to_string(hasLoadXmls)});
    allXmlCom_SN.dispatch();
    core::Music::LoadSoundXmlMaterial();
    cleanUp();
}

void XMLLoader_MD::onLoadError(rt::Event&) {
    fail();
}

void XMLLoader_MD::fail() {
    global::Util::flow(LOAD_TIMEOUT_TEXT);
    xmlLoadFail_SN.dispatch();
}

void XMLLoader_MD::stopFrames() {
    // The stage may be gone already (the application is shutting down).
    if (framesOf_ && framesOf_ == global::GlobalRef::stage())
        framesOf_->removeEventListener(rt::Event::ENTER_FRAME, this, &XMLLoader_MD::onFrame);
    framesOf_ = nullptr;
}

void XMLLoader_MD::cleanUp() {
    stopFrames();
    for (std::unique_ptr<net::KWLoader>* loader : {&mainLoader_, &eventLoader_}) {
        if (!*loader) continue;
        (*loader)->clear();
        (*loader)->removeAllEventListeners();
        if (loaderEventDepth_ == 0) loader->reset();
    }
    mainArchive_.reset();
    eventArchive_.reset();
}

void XMLLoader_MD::destory() {
    mainXmlCom_SN.removeAll();
    childXmlCom_SN.removeAll();
    allXmlCom_SN.removeAll();
    xmlLoadFail_SN.removeAll();
    cleanUp();
}

void XMLLoader_MD::info(const std::string& message, const lightmvc::LogArgs& args) {
    if (log) log->info(message, args);
}

}  // namespace xmldata
