/*
 * Runs HTTP exchanges side by side on one curl multi handle, moved on by repeated calls of poll().
 * start() turns a prepared request into a configured easy handle and adds the transfer to
 * transfers_, which holds the exchanges still open. poll() lets curl work, restarts permitted
 * redirects, ends stalled transfers, and only then calls the loaders with progress and outcomes.
 * Those callbacks may close or start loaders, so poll() works on copies and looks a transfer up in
 * the list before it delivers the outcome.
 */
#include "runtime/HttpService.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "runtime/HttpTransfer.h"
#include "runtime/UrlLoader.h"

namespace rt {

namespace {

// Lives outside the service object, so replacing the service leaves the header set.
std::function<std::string()>& commonHeader() {
    static std::function<std::string()> header;
    return header;
}

std::unique_ptr<HttpService>& holder() {
    static std::unique_ptr<HttpService> service;
    return service;
}

// curl's write callback; returning anything but n ends the transfer. The size is tested before the
// append, so received never exceeds maxBytes: with a limit of 100 and 90 held, 10 more bytes pass
// and 11 do not.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    const std::size_t n = size * count;
    if (transfer->received.size() + n > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl end the transfer with a write error
    }
    transfer->received.insert(transfer->received.end(), data, data + n);
    return n;
}

// curl_easy_setopt is variadic and reads the value by its exact type, hence the long literals and
// the casts at the calls.
template <class T>
void setopt(CURL* easy, CURLoption option, T value) {
    if (curl_easy_setopt(easy, option, value) != CURLE_OK)
        throw std::runtime_error("HttpService: libcurl refused option " + std::to_string(option));
}

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
    bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(const std::string& url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<Origin> origin;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        // For https a written port 443 and an omitted one compare equal, since curl fills in the
        // scheme's default.
        if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            origin = Origin{scheme, host, port};
            for (std::string* part : {&origin->scheme, &origin->host})
                for (char& c : *part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(handle);
    return origin;
}

}  // namespace

HttpService::HttpService(Options options) : options_(options) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("HttpService: curl_multi_init failed");
    const auto origin = std::chrono::steady_clock::now();
    clock_ = [origin] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     origin)
            .count();
    };
}

