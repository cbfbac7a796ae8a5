// Loads one address at a time over HTTP through the HttpService and raises
// its events on the main thread, between frames.
//
// Events of one load, in this order: PROGRESS (zero or more, as bytes come),
// then exactly one HTTP_STATUS (HTTPStatusEvent; 0 when no answer came), then
// exactly one of COMPLETE (status 2xx) or IO_ERROR (IOErrorEvent: connection
// failure, any other status, a body over the service's size limit). close()
// or a new load() ends the current one without further events, also from
// inside one of its listeners. A loader must outlive the dispatch of its own
// events: drop it after its listener has returned, not inside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/UrlLoaderEvents.h"
#include "runtime/UrlRequest.h"
#include "runtime/UrlVariables.h"

namespace rt {

struct HttpTransfer;
class HttpService;

enum class UrlLoaderDataFormat { TEXT, BINARY, VARIABLES };

class UrlLoader : public EventDispatcher {
public:
    UrlLoader() = default;
    ~UrlLoader() override;

    UrlLoaderDataFormat dataFormat() const { return dataFormat_; }
    void setDataFormat(UrlLoaderDataFormat format) { dataFormat_ = format; }

    // Starts the request (ending a load still under way). Throws
    // std::invalid_argument for a request that cannot be built (see
    // UrlRequest::prepare).
    void load(const UrlRequest& request);
    void close();
    bool isLoading() const { return transfer_ != nullptr; }

    // A cap on the answer of the loads that follow, below the service's own
    // (0, the default: the service's). A longer answer is an I/O error, cut
    // off as soon as it passes the cap.
    void setMaxBytes(std::uint64_t bytes) { maxBytes_ = bytes; }
    std::uint64_t maxBytes() const { return maxBytes_; }
    // The stall rule of the loads that follow: a load that receives fewer than
    // minBytes in windowMs on the service's clock (so on frame time) is ended
    // as an I/O error. A window of 0 (the default) turns the rule off.
    void setStallRule(std::int64_t windowMs, std::uint64_t minBytes) {
        stallWindowMs_ = windowMs;
        stallMinBytes_ = minBytes;
    }

    // The answer of the last load that ended.
    int status() const { return status_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    // Decoded only with UrlLoaderDataFormat::VARIABLES.
    const UrlVariables& variables() const { return variables_; }
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

    // HttpService::nowMs() when the current (or last) load started.
    std::int64_t startTime() const { return startTime_; }

private:
    friend class HttpService;
    // Called by the service from poll().
    void deliverProgress(std::uint64_t loaded, std::uint64_t total);
    void deliverOutcome(HttpTransfer& transfer);

    UrlLoaderDataFormat dataFormat_ = UrlLoaderDataFormat::TEXT;
    std::shared_ptr<HttpTransfer> transfer_;
    std::uint64_t serial_ = 0;  // changes with every load and close
    int status_ = 0;
    std::vector<std::uint8_t> bytes_;
    UrlVariables variables_;
    std::uint64_t bytesLoaded_ = 0;
    std::uint64_t bytesTotal_ = 0;
    std::int64_t startTime_ = 0;
    std::uint64_t maxBytes_ = 0;
    std::int64_t stallWindowMs_ = 0;
    std::uint64_t stallMinBytes_ = 0;
};

}  // namespace rt
