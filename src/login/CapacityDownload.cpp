/*
 * Fetches a file in two stages that share the start point, the size and one error count. The probe
 * ends in takeFileSize, which measures the local file and raises loadInfo_SN; the caller then
 * starts the chunks, and each appended chunk leads to the next until the size is reached. Errors
 * from either stage meet in onError, which repeats the current step or gives up. setBaseInfo has
 * to come first, since without a resolved file both stages only raise loadFail_SN.
 */
#include "login/CapacityDownload.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "net/KWCacheLoadConst.h"
#include "runtime/AppFolders.h"
#include "runtime/DelayedCall.h"
#include "runtime/Runtime.h"
#include "runtime/UrlLoader.h"

namespace login {

namespace {

std::vector<std::shared_ptr<rt::UrlLoader>>& retired() {
    static std::vector<std::shared_ptr<rt::UrlLoader>> loaders;
    return loaders;
}

bool& sweepScheduled() {
    static bool scheduled = false;
    return scheduled;
}

constexpr rt::AppFolder kFolder = rt::AppFolder::Storage;

}  // namespace

CapacityDownload::CapacityDownload() = default;

// The event listeners capture this, so both loaders are closed before the object is gone.
CapacityDownload::~CapacityDownload() {
    retire(probe_);
    retire(chunk_);
}

void CapacityDownload::retire(std::shared_ptr<rt::UrlLoader>& loader) {
    if (!loader) return;
    loader->close();
    retired().push_back(std::move(loader));
    loader.reset();
    if (sweepScheduled()) return;
    sweepScheduled() = true;
    rt::DelayedCall::create(0, [] {
        // Flag and list are cleared before the old loaders are destroyed at the end of the lambda,
        // so a retire call during that destruction gets a sweep of its own.
        sweepScheduled() = false;
        const auto done = std::move(retired());
        retired().clear();
    });
}

bool CapacityDownload::setBaseInfo(const std::string& url, const std::string& fileName,
                                   std::uint64_t chunkSize) {
    if (chunkSize == 0) throw std::invalid_argument("CapacityDownload: the chunk size must be above 0");
    url_ = url;
    fileName_ = fileName;
    chunkSize_ = chunkSize;
    file_ = net::KWCacheLoadConst::getFileByPath(fileName);
    return file_.has_value();
}

std::uint64_t CapacityDownload::measureLocalFile() const {
    // When no size can be had it counts as 0, so the download begins at the first byte.
    return rt::AppFolders::instance().size(kFolder, fileName_).value_or(0);
}

void CapacityDownload::getWebFileInfo() {
    step_ = Step::Probe;
    startProbe();
}

void CapacityDownload::startRangeLoad() {
    // The chunks need the size that the probe announces.
    if (complete_ || !sized_) return;
    step_ = Step::Chunk;
    startChunk();
}

void CapacityDownload::continueLoad() {
    if (complete_) return;
    if (step_ == Step::Probe) startProbe();
    if (step_ == Step::Chunk) startChunk();
}

void CapacityDownload::destory() {
    retire(probe_);
    retire(chunk_);
    loadInfo_SN.removeAll();
    loadProgress_SN.removeAll();
    loadFail_SN.removeAll();
    loadSuccess.removeAll();
}

void CapacityDownload::startProbe() {
    if (!file_) {
        // A name that could leave the storage folder downloads nothing.
        retire(probe_);
        retire(chunk_);
        loadFail_SN.dispatch();
        return;
    }
    if (!probe_) {
        probe_ = std::make_shared<rt::UrlLoader>();
        probe_->setDataFormat(rt::UrlLoaderDataFormat::BINARY);
        probe_->addEventListener(rt::Event::PROGRESS, [this](rt::Event& event) { onProbeProgress(event); });
        probe_->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onProbeComplete(); });
        probe_->addEventListener(rt::Event::IO_ERROR, [this](rt::Event&) { onError(); });
    }
    try {
        probe_->load(rt::UrlRequest(url_));
    } catch (const std::invalid_argument&) {
        // A rejected address costs budget like a network error; onError calls back into
        // startProbe, and the budget bounds that recursion.
        onError();
    }
}

void CapacityDownload::onProbeProgress(rt::Event& event) {
    const auto total = static_cast<rt::ProgressEvent&>(event).bytesTotal();
    // An answer that announces no length waits for its end.
    if (total == 0) return;
    takeFileSize(total);
}