HttpService::~HttpService() {
    // Both links are cut before the handles go, so a loader that outlives the service keeps no way
    // back to it. The easy handles must be freed before the multi handle is cleaned up.
    for (auto& transfer : transfers_) {
        transfer->service = nullptr;
        if (transfer->owner) transfer->owner->transfer_.reset();
        transfer->owner = nullptr;
        release(*transfer);
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

HttpService& HttpService::instance() {
    auto& service = holder();
    if (!service) service = std::make_unique<HttpService>();
    return *service;
}

void HttpService::reset() {
    holder().reset();
}

HttpService& HttpService::configure(Options options) {
    // The old service is destroyed first; references taken from instance() earlier are invalid
    // from here on.
    holder().reset();
    holder() = std::make_unique<HttpService>(options);
    return *holder();
}

void HttpService::setCommonHeader(std::function<std::string()> header) {
    commonHeader() = std::move(header);
}

// Stall windows of open transfers hold times of the former clock, so switch clocks while none is
// open.
void HttpService::setClock(std::function<std::int64_t()> nowMs) {
    clock_ = std::move(nowMs);
}

std::int64_t HttpService::nowMs() const {
    return clock_();
}

std::shared_ptr<HttpTransfer> HttpService::start(UrlLoader* owner, UrlRequest::Prepared request) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->owner = owner;
    transfer->service = this;
    transfer->request = std::move(request);
    transfer->url = transfer->request.url;
    transfer->maxBytes = options_.maxResponseBytes;
    // A loader can lower the service's limit but not raise it; 0 leaves it alone.
    if (owner && owner->maxBytes_ > 0) transfer->maxBytes = std::min(transfer->maxBytes, owner->maxBytes_);
    if (owner && owner->stallWindowMs_ > 0) {
        transfer->stallWindowMs = owner->stallWindowMs_;
        transfer->stallMinBytes = owner->stallMinBytes_;
        transfer->windowStartMs = nowMs();
    }
    transfer->easy = curl_easy_init();
    if (!transfer->easy) throw std::runtime_error("HttpService: curl_easy_init failed");

    CURL* easy = transfer->easy;
    const UrlRequest::Prepared& req = transfer->request;
    try {
        setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
        setopt(easy, CURLOPT_URL, req.url.c_str());
        setopt(easy, CURLOPT_NOSIGNAL, 1L);
        setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed by followRedirect(), which checks each one.
        setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        setopt(easy, CURLOPT_TIMEOUT_MS, 0L);
        setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
        // With the default options, fewer than 1 byte per second for 180 seconds ends the
        // transfer.
        setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedBytesPerSecond);
        setopt(easy, CURLOPT_LOW_SPEED_TIME, options_.lowSpeedSeconds);
        setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
        setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
        setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        if (req.post) {
            setopt(easy, CURLOPT_POST, 1L);
            setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
            // curl keeps this pointer without copying, so the bytes must stay in transfer->request
            // until the handle is freed. The explicit size lets the body contain zero bytes.
            setopt(easy, CURLOPT_POSTFIELDS, req.body.data());
        }
        // No "Expect: 100-continue" round trip before larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        for (const auto& h : req.headers) transfer->headers = curl_slist_append(transfer->headers, h.c_str());
        if (const auto& common = commonHeader()) {
            const std::string header = common();
            if (!header.empty()) transfer->headers = curl_slist_append(transfer->headers, header.c_str());
        }
        setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    } catch (...) {
        // HttpTransfer frees nothing by itself, so the easy handle and the header list have to be
        // given back here.
        release(*transfer);
        throw;
    }

    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        release(*transfer);
        throw std::runtime_error("HttpService: curl_multi_add_handle failed");
    }
    transfers_.push_back(transfer);
    return transfer;
}

// Can be called twice, as the pointers are cleared. The easy handle leaves the multi handle before
// it is freed, and the header list goes last because curl refers to it without a copy.
void HttpService::release(HttpTransfer& transfer) {
    if (transfer.easy) {
        curl_multi_remove_handle(multi_, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    if (transfer.headers) {
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }
}

void HttpService::cancel(const std::shared_ptr<HttpTransfer>& transfer) {
    // A poll() in progress notices the cancel by the null easy handle and the missing list entry.
    release(*transfer);
    transfer->service = nullptr;
    transfers_.erase(std::remove(transfers_.begin(), transfers_.end(), transfer), transfers_.end());
}

bool HttpService::sameOrigin(const std::string& a, const std::string& b) {
    const auto first = originOf(a);
    const auto second = originOf(b);
    return first && second && *first == *second;
}

bool HttpService::followRedirect(HttpTransfer& t) {
    if (t.status < 300 || t.status > 399) return false;
    char* location = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return false;  // a 3xx without a usable Location is a plain answer
    // curl gives the absolute address in memory owned by the handle; it is copied before the
    // handle is used again.
    const std::string next = location;
    if (t.request.post) {
        t.refusedRedirect = "a redirect of a POST is not followed";
    } else if (!sameOrigin(t.url, next)) {
        t.refusedRedirect = "a redirect to another origin is not followed";
    } else if (t.redirects >= options_.maxRedirects) {
        // With maxRedirects at 5, the fifth redirect is followed (redirects is then 4) and the
        // sixth refused.
        t.refusedRedirect = "too many redirects";
    }
    if (!t.refusedRedirect.empty()) return false;

    // A handle must leave the multi handle before it can run again. Options such as the headers
    // stay on it, while body, counters and stall window start afresh, so the redirect's own body
    // does not mix into the answer.
    curl_multi_remove_handle(multi_, t.easy);
    ++t.redirects;
    t.url = next;
    t.received.clear();
    t.reportedBytes = 0;
    t.windowStartMs = nowMs();
    t.windowStartBytes = 0;
    t.finished = false;
    t.status = 0;
    if (curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str()) != CURLE_OK ||
        curl_multi_add_handle(multi_, t.easy) != CURLM_OK) {
        t.refusedRedirect = "the redirect could not be started";
        return false;
    }
    return true;
}

void HttpService::checkStalls(std::vector<std::shared_ptr<HttpTransfer>>& done) {
    const std::int64_t now = nowMs();
    for (auto& t : transfers_) {
        if (t->finished || t->stallWindowMs <= 0 || now - t->windowStartMs < t->stallWindowMs) continue;
        // Only body bytes count. With a rule of 1000 bytes in 5000 ms, 1500 bytes received open a
        // new window and 400 end the transfer.
        const std::uint64_t moved = t->received.size() - t->windowStartBytes;
        if (moved >= t->stallMinBytes) {
            t->windowStartMs = now;
            t->windowStartBytes = t->received.size();
            continue;
        }
        // curl has not ended this handle itself; poll() takes it off the multi handle when it
        // delivers the outcome.
        t->finished = true;
        t->stalled = true;
        t->curlResult = CURLE_OPERATION_TIMEDOUT;
        t->errorText = "the transfer stalled (" + std::to_string(moved) + " bytes in " +
                       std::to_string(now - t->windowStartMs) + " ms)";
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->status);
        done.push_back(t);
    }
}

