/*
 * Runs the client's card models in one process with a game server and drives both frame by frame
 * until replies arrive. startLine builds the runtime, clears the shared singletons, loads tables
 * and starts the server; enterGame then registers the models and sends the init request. After
 * that a test sends a request, calls settle and reads the models, or codes and errors, which
 * callbacks fill in the meantime. startLine must come before enterGame, since the models and the
 * request rely on the context, tables and server address it sets up.
 */
#include "CardLineFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/CardCountModel.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/ItemModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/NvpuModel.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "util/GameSession.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

// Reads the whole table in binary mode, so the parser gets the file's bytes with no newline
// translation, and passes it on under the file's name without the extension.
void loadDevTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets/devdata" / (name + ".xml"),
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(bytes.str()), name);
}

}  // namespace

CardLineFixture::CardLineFixture() = default;
CardLineFixture::~CardLineFixture() = default;

void CardLineFixture::startLine(std::initializer_list<const char*> tables) {
    runtime = std::make_unique<rt::Runtime>();
    lightmvc::Context::reset();
    // The sink captures this, so TearDown has to clear it before the fixture goes away.
    lightmvc::Logger::setSink([this](const lightmvc::LogEntry& entry) {
        if (entry.level == 4) errors.push_back(entry.text);
    });
    util::GameSession::reset();
    util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
    util::GameSession::instance().startTick();
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    net::C2SEmitter::reset();
    net::Communication::reset();
    net::TimerModel::clearTimerEvents();
    global::KWBaseData::reset();
    global::UrlConfig::reset();
    global::PlayerGuideManager::reset();
    xmldata::XMLDataManager::reset();
    for (const char* table : tables) loadDevTable(table);

    auto& context = lightmvc::Context::getInsance();
    context.inject().mapSingleton<net::TimerModel>();
    context.inject().createInstance<net::TimerModel>();

    game = std::make_unique<devserver::GameServer>();
    // The reported start lies one second before the fixed clock: 1699999999000 against
    // 1700000000000.
    game->setTimeStart(kNow - 1000);
    game->setClock([] { return kNow; });
    game->editPlayer([](devserver::PlayerState& p) {
        // Copying the first card fills in its remaining fields; just the id, kind and level are
        // changed.
        msg::CardS2C second = p.cards.front();
        second.id = proto::Int64::fromNumber(1006);
        second.xid = 102;
        second.level = 10;
        p.cards.push_back(second);
    });
    server = std::make_unique<devserver::DevServer>();
    server->setGameHandler(game->handler());
    ASSERT_TRUE(server->start());
    global::UrlConfig::WebAddress address;
    address.serverUrl = server->gameUrl();
    global::UrlConfig::storeWebAddress(address);
    global::KWBaseData::userId = "10001";
}

// The server stops first, before the client state its replies feed is cleared, and the runtime
// goes last because startLine gave its stage to GameSession.
void CardLineFixture::TearDown() {
    server.reset();
    net::Communication::reset();
    lightmvc::Context::reset();
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    net::TimerModel::clearTimerEvents();
    xmldata::XMLDataManager::reset();
    lightmvc::Logger::setSink(nullptr);
    util::GameSession::reset();
    rt::HttpService::reset();
    runtime.reset();
}

void CardLineFixture::registerModels() {
    auto& map = lightmvc::Context::getInsance().modelMap();
    map.map<models::UserModel>();
    map.map<models::UserTreeModel>();
    map.map<models::ItemModel>();
    map.map<models::NvpuModel>();
    map.map<models::CardModel>();
    map.map<models::CardCountModel>();
    map.map<models::ChuzhenModel>();
    map.map<models::JibanModel>();
    cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    chuzhen = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
    jiban = lightmvc::Context::getInjectInstance<models::JibanModel>();
    net::S2CHanlder::instance().Opt_Message_SN.add(
        [this](const std::string& rce, std::int32_t code) { codes.emplace_back(rce, code); });
}

void CardLineFixture::frame() {
    runtime->advance(100);
    runtime->frame();
}

bool CardLineFixture::idle() const {
    return net::Communication::openRequests() == 0;
}

// At least one frame runs before the first check. The limit is 2000 frames of 100 ms, or 200
// seconds of virtual time, with a short wait between frames so that the real socket can make
// progress.
void CardLineFixture::settle() {
    for (int i = 0; i < 2000; ++i) {
        frame();
        if (idle()) return;
        rt::HttpService::instance().waitForActivity(10);
    }
    FAIL() << "no reply";
}

void CardLineFixture::enterGame() {
    registerModels();
    net::C2SEmitter::startInitGame();
    settle();
    // The init request reports a code of its own; dropping it leaves codes with what the test
    // causes.
    codes.clear();
}

std::map<int, double> CardLineFixture::lineUp() {
    std::map<int, double> slots;
    for (const auto& c : chuzhen->getChuzhenCardDataArray()) slots[c->posId] = c->cid;
    return slots;
}

std::size_t CardLineFixture::sent() const {
    return game->requests().size();
}

// Valid after a line-up request: the list must not be empty and its last entry must carry a buzhen
// part.
std::string CardLineFixture::lastText() const {
    return game->requests().back().buzhen->indexes;
}

bool CardLineFixture::bond(int id) {
    return jiban->getJibanDynamicData(id)->hasCollect();
}
