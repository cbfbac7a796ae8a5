// What the story map costs a frame: the progress list rebuilt over a table of
// 50 maps (500 stages, every record in the store) after a reply that changes
// one stage record, with the reachable map and the furthest stage read, and
// the same reads with nothing changed, against the 33 ms that one frame has
// at 30 fps ("frame_pct" is the share of that frame, in percent).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "messages/VossaS2CProto.h"
#include "models/MapModel.h"
#include "net/S2CHanlder.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

constexpr int kMaps = 50;

void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> maps, copies;
    for (int m = 1; m <= kMaps; ++m) {
        maps.push_back({{"id", std::to_string(m)}, {"need_lv", std::to_string(m)}});
        for (int i = 1; i <= 10; ++i)
            copies.push_back({{"id", std::to_string(m * 1000 + i)}, {"cost_tili", "6"}, {"limit_num", "10"}});
    }
    xmldata::XMLDataManager::parseXml(Rows(std::move(maps)), "map");
    xmldata::XMLDataManager::parseXml(Rows(std::move(copies)), "copy");
}

// Every stage of the table cleared but the last.
msg::VossaS2CProto allStages() {
    msg::VossaS2CProto reply;
    std::vector<msg::CopyS2C> copys;
    for (int m = 1; m <= kMaps; ++m)
        for (int i = 1; i <= 10; ++i) {
            msg::CopyS2C c;
            c.xid = m * 1000 + i;
            c.status = m == kMaps && i == 10 ? 0 : 1;
            c.count = 0;
            c.modifyType = 0;
            copys.push_back(c);
        }
    reply.copys = std::move(copys);
    return reply;
}

msg::VossaS2CProto oneStage(int count) {
    msg::VossaS2CProto reply;
    msg::CopyS2C c;
    c.xid = 1001;
    c.count = count;
    reply.copys = std::vector<msg::CopyS2C>{c};
    return reply;
}

using benchsupport::frameShare;

struct Setup {
    Setup() {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        gamevo::GameVOManager::getInstance().setMessage(allStages());
        model.onGameInitComplete();
        // The model raises the stage battle on each change: nothing hears it here.
        model.isInSaodang = true;
    }
    ~Setup() {
        model.destory();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
    }
    models::MapModel model;
};

std::int32_t read(models::MapModel& model) {
    return model.currentReachGuanqiaXid() + model.currentCouldJoinMapId() +
           static_cast<std::int32_t>(model.CopyVoDataArray().size());
}

// One record changed, then the list read: one rebuild over 500 records.
void BM_RebuildTheProgressListOverFiftyMaps(benchmark::State& state) {
    Setup setup;
    const msg::VossaS2CProto replies[] = {oneStage(1), oneStage(2)};
    int turn = 0;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(replies[turn ^= 1]);
        benchmark::DoNotOptimize(read(setup.model));
    }
    frameShare(state);
}
BENCHMARK(BM_RebuildTheProgressListOverFiftyMaps)->Unit(benchmark::kMicrosecond);

// The list read again with nothing changed: no rebuild.
void BM_ReadTheProgressListAgain(benchmark::State& state) {
    Setup setup;
    read(setup.model);
    for (auto _ : state) benchmark::DoNotOptimize(read(setup.model));
    frameShare(state);
}
BENCHMARK(BM_ReadTheProgressListAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
