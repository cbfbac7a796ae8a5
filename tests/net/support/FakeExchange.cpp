#include "net/support/FakeExchange.h"

#include "net/Communication.h"
#include "proto/Codec.h"

namespace nettest {

namespace {

class Exchange : public net::HttpExchange {
public:
    explicit Exchange(std::vector<std::shared_ptr<FakeExchanges::Post>>& posts) : posts_(posts) {}
    void start(const std::string& url, std::vector<std::uint8_t> body, Handlers handlers) override {
        if (url.empty()) throw std::invalid_argument("empty address");
        post_ = std::make_shared<FakeExchanges::Post>();
        post_->url = url;
        post_->body = std::move(body);
        post_->handlers = std::move(handlers);
        posts_.push_back(post_);
    }
    void close() override {
        if (post_) post_->closed = true;
    }

private:
    std::vector<std::shared_ptr<FakeExchanges::Post>>& posts_;
    std::shared_ptr<FakeExchanges::Post> post_;
};

}  // namespace

FakeExchanges::FakeExchanges() {
    net::Communication::setExchangeFactory([this] { return std::make_unique<Exchange>(posts_); });
}

FakeExchanges::~FakeExchanges() {
    net::Communication::reset();
}

msg::VossaC2SProto FakeExchanges::request(std::size_t i) const {
    return proto::decode<msg::VossaC2SProto>(posts_.at(i)->body);
}

void FakeExchanges::status(std::size_t i, int code) {
    Post& p = post(i);
    if (!p.closed) p.handlers.onStatus(code);
}

void FakeExchanges::complete(std::size_t i, const std::vector<std::uint8_t>& body) {
    Post& p = post(i);
    if (!p.closed) p.handlers.onComplete(body);
}

void FakeExchanges::reply(std::size_t i, const msg::VossaS2CProto& reply) {
    status(i, 200);
    complete(i, proto::encode(reply));
}

void FakeExchanges::ioError(std::size_t i) {
    Post& p = post(i);
    if (!p.closed) p.handlers.onIOError("IOError");
}

msg::VossaS2CProto replyOf(const std::string& rce, std::int32_t retCode, double timeStamp, double timeStart) {
    msg::VossaS2CProto r;
    r.rce = rce;
    r.retCode = retCode;
    r.timeStamp = proto::UInt64::fromValue(static_cast<std::uint64_t>(timeStamp));
    r.timeStart = proto::UInt64::fromValue(static_cast<std::uint64_t>(timeStart));
    return r;
}

}  // namespace nettest
