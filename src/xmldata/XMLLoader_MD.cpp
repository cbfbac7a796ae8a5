/*
 * Drives a load as a chain of events: the main archive's completion starts the event archive's
 * download, and that one's completion builds the entry list and hooks onFrame to the stage. Each
 * frame then passes one name to parseEntry, which checks the sizes, parses the XML and fills the
 * registry. A download or opening failure ends the chain in fail, while a bad entry is only
 * recorded and the load goes on. cleanUp releases loaders and archives after the last entry, on
 * destory and in the destructor.
 */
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
    // The bytes are decoded in place, which is why the vector is taken by value. Without a key the
    // function gives up before any bytes reach the archive reader.
    if (decryption_) {
        if (key_.empty()) return std::nullopt;
        net::CryptoTool::decode(bytes, key_);
    }
    return rt::ZipArchive::open(std::move(bytes), limits);
}

rt::ZipArchive::Limits XMLLoader_MD::archiveLimits() {
    rt::ZipArchive::Limits limits;
    limits.maxEntryBytes = kMaxTableBytes;
    limits.maxArchiveBytes = kMaxRegistryBytes;
    return limits;
}

bool XMLLoader_MD::isStorableArchive(const std::vector<std::uint8_t>& bytes) {
    // The check works on its own copy of the bytes, so decoding does not touch the download that
    // is to be stored.
    std::optional<rt::ZipArchive> archive = openArchive(bytes, archiveLimits());
    if (!archive) return false;
    std::uint64_t total = 0;
    for (const rt::ZipEntry& entry : archive->entries()) {
        if (entry.declaredSize > kMaxTableBytes) return false;
        total += entry.declaredSize;
    }
    // The bound is inclusive: four entries declaring 8 MiB each add up to exactly 32 MiB and pass,
    // while one more byte in a fifth entry fails.
    return total <= kMaxRegistryBytes;
}

