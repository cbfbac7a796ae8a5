// What the adventure's progress costs: the stage tree built from a table of
// 50 chapters of 10 middle stages with 10 small stages each (5000 small
// stages), then initGuanka applying one record per middle stage (every
// middle stage cleared but the last), against the 33 ms that one frame has
// at 30 fps ("frame_pct" is the share of that frame, in percent).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "messages/VossaS2CProto.h"
#include "models/MaoxianModel.h"
#include "net/S2CHanlder.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

constexpr int kChapters = 50;
constexpr int kMiddles = 10;
constexpr int kSmalls = 10;

void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> middles, smalls;
    for (int c = 1; c <= kChapters; ++c)
        for (int m = 0; m < kMiddles; ++m) {
            const int mid = c * 100 + m;
            middles.push_back({{"id", std::to_string(mid)},
                               {"tag", std::to_string(c)},
                               {"name1", "c"},
                               {"desc1", "n"},
                               {"desc2", "d"},
                               {"name2", "m"}});
            for (int s = 0; s < kSmalls; ++s)
                smalls.push_back({{"id", std::to_string(mid * 100 + s)},
                                  {"tag", std::to_string(mid)},
                                  {"step", "3"},
                                  {"cost_yongqi", "2"}});
        }
    xmldata::XMLDataManager::parseXml(Rows(std::move(middles)), "map_maoxian");
    xmldata::XMLDataManager::parseXml(Rows(std::move(smalls)), "copy_maoxian");
}

msg::VossaS2CProto records() {
    msg::VossaS2CProto reply;
    std::vector<msg::MaoxianS2C> list;
    for (int c = 1; c <= kChapters; ++c)
        for (int m = 0; m < kMiddles; ++m) {
            const int mid = c * 100 + m;
            const bool last = c == kChapters && m == kMiddles - 1;
            msg::MaoxianS2C r;
            r.tag = mid;
            r.flag = last ? 0 : 1;
            r.currentGuanka = mid * 100 + (last ? 4 : kSmalls - 1);
            r.currentAccount = 1;
            list.push_back(r);
        }
    reply.maoxians = std::move(list);
    return reply;
}

using benchsupport::frameShare;

void BM_BuildTheTreeAndApplyARecordPerMiddleStage(benchmark::State& state) {
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    loadTables();
    gamevo::GameVOManager::getInstance().setMessage(records());
    for (auto _ : state) {
        models::MaoxianModel model;
        model.initGuanka();
        benchmark::DoNotOptimize(model.getAllMaxZhongguanId());
    }
    frameShare(state);
    gamevo::GameVOManager::getInstance().reset();
    xmldata::XMLDataManager::reset();
}
BENCHMARK(BM_BuildTheTreeAndApplyARecordPerMiddleStage)->Unit(benchmark::kMicrosecond);

}  // namespace
