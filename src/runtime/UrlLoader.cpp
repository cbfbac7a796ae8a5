/*
 * Runs one HTTP transfer at a time for a loader and turns its progress and outcome into events.
 * load() hands a prepared request to the service, which later calls back with progress and the
 * final result. A serial number, changed by every close and outcome, shows whether a listener has
 * ended or replaced the load during dispatch.
 */
#include "runtime/UrlLoader.h"

#include <curl/curl.h>

#include "runtime/HttpService.h"
#include "runtime/HttpTransfer.h"

namespace rt {

namespace {
// The stream error number of the runtime the game was written for.
constexpr int kStreamError = 2032;
}  // namespace

UrlLoader::~UrlLoader() {
    close();
}

void UrlLoader::load(const UrlRequest& request) {
    // Prepared before close(), so a request that throws leaves the load under way and the last
    // answer untouched.
    UrlRequest::Prepared prepared = request.prepare();
    close();
    HttpService& service = HttpService::instance();
    status_ = 0;
    bytes_.clear();
    variables_ = UrlVariables{};
    bytesLoaded_ = bytesTotal_ = 0;
    startTime_ = service.nowMs();
    transfer_ = service.start(this, std::move(prepared));
}

void UrlLoader::close() {
    // Raised even without a transfer: during the status event transfer_ is already empty, and the
    // serial is the only sign that a listener called close().
    ++serial_;
    if (!transfer_) return;
    // The local handle keeps the transfer alive through cancel() while isLoading() already answers
    // false.
    std::shared_ptr<HttpTransfer> transfer = std::move(transfer_);
    transfer->owner = nullptr;
    if (transfer->service) transfer->service->cancel(transfer);
}

void UrlLoader::deliverProgress(std::uint64_t loaded, std::uint64_t total) {
    bytesLoaded_ = loaded;
    bytesTotal_ = total;
    ProgressEvent event(loaded, total);
    dispatchEvent(event);
}

void UrlLoader::deliverOutcome(HttpTransfer& transfer) {
    // The transfer is released by the service after this returns; take what
    // the loader keeps before any listener runs.
    transfer_.reset();
    const std::uint64_t serial = ++serial_;
    status_ = static_cast<int>(transfer.status);
    bytes_ = std::move(transfer.received);
    bytesLoaded_ = bytes_.size();
    // Covers an answer with no announced length: total 0 and 1200 bytes received give a total of
    // 1200.
    if (bytesTotal_ < bytesLoaded_) bytesTotal_ = bytesLoaded_;

    const bool ok = transfer.curlResult == CURLE_OK && !transfer.tooLarge &&
                    transfer.refusedRedirect.empty() && status_ >= 200 && status_ < 300;
    std::string errorText;
    if (!ok) {
        // The specific reasons are tested before the curl result, so their text wins when several
        // hold.
        if (transfer.tooLarge)
            errorText = "Stream Error: answer larger than the limit of " + std::to_string(transfer.maxBytes) +
                        " bytes";
        else if (!transfer.refusedRedirect.empty())
            errorText =
                "Stream Error: HTTP status " + std::to_string(status_) + ", " + transfer.refusedRedirect;
        else if (transfer.curlResult != CURLE_OK)
            errorText = "Stream Error: " + transfer.errorText;
        else
            errorText = "Stream Error: HTTP status " + std::to_string(status_);
    }

    HTTPStatusEvent statusEvent(status_);
    dispatchEvent(statusEvent);
    // If the serial was 5 here and the listener called close() or load(), it is now 6 and neither
    // COMPLETE nor IO_ERROR follows.
    if (serial != serial_) return;  // closed or reloaded by a status listener

    if (ok) {
        if (dataFormat_ == UrlLoaderDataFormat::VARIABLES) variables_ = UrlVariables::decode(text());
        Event complete(Event::COMPLETE);
        dispatchEvent(complete);
    } else {
        IOErrorEvent error(errorText, kStreamError);
        dispatchEvent(error);
    }
}

}  // namespace rt