namespace {

// An upper bound of the rows of a table document, counted on its bytes before
// any tree is built: every "<node" followed by a space, "/" or ">" (a row
// element, or a nested or commented-out one).
std::size_t rowTagsIn(std::string_view text) {
    // The character after the tag decides: "<node id=" and "<node/>" count, "<nodes>" does not,
    // and neither does a "<node" that ends the text.
    static constexpr std::string_view kTag = "<node";
    std::size_t count = 0;
    for (std::size_t at = text.find(kTag); at != std::string_view::npos; at = text.find(kTag, at + 1)) {
        const std::size_t next = at + kTag.size();
        if (next < text.size()) {
            const char c = text[next];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>') ++count;
        }
    }
    return count;
}

std::string mebibytes(std::uint64_t bytes) {
    // The shift divides by 1048576 and rounds down, so 8388608 becomes "8 MiB".
    return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace

bool XMLLoader_MD::parseEntry(const std::string& name, rt::ZipArchive* mainArchive,
                              rt::ZipArchive* eventArchive, lightmvc::ILogger* log, SkippedTable* skipped,
                              std::uint64_t* bytesLeft) {
    // Logs the refusal, fills *skipped and returns false, so that each check below can refuse in a
    // single return statement. Both outputs are optional.
    auto skip = [&](const char* message, const std::string& reason, bool dropsArchive) {
        if (log) log->warn(message, {name, reason});
        if (skipped) *skipped = SkippedTable{name, reason, dropsArchive};
        return false;
    };
    // The main archive is the fallback even when it lacks the name too; the read below then fails
    // and the entry is skipped.
    rt::ZipArchive* source = eventArchive && eventArchive->find(name) ? eventArchive : mainArchive;
    if (source) {
        // The declared size is tested first, so that an entry admitting to be too large is refused
        // before it is inflated. The size really read is tested again further down.
        const std::optional<std::size_t> index = source->find(name);
        if (index && source->entries()[*index].declaredSize > kMaxTableBytes)
            return skip("数据表超出上限：{0} {1}", "larger than " + mebibytes(kMaxTableBytes), true);
    }
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (source) bytes = source->read(name, &error);
    if (!bytes) return skip("数据表读取失败：{0} {1}", error, true);
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (bytes->size() > kMaxTableBytes)
        return skip("数据表超出上限：{0} {1}", "larger than " + mebibytes(kMaxTableBytes), true);
    // An entry exactly as large as the remaining budget still passes.
    if (bytesLeft && bytes->size() > *bytesLeft)
        return skip("数据表超出上限：{0} {1}", "the tables together pass " + mebibytes(kMaxRegistryBytes),
                    true);
    if (const std::size_t rows = rowTagsIn(text); rows > kMaxTableRows)
        return skip("数据表超出上限：{0} {1}",
                    std::to_string(rows) + " rows, more than " + std::to_string(kMaxTableRows), true);
    // The entry's bytes outlive the parse: the rows are read where they lie.
    XmlTableSource document(text, XmlTableSource::Reading::Any, XmlTableSource::Bytes::Borrowed);
    if (!document.ok()) return skip("数据表格式错误：{0} {1}", document.error(), false);
    // Only a well-formed entry is charged: with 10 MiB left, a 3 MiB entry leaves 7, but a
    // malformed one of that size leaves 10.
    if (bytesLeft) *bytesLeft -= bytes->size();
    // "sound.xml" fills the table "sound". The result is true even for a name without a row class,
    // because parseXml ignores such a name without reporting it.
    XMLDataManager::parseXml(document, name.size() > 4 ? name.substr(0, name.size() - 4) : std::string());
    return true;
}

net::KWLoader& XMLLoader_MD::loaderFor(std::unique_ptr<net::KWLoader>& slot,
                                       void (XMLLoader_MD::*onComplete)(rt::Event&)) {
    // Listeners are attached when the loader is created, so a retry after a failure reuses the
    // loader without adding them a second time.
    if (!slot) {
        slot = std::make_unique<net::KWLoader>();
        slot->addEventListener(net::KWCacheLaoderEvent::COMPLETE, this, onComplete);
        slot->addEventListener(net::KWCacheLaoderEvent::NETERROR, this, &XMLLoader_MD::onLoadError);
        // Only what this loader can open is worth keeping on the device.
        slot->setStoreCheck(&XMLLoader_MD::isStorableArchive);
    }
    return *slot;
}

// Frames are stopped before the archives go, because onFrame reads from them. The event archive's
// loader is not started until the main archive has opened.
void XMLLoader_MD::startLoadMainXml() {
    stopFrames();
    mainArchive_.reset();
    eventArchive_.reset();
    startLoader(loaderFor(mainLoader_, &XMLLoader_MD::onMainComplete), global::UrlConfig::xmlZipUrl,
                global::UrlConfig::xmlVersion);
}

void XMLLoader_MD::startLoader(net::KWLoader& loader, const std::optional<std::string>& address,
                               const std::optional<std::string>& version) {
    // Kept as a member because onLoadError serves both loaders and uses it to log which address
    // failed. A missing address becomes an empty one.
    downloading_ = address.value_or("");
    net::KWCacheLoadConst::setHashFile(downloading_, version);
    if (log && version && !version->empty() && !net::KWCacheLoadConst::isUsableVersion(*version))
        log->error("数据包版本无效：{0} ({1} bytes)", {downloading_, std::to_string(version->size())});
    loader.startLoad(downloading_);
}

std::optional<rt::ZipArchive> XMLLoader_MD::takeArchive(rt::Event& event, const std::string& url,
                                                        const std::optional<std::string>& version) {
    // The cast relies on this being called only from the COMPLETE handlers. A null payload is
    // turned into an empty vector below.
    net::KWBytes bytes = static_cast<net::KWCacheLaoderEvent&>(event).bytes();
    // Only this model listens: the bytes move into the archive instead of being copied.
    std::optional<rt::ZipArchive> archive =
        openArchive(bytes ? std::move(*bytes) : std::vector<std::uint8_t>(), archiveLimits());
    if (!archive) {
        if (log) log->error("数据包无法打开：{0}", {url});
        // The cached file is found by address and version together, so without a version nothing
        // is removed.
        if (version) net::KWCacheLoadConst::removeCacheFile(url, *version);
        fail();
    }
    return archive;
}

namespace {

// Counts a handler in and out through scope, so the depth is restored on an early return or an
// exception as well.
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
    // takeArchive has already reported the failure through fail, so returning here just ends the
    // chain.
    if (!mainArchive_) return;
    startLoader(loaderFor(eventLoader_, &XMLLoader_MD::onEventComplete), global::UrlConfig::huodongXmlUrl,
                global::UrlConfig::huodongXmlVersion);
}

void XMLLoader_MD::onEventComplete(rt::Event& event) {
    DepthGuard guard(loaderEventDepth_);
    eventArchive_ = takeArchive(event, global::UrlConfig::huodongXmlUrl.value_or(""),
                                global::UrlConfig::huodongXmlVersion);
    if (!eventArchive_) return;
    buildList();
}

// Resets the per-load state, then starts the frame loop. A name in both archives is listed twice
// and read from the event archive both times, so main and event archives of 3 and 2 entries give
// totalXmls 5 even if they share a name.
void XMLLoader_MD::buildList() {
    names_.clear();
    for (const rt::ZipEntry& entry : mainArchive_->entries()) names_.push_back(entry.name);
    for (const rt::ZipEntry& entry : eventArchive_->entries()) names_.push_back(entry.name);
    total_ = names_.size();
    totalXmls = static_cast<int>(total_);
    index_ = 0;
    bytesLeft_ = kMaxRegistryBytes;
    skippedTables.clear();
    rt::Stage* stage = global::GlobalRef::stage();
    if (!stage) throw std::logic_error("XMLLoader_MD: the data tables are parsed on the stage's frames");
    stage->addEventListener(rt::Event::ENTER_FRAME, this, &XMLLoader_MD::onFrame);
    // Remembered so that stopFrames removes the listener from the same stage it was added to.
    framesOf_ = stage;
    info("开始加载子xml：{0}", {std::to_string(totalXmls)});
    mainXmlCom_SN.dispatch();
}

void XMLLoader_MD::onFrame(rt::Event&) {
    // With no entries at all, the first frame skips this block and goes straight to completion.
    if (index_ < total_) {
        const std::string name = names_[index_];
        SkippedTable skipped;
        if (!parseEntry(name, mainArchive_ ? &*mainArchive_ : nullptr,
                        eventArchive_ ? &*eventArchive_ : nullptr, log, &skipped, &bytesLeft_)) {
            // This must run while the archives are still open, since it looks the entry up in
            // them; cleanUp closes them later.
            if (skipped.dropsArchive) dropStoredArchiveOf(name);
            skippedTables.push_back(std::move(skipped));
        }
        // Skipped entries count too, so progress reaches the end even when some tables were
        // refused.
        ++hasLoadXmls;
        // Moved on before the signal, so that a listener that throws cannot
        // have the same entry parsed again.
        ++index_;
        info("后台 加载过程：{0} / {1} / {2}",
             {std::to_string(totalXmls), std::to_string(hasLoadXmls), name});
        childXmlCom_SN.dispatch();
    }
    // The last entry and the completion share a frame: with 5 entries, the fifth call dispatches
    // childXmlCom_SN and then allXmlCom_SN.
    if (index_ < total_) return;
    stopFrames();
    info("子xml全部加载完成：{0}", {std::to_string(hasLoadXmls)});
    allXmlCom_SN.dispatch();
    core::Music::LoadSoundXmlMaterial();
    cleanUp();
}

void XMLLoader_MD::dropStoredArchiveOf(const std::string& name) {
    // Must choose the archive by the same rule as parseEntry, event before main; otherwise the
    // wrong cached file would be deleted.
    const bool fromEvent = eventArchive_ && eventArchive_->find(name);
    const std::string url =
        (fromEvent ? global::UrlConfig::huodongXmlUrl : global::UrlConfig::xmlZipUrl).value_or("");
    const std::optional<std::string>& version =
        fromEvent ? global::UrlConfig::huodongXmlVersion : global::UrlConfig::xmlVersion;
    if (version) net::KWCacheLoadConst::removeCacheFile(url, *version);
}

void XMLLoader_MD::onLoadError(rt::Event&) {
    if (log) log->error("数据包下载失败：{0}", {downloading_});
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
    // Clearing the pointer makes further calls do nothing, which cleanUp relies on when it follows
    // an earlier stop.
    framesOf_ = nullptr;
}

void XMLLoader_MD::cleanUp() {
    stopFrames();
    for (std::unique_ptr<net::KWLoader>* loader : {&mainLoader_, &eventLoader_}) {
        if (!*loader) continue;
        (*loader)->clear();
        (*loader)->removeAllEventListeners();
        // While a loader event is being handled, the loader is only stopped and detached; the
        // object itself goes at a later cleanUp or with the model.
        if (loaderEventDepth_ == 0) loader->reset();
    }
    mainArchive_.reset();
    eventArchive_.reset();
}

// Can be called at any stage of a load, or before one, since cleanUp skips loaders that were never
// created.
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
