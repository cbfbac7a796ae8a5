// Hands arbitrary reply bodies to the transport as the answer of an open
// counted request, the way every game-server reply arrives. Whatever the bytes,
// the request must end finished: off the open requests, its busy count
// lowered. Anything else, or an exception escaping the transport, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzTarget.h"
#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/HttpExchange.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "util/GameSession.h"

namespace {

net::HttpExchange::Handlers lastHandlers;

class CapturingExchange : public net::HttpExchange {
public:
    void start(const std::string&, std::vector<std::uint8_t>, Handlers handlers) override {
        lastHandlers = std::move(handlers);
    }
    void close() override {}
};

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // Made before the context, so that it outlives the clock the context's
    // injector holds when the process ends.
    util::GameSession::instance();
    lightmvc::Logger::setSink(nullptr);
    global::UrlConfig::WebAddress address;
    address.serverUrl = "http://game.invalid/zone/GameServer";
    global::UrlConfig::storeWebAddress(address);
    auto& inject = lightmvc::Context::getInsance().inject();
    inject.mapSingleton<net::TimerModel>();
    inject.createInstance<net::TimerModel>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    // Each input is the first reply of a fresh game, so that its start time is taken.
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    net::Communication::setExchangeFactory([] { return std::make_unique<CapturingExchange>(); });
    net::C2SEmitter::sendMessage("GetUserInitHandler", {});
    lastHandlers.onComplete(std::vector<std::uint8_t>(data, data + size));
    if (net::Communication::openRequests() != 0 || net::Communication::webTick != 0) std::abort();
    return 0;
}
