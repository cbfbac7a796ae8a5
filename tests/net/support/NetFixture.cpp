#include "net/support/NetFixture.h"

#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "util/GameSession.h"

namespace nettest {

void NetTest::SetUp() {
    log.clear();
    display = RecordingDisplay{};
    runtime = std::make_unique<rt::Runtime>();
    lightmvc::Context::reset();
    lightmvc::Logger::setSink([this](const lightmvc::LogEntry& e) { log.push_back(e); });
    util::GameSession::reset();
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.removeAll();
    net::C2SEmitter::reset();
    net::Communication::reset();
    net::TimerModel::clearTimerEvents();
    global::KWBaseData::reset();
    global::UrlConfig::reset();
    global::UrlConfig::WebAddress address;
    address.serverUrl = kServerUrl;
    global::UrlConfig::storeWebAddress(address);
    global::PlayerGuideManager::reset();
    net::installNetDisplay(&display);
    http = std::make_unique<FakeExchanges>();
}

void NetTest::TearDown() {
    http.reset();
    net::installNetDisplay(nullptr);
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    lightmvc::Context::reset();
    lightmvc::Logger::setSink(nullptr);
    util::GameSession::reset();
    runtime.reset();
}

std::vector<std::string> NetTest::logAt(std::uint32_t level) const {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e.level == level) out.push_back(e.text);
    return out;
}

void NetTest::frameAfter(double ms) {
    runtime->advance(ms);
    runtime->frame();
}

}  // namespace nettest
