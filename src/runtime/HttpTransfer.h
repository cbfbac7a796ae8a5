// One exchange on the wire, shared by the HttpService that drives it and the
// UrlLoader that asked for it. Internal to the HTTP service and its loaders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/UrlRequest.h"

typedef void CURL;
struct curl_slist;

namespace rt {

class UrlLoader;
class HttpService;

struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    UrlRequest::Prepared request;
    std::vector<std::uint8_t> received;
    std::uint64_t reportedBytes = 0;  // bytes announced by the last progress event
    std::uint64_t maxBytes = 0;
    bool tooLarge = false;
    // The address now asked (it changes with each redirect followed).
    std::string url;
    int redirects = 0;
    // Set when a redirect was not followed; the 3xx answer is then the outcome.
    std::string refusedRedirect;
    // The stall rule: fewer than stallMinBytes within stallWindowMs ends the
    // exchange. Measured on the service's clock from windowStartMs.
    std::int64_t stallWindowMs = 0;
    std::uint64_t stallMinBytes = 0;
    std::int64_t windowStartMs = 0;
    std::uint64_t windowStartBytes = 0;
    bool stalled = false;
    bool finished = false;  // curl is done; the outcome waits for delivery
    int curlResult = 0;
    long status = 0;
    std::string errorText;
    char errorBuffer[256] = {};
    UrlLoader* owner = nullptr;  // cleared when the loader closes
    HttpService* service = nullptr;
};

}  // namespace rt
