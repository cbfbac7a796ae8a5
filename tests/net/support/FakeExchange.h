// A stand-in for the game-server HTTP exchanges: records every POST the
// transport starts and lets the test answer it, as the runtime would between frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"
#include "net/HttpExchange.h"

namespace nettest {

class FakeExchanges {
public:
    struct Post {
        std::string url;
        std::vector<std::uint8_t> body;
        net::HttpExchange::Handlers handlers;
        bool closed = false;
    };

    // Installs itself as the transport's exchange factory.
    FakeExchanges();
    ~FakeExchanges();

    std::size_t size() const { return posts_.size(); }
    Post& post(std::size_t i) { return *posts_.at(i); }
    // The envelope the i-th POST carried.
    msg::VossaC2SProto request(std::size_t i) const;

    // Answers the i-th POST as the runtime's HTTP would (nothing after close()).
    void status(std::size_t i, int code);
    void complete(std::size_t i, const std::vector<std::uint8_t>& body);
    void reply(std::size_t i, const msg::VossaS2CProto& reply);
    void ioError(std::size_t i);

private:
    std::vector<std::shared_ptr<Post>> posts_;
};

// A reply header: handler name, result code, time stamp and start time.
msg::VossaS2CProto replyOf(const std::string& rce, std::int32_t retCode, double timeStamp = 1.7e12,
                           double timeStart = 1.6e12);

}  // namespace nettest
