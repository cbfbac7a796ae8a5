// What a bag screen costs after a reply that touches the bag: a reply of 200
// item records merged into the store, then the bag, forge and compose lists
// read (one rebuild of all three) and read again (no rebuild), against the
// 33 ms that one frame has at 30 fps ("frame_pct" is the share of that frame,
// in percent).
#include <benchmark/benchmark.h>

#include "support/ViewStack.h"

#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "messages/VossaS2CProto.h"
#include "models/ItemModel.h"
#include "net/S2CHanlder.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace {

using Row = xmldata::test::Row;
using Rows = xmldata::test::FixtureTable;

constexpr int kItems = 200;
const char* const kTypes[] = {"libao", "daoju", "cailiao", "suipian"};
const char* const kTags[] = {"libao", "exp", "cailiao", "suipian"};
const char* const kEquipTypes[] = {"wuqi", "yishan", "shoushi"};

// 200 item rows of four kinds, 100 forge recipes and 100 skills whose
// materials and fragments are among them.
void loadTables() {
    xmldata::XMLDataManager::reset();
    std::vector<Row> items, recipes, skills;
    for (int i = 0; i < kItems; ++i)
        items.push_back({{"id", std::to_string(1000 + i)},
                         {"name", "item " + std::to_string(i)},
                         {"type", kTypes[i % 4]},
                         {"tag", kTags[i % 4]},
                         {"effect", "{}"}});
    for (int i = 0; i < 100; ++i) {
        const auto material = [i](int k) { return std::to_string(1000 + (i * 7 + k * 13) % kItems); };
        recipes.push_back({{"id", std::to_string(2000 + i)},
                           {"type", kEquipTypes[i % 3]},
                           {"cailiao1", material(1)},
                           {"cailiao1_num", "2"},
                           {"cailiao2", material(2)},
                           {"cailiao2_num", "1"},
                           {"cailiao3", material(3)},
                           {"cailiao3_num", "1"},
                           {"price", "100"}});
        skills.push_back({{"id", std::to_string(1000 + i)},
                          {"suipian1", material(4)},
                          {"suipian2", material(5)},
                          {"suipian3", material(6)}});
    }
    xmldata::XMLDataManager::parseXml(Rows(std::move(items)), "item");
    xmldata::XMLDataManager::parseXml(Rows(std::move(recipes)), "equipDazao");
    xmldata::XMLDataManager::parseXml(Rows(std::move(skills)), "skill");
}

msg::VossaS2CProto itemsReply(int count) {
    msg::VossaS2CProto reply;
    std::vector<msg::ItemS2C> items;
    for (int i = 0; i < kItems; ++i) {
        msg::ItemS2C item;
        item.xid = 1000 + i;
        item.num = count + i % 3;
        items.push_back(item);
    }
    reply.items = std::move(items);
    return reply;
}

using benchsupport::frameShare;

std::size_t readLists(models::ItemModel& model) {
    std::size_t n = model.itemArrray().size() + model.baoguoShowItemArray().size();
    for (const char* type : kEquipTypes) n += model.getDazhaData(type).size();
    return n + model.getShowSkillXmlArray().size();
}

struct Setup {
    Setup() {
        loadTables();
        net::S2CHanlder::resetInstance();
        gamevo::GameVOManager::getInstance().reset();
        gamevo::GameVOManager::getInstance().setMessage(itemsReply(1));
        net::S2CHanlder::instance().initCom_SN.dispatch();
    }
    ~Setup() {
        model.destory();
        gamevo::GameVOManager::getInstance().reset();
        net::S2CHanlder::resetInstance();
        xmldata::XMLDataManager::reset();
    }
    models::ItemModel model;
};

// The reply merged, then every list read once: one rebuild.
void BM_MergeTwoHundredItemsThenReadTheLists(benchmark::State& state) {
    Setup setup;
    const msg::VossaS2CProto replies[] = {itemsReply(2), itemsReply(1)};
    int turn = 0;
    for (auto _ : state) {
        gamevo::GameVOManager::getInstance().setMessage(replies[turn ^= 1]);
        benchmark::DoNotOptimize(readLists(setup.model));
    }
    frameShare(state);
}
BENCHMARK(BM_MergeTwoHundredItemsThenReadTheLists)->Unit(benchmark::kMicrosecond);

// The lists read again with no change in between: no rebuild.
void BM_ReadTheListsAgain(benchmark::State& state) {
    Setup setup;
    readLists(setup.model);
    for (auto _ : state) benchmark::DoNotOptimize(readLists(setup.model));
    frameShare(state);
}
BENCHMARK(BM_ReadTheListsAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
