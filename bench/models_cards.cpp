// What the card screens cost after a reply: 300 card records merged into the
// store, then the card list rebuilt and sorted; and a reply carrying a
// 15-card line-up, then the line-up parsed and the bonds rebuilt by the first
// bond query. Each against the 33 ms that one frame has at 30 fps
// ("frame_pct" is the share of that frame, in percent).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "messages/VossaS2CProto.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/JibanModel.h"
#include "net/RequestTexts.h"
#include "net/S2CHanlder.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

constexpr int kKinds = 60;
constexpr int kCards = 300;
const char* const kTags[] = {"", "", "", "", "nvpu", "jinhua"};

// 60 card kinds in 20 families of three, 100 levels, 40 bonds of 2 to 4 families.
void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> kinds, levels, bonds;
    for (int i = 0; i < kKinds; ++i)
        kinds.push_back({{"id", std::to_string(100 + i)},
                         {"base_card", std::to_string(100 + i - i % 3)},
                         {"star", std::to_string(1 + i % 5)},
                         {"lv_max", "100"},
                         {"tag", kTags[i % 6]}});
    for (int level = 1; level <= 100; ++level) {
        Row row{{"id", std::to_string(level)}};
        for (int star = 1; star <= 5; ++star)
            row.emplace_back("star" + std::to_string(star), std::to_string(level * star));
        levels.push_back(std::move(row));
    }
    for (int i = 0; i < 40; ++i) {
        std::string members = "[";
        for (int k = 0; k < 2 + i % 3; ++k)
            members += (k ? "," : "") + std::to_string(100 + 3 * ((i + k * 7) % 20));
        bonds.push_back({{"id", std::to_string(i + 1)}, {"kapai_id", members + "]"}, {"atk", "0.1"}});
    }
    xmldata::XMLDataManager::parseXml(Rows(std::move(kinds)), "kapai");
    xmldata::XMLDataManager::parseXml(Rows(std::move(levels)), "kapai_exp");
    xmldata::XMLDataManager::parseXml(Rows(std::move(bonds)), "jiban");
}

msg::VossaS2CProto cardsReply(int levelShift) {
    msg::VossaS2CProto reply;
    std::vector<msg::CardS2C> cards;
    for (int i = 0; i < kCards; ++i) {
        msg::CardS2C c;
        c.id = proto::Int64::fromNumber(4294967296.0 + i);
        c.xid = 100 + (i * 7) % kKinds;
        c.level = 1 + (i + levelShift) % 100;
        c.exp = 0;
        c.modifyType = 0;
        cards.push_back(c);
    }
    reply.cards = std::move(cards);
    return reply;
}

// 15 cards of 15 different families, in slots 1 to 15 (shifted by `turn`).
msg::VossaS2CProto lineUpReply(int turn) {
    std::vector<std::pair<double, std::int32_t>> members;
    for (int slot = 1; slot <= 15; ++slot) {
        const int family = (slot - 1 + turn) % 20;
        // Card i has kind 100 + 7i mod 60; take a card of that family's first kind.
        for (int i = 0; i < kCards; ++i)
            if ((i * 7) % kKinds == family * 3) {
                members.emplace_back(4294967296.0 + i, slot);
                break;
            }
    }
    msg::VossaS2CProto reply;
    msg::ChuzhenS2C part;
    part.chuzhenData = net::request_texts::lineupText(members);
    reply.chuzhen = part;
    return reply;
}

using benchsupport::frameShare;

struct Setup {
    Setup() {
        loadTables();
        lightmvc::Context::reset();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        auto& map = lightmvc::Context::getInsance().modelMap();
        map.map<models::CardModel>();
        map.map<models::ChuzhenModel>();
        map.map<models::JibanModel>();
        cards = lightmvc::Context::getInjectInstance<models::CardModel>();
        chuzhen = lightmvc::Context::getInjectInstance<models::ChuzhenModel>();
        jiban = lightmvc::Context::getInjectInstance<models::JibanModel>();
        msg::VossaS2CProto init = cardsReply(0);
        init.chuzhen = lineUpReply(0).chuzhen;
        gamevo::GameVOManager::getInstance().setMessage(init);
        net::S2CHanlder::instance().initCom_SN.dispatch();
    }
    ~Setup() {
        lightmvc::Context::reset();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
    }
    models::CardModel* cards = nullptr;
    models::ChuzhenModel* chuzhen = nullptr;
    models::JibanModel* jiban = nullptr;
};

// The reply merged, then the card list read: one rebuild and sort.
void BM_MergeThreeHundredCardsThenSortTheList(benchmark::State& state) {
    Setup setup;
    const msg::VossaS2CProto replies[] = {cardsReply(1), cardsReply(2)};
    int turn = 0;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(replies[turn ^= 1]);
        benchmark::DoNotOptimize(setup.cards->cardDataArray().size());
    }
    frameShare(state);
}
BENCHMARK(BM_MergeThreeHundredCardsThenSortTheList)->Unit(benchmark::kMicrosecond);

// A 15-card line-up merged, parsed, and the bonds of every deployed card asked: one parse, one rebuild.
void BM_ParseFifteenCardLineUpThenRebuildTheBonds(benchmark::State& state) {
    Setup setup;
    const msg::VossaS2CProto replies[] = {lineUpReply(1), lineUpReply(2)};
    int turn = 0;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(replies[turn ^= 1]);
        std::size_t n = 0;
        for (const auto& card : setup.chuzhen->getChuzhenCardDataArray())
            if (const auto bonds = setup.jiban->getJibanDynamicArray(card->xid)) n += bonds->size();
        benchmark::DoNotOptimize(n);
    }
    frameShare(state);
}
BENCHMARK(BM_ParseFifteenCardLineUpThenRebuildTheBonds)->Unit(benchmark::kMicrosecond);

}  // namespace
