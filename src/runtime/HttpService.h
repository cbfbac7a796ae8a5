// Drives every HTTP exchange of the process on one libcurl multi handle.
// poll() runs once per frame, never blocks, and delivers the loaders' events.
//
// Transfers have no total time-out: callers end silent exchanges by their own
// rules, measured with nowMs() (the runtime's clock, virtual in tests). The
// connect time-out and the low-speed abort are set well above those rules so
// that a dead peer cannot hold a transfer for ever. TLS peers are verified;
// only http and https are spoken.
//
// Redirects: a GET follows at most maxRedirects of them, each only to the
// origin (scheme, host and port) it was sent to, so that headers and the
// query never reach another host and https never falls back to http. A POST
// follows none: its body may carry credentials. A redirect that is not
// followed ends the exchange with its 3xx answer, which is an I/O error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/UrlRequest.h"

typedef void CURLM;

namespace rt {

struct HttpTransfer;
class UrlLoader;

class HttpService {
public:
    struct Options {
        long connectTimeoutMs = 120000;
        long lowSpeedBytesPerSecond = 1;
        long lowSpeedSeconds = 180;
        long maxRedirects = 5;
        std::uint64_t maxResponseBytes = 256ull << 20;
    };

    explicit HttpService(Options options);
    HttpService() : HttpService(Options{}) {}
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // The process's service; reset() ends every open exchange silently and
    // configure() replaces the service by one with other options.
    static HttpService& instance();
    static void reset();
    static HttpService& configure(Options options);

    // A header that every exchange started from then on carries besides its
    // own: "Name: value" as `header` gives it when the exchange starts, none
    // while it gives an empty text or is unset. Kept across reset() and
    // configure(). The walk tells the server stand-in its clock this way.
    static void setCommonHeader(std::function<std::string()> header);

    // The clock of nowMs(); by default milliseconds of a monotonic clock
    // since the service was made.
    void setClock(std::function<std::int64_t()> nowMs);
    std::int64_t nowMs() const;

    // Moves every transfer on as far as it can without waiting, then raises
    // progress, status and outcome events, outcomes in the order they came.
    void poll();

    // Waits at most maxMs for socket activity of an open transfer; for an
    // idle main loop and for tests, never inside a frame.
    void waitForActivity(int maxMs);

    std::size_t openTransfers() const { return transfers_.size(); }
    const Options& options() const { return options_; }

    // True when both absolute addresses have the same scheme, host (letter
    // case aside) and port (the scheme's default when none is written).
    // False when either does not parse.
    static bool sameOrigin(const std::string& a, const std::string& b);

private:
    friend class UrlLoader;
    std::shared_ptr<HttpTransfer> start(UrlLoader* owner, UrlRequest::Prepared request);
    void cancel(const std::shared_ptr<HttpTransfer>& transfer);
    void release(HttpTransfer& transfer);
    // After a 3xx answer: restarts the transfer on the new address when the
    // redirect rules allow it (true), else records why not (false).
    bool followRedirect(HttpTransfer& transfer);
    // Ends the transfers that broke their stall rule; appends them to done.
    void checkStalls(std::vector<std::shared_ptr<HttpTransfer>>& done);

    Options options_;
    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<HttpTransfer>> transfers_;
    std::function<std::int64_t()> clock_;
};

}  // namespace rt
