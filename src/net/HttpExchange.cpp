/*
 * Sends one POST through rt::UrlLoader and passes the loader's status, completion and error events
 * on to the caller's handlers. The factory function sets the reply limit; start() stores the
 * handlers, adds the listeners and only then loads.
 */
#include "net/HttpExchange.h"

#include "runtime/UrlLoader.h"

namespace net {

namespace {

class UrlLoaderExchange : public HttpExchange {
public:
    explicit UrlLoaderExchange(std::uint64_t maxReplyBytes) { loader_.setMaxBytes(maxReplyBytes); }

    void start(const std::string& url, std::vector<std::uint8_t> body, Handlers handlers) override {
        rt::UrlRequest request(url);
        request.method = rt::UrlRequestMethod::POST;
        request.data = std::move(body);
        handlers_ = std::move(handlers);
        loader_.setDataFormat(rt::UrlLoaderDataFormat::BINARY);
        // The listeners hold a bare `this`, which works because the loader is a member and goes
        // with the object. closed_ is tested in each one, so an event that still arrives after
        // close() reaches no handler.
        loader_.addEventListener(rt::Event::HTTP_STATUS, [this](rt::Event& e) {
            if (!closed_ && handlers_.onStatus) handlers_.onStatus(e.as<rt::HTTPStatusEvent>()->status());
        });
        loader_.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) {
            if (!closed_ && handlers_.onComplete) handlers_.onComplete(loader_.bytes());
        });
        loader_.addEventListener(rt::Event::IO_ERROR, [this](rt::Event& e) {
            if (!closed_ && handlers_.onIOError) handlers_.onIOError(e.as<rt::IOErrorEvent>()->text());
        });
        loader_.load(request);
    }

    // The handlers stay: close() may run inside one of them.
    void close() override {
        closed_ = true;
        loader_.close();
    }

private:
    rt::UrlLoader loader_;
    Handlers handlers_;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<HttpExchange> makeUrlLoaderExchange(std::uint64_t maxReplyBytes) {
    return std::make_unique<UrlLoaderExchange>(maxReplyBytes);
}

}  // namespace net