void CapacityDownload::onProbeComplete() {
    // A file small enough to arrive before any progress report.
    takeFileSize(probe_ ? probe_->bytes().size() : 0);
}

void CapacityDownload::takeFileSize(std::uint64_t total) {
    retire(probe_);
    // All of this is set before the signal, so a listener can call startRangeLoad at once or see
    // from complete() that nothing is left to fetch.
    fileSize_ = total;
    sized_ = true;
    startPoint_ = measureLocalFile();
    complete_ = startPoint_ >= fileSize_;
    loadInfo_SN.dispatch(fileSize_, startPoint_);
}

void CapacityDownload::startChunk() {
    if (!file_) {
        retire(probe_);
        retire(chunk_);
        loadFail_SN.dispatch();
        return;
    }
    if (complete_ || startPoint_ >= fileSize_) {
        complete_ = true;
        loadSuccess.dispatch();
        return;
    }
    // Range ends are inclusive, hence the - 1. With a size of 250000 and chunks of 100000, start
    // 200000 gives min(300000, 250000) - 1 = 249999, a last chunk of 50000 bytes. The test above
    // keeps the start below the size, so the subtraction cannot wrap.
    chunkLast_ = std::min(startPoint_ + chunkSize_, fileSize_) - 1;
    if (!chunk_) {
        chunk_ = std::make_shared<rt::UrlLoader>();
        chunk_->setDataFormat(rt::UrlLoaderDataFormat::BINARY);
        chunk_->addEventListener(rt::Event::PROGRESS, [this](rt::Event& event) { onChunkProgress(event); });
        chunk_->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onChunkComplete(); });
        chunk_->addEventListener(rt::Event::IO_ERROR, [this](rt::Event&) { onError(); });
    }
    rt::UrlRequest request(url_);
    request.requestHeaders.push_back(
        {"Range", "bytes=" + std::to_string(startPoint_) + "-" + std::to_string(chunkLast_)});
    lastReportTime_ = rt::getTimer();
    lastReportBytes_ = startPoint_;
    try {
        chunk_->load(request);
    } catch (const std::invalid_argument&) {
        onError();
    }
}

void CapacityDownload::onChunkProgress(rt::Event& event) {
    const std::uint64_t soFar = startPoint_ + static_cast<rt::ProgressEvent&>(event).bytesLoaded();
    const std::int64_t now = rt::getTimer();
    // Two reports in the same millisecond would divide by zero; the later one is skipped and its
    // bytes count in the next. 20000 bytes over 250 ms give 80000 bytes per second.
    if (now == lastReportTime_) return;
    // The unsigned difference would wrap to a huge speed if the count went back.
    const double arrived = soFar >= lastReportBytes_ ? static_cast<double>(soFar - lastReportBytes_) : 0.0;
    const double speed = arrived * 1000.0 / static_cast<double>(now - lastReportTime_);
    lastReportTime_ = now;
    lastReportBytes_ = soFar;
    loaded_ = soFar;
    loadProgress_SN.dispatch(fileSize_, soFar, speed);
}

void CapacityDownload::onChunkComplete() {
    if (!chunk_) return;
    const std::vector<std::uint8_t>& bytes = chunk_->bytes();
    const std::uint64_t expected = chunkLast_ - startPoint_ + 1;
    // Only the asked bytes may be appended: a server that ignores the range
    // sends the whole file, which would corrupt the local copy.
    if (bytes.size() != expected || !rt::AppFolders::instance().append(kFolder, fileName_, bytes)) {
        // An append that failed may have written part of the chunk, so the start point is measured
        // anew before onError asks for the rest.
        startPoint_ = measureLocalFile();
        onError();
        return;
    }
    startPoint_ += bytes.size();
    loaded_ = startPoint_;
    complete_ = startPoint_ >= fileSize_;
    startChunk();
}

void CapacityDownload::onError() {
    // Successful chunks do not refill the budget: from 10, nine errors are retried and the tenth
    // ends the download.
    --errorBudget_;
    if (errorBudget_ <= 0) {
        retire(probe_);
        retire(chunk_);
        loadFail_SN.dispatch();
        return;
    }
    if (step_ == Step::Probe) startProbe();
    if (step_ == Step::Chunk) startChunk();
}

}  // namespace login
