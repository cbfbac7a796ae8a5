// One POST of a request body to the game server and its outcome, as the
// transport sees it; the runtime's HTTP by default, a stand-in in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace net {

class HttpExchange {
public:
    struct Handlers {
        // The HTTP status once it is known (0 when no answer came).
        std::function<void(int status)> onStatus;
        // The whole body of a successful answer.
        std::function<void(const std::vector<std::uint8_t>& body)> onComplete;
        // The connection failed or the answer was not a success.
        std::function<void(const std::string& text)> onIOError;
    };

    virtual ~HttpExchange() = default;

    // Starts the POST with the bytes as its whole body and no extra header.
    // The handlers run later, between frames, never from inside start().
    // Throws std::invalid_argument for an address that cannot be posted to.
    virtual void start(const std::string& url, std::vector<std::uint8_t> body, Handlers handlers) = 0;
    // Ends the exchange: no handler runs after it. The object stays usable
    // until it is destroyed, which must not happen inside one of its handlers.
    virtual void close() = 0;
};

using HttpExchangeFactory = std::function<std::unique_ptr<HttpExchange>()>;

// An exchange on rt::UrlLoader, polled by the runtime's HTTP service; an
// answer longer than maxReplyBytes (0: the service's limit) is an I/O error.
std::unique_ptr<HttpExchange> makeUrlLoaderExchange(std::uint64_t maxReplyBytes = 0);

}  // namespace net
