// What a UrlLoader sends: address, method, body (none, text, bytes or URL
// variables), extra request headers and the body's content type.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "runtime/UrlVariables.h"

namespace rt {

enum class UrlRequestMethod { GET, POST };

struct UrlRequestHeader {
    std::string name;
    std::string value;
};

class UrlRequest {
public:
    using Body = std::variant<std::monostate, std::string, std::vector<std::uint8_t>, UrlVariables>;

    UrlRequest() = default;
    explicit UrlRequest(std::string address) : url(std::move(address)) {}

    std::string url;
    UrlRequestMethod method = UrlRequestMethod::GET;
    // GET: variables or text become the query (appended with "?" or "&");
    // POST: the body, variables form-urlencoded.
    Body data;
    std::vector<UrlRequestHeader> requestHeaders;
    // Empty: chosen from the body (form, text or octet stream).
    std::string contentType;

    // The request as it goes on the wire.
    struct Prepared {
        std::string url;
        bool post = false;
        std::string body;
        std::vector<std::string> headers;  // "Name: value"
    };
    // Throws std::invalid_argument for a request that cannot be sent as built:
    // an empty address, bytes as the data of a GET, or a header name or value
    // holding a line break (it would inject headers).
    Prepared prepare() const;
};

}  // namespace rt