void HttpService::poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);

    std::vector<std::shared_ptr<HttpTransfer>> ended;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* user = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [user](const auto& t) { return t.get() == user; });
        if (it == transfers_.end()) continue;
        HttpTransfer& t = **it;
        t.finished = true;
        // Copied out at once, since the message does not survive the removal of its handle.
        t.curlResult = msg->data.result;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.status);
        if (t.curlResult != CURLE_OK)
            t.errorText = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(msg->data.result);
        ended.push_back(*it);
    }
    // Redirects restart outside the message loop, which must not see a handle
    // added back; the rest keep their order of arrival.
    std::vector<std::shared_ptr<HttpTransfer>> done;
    for (auto& t : ended)
        if (t->curlResult != CURLE_OK || !followRedirect(*t)) done.push_back(t);
    checkStalls(done);

    // Progress of everything that moved, then the outcomes in arrival order.
    // Listeners may close, reload or start loaders: each step re-checks.
    std::vector<std::shared_ptr<HttpTransfer>> moving = transfers_;
    for (auto& t : moving) {
        // The copied list may still hold transfers that a listener has cancelled since.
        if (!t->owner || !t->easy || t->received.size() == t->reportedBytes) continue;
        t->reportedBytes = t->received.size();
        curl_off_t length = -1;
        curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // curl reports -1 when the length is unknown; the loader then gets 0.
        const std::uint64_t total = length > 0 ? static_cast<std::uint64_t>(length) : 0;
        t->owner->deliverProgress(t->reportedBytes, total);
    }
    for (auto& t : done) {
        auto it = std::find(transfers_.begin(), transfers_.end(), t);
        if (it == transfers_.end()) continue;  // closed by a listener meanwhile
        // The transfer is delisted, freed and detached before the call, so a listener can start
        // the next exchange at once; the reference in done keeps the received bytes alive
        // meanwhile.
        transfers_.erase(it);
        release(*t);
        t->service = nullptr;
        if (UrlLoader* owner = t->owner) {
            t->owner = nullptr;
            owner->deliverOutcome(*t);
        }
    }
}

void HttpService::waitForActivity(int maxMs) {
    // curl_multi_poll would sleep the whole maxMs with nothing open. The wait itself delivers no
    // events; that takes a following poll().
    if (transfers_.empty()) return;
    int fds = 0;
    curl_multi_poll(multi_, nullptr, 0, maxMs, &fds);
}

}  // namespace rt
