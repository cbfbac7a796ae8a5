// What a battle costs the frame loop: replaying the devserver's 30-round
// record (ten cards a side) from a filled store, set-up and every go() to the
// end, against the 33 ms of one frame at 30 fps ("frame_pct" is the share of
// that frame, in percent), with the heap allocations of one replay ("allocs").
// The record is the reply stored in the replay fuzzer's corpus.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <vector>

#include "battle/BattleActionControl.h"
#include "battle/BattleManager.h"
#include "gamevo/GameVOManager.h"
#include "messages/VossaS2CProto.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

// The replaced operators pair malloc with free, which GCC cannot see through
// once they are inlined into each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

// Counting allocator for the whole program: the benchmark reads the count
// around one replay.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void loadTables() {
    const fs::path dir = fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
    for (const fs::path& folder : {dir, dir / "huodong"})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".xml")
                xmldata::XMLDataManager::parseXml(xmldata::XmlTableSource(readFile(entry.path())),
                                                  entry.path().stem().string());
}

void fillStore() {
    const std::string bytes =
        readFile(fs::path(CLIENT_SOURCE_DIR) / "fuzz" / "corpus" / "battle_replay" / "long_30.bin");
    const auto reply = proto::decode<msg::VossaS2CProto>(proto::asBytes(bytes));
    gamevo::GameVOManager::getInstance().reset();
    gamevo::GameVOManager::getInstance().setMessage(reply);
}

// One replay: set-up, then go() until the end state fires finishSN.
std::size_t replayOnce() {
    auto control = battle::BattleActionControl::create();
    control->init();
    bool finished = false;
    control->finishSN.add([&] { finished = true; });
    std::size_t records = 0;
    while (!finished) records += control->go().size();
    control->destory();
    return records;
}

void BM_Replay30Rounds(benchmark::State& state) {
    loadTables();
    fillStore();
    battle::BattleManager::instance().battleType = battle::BattleManager::BT_Leitai;
    if (replayOnce() == 0) state.SkipWithError("the record replayed to nothing");
    const std::size_t before = allocations.load();
    const std::size_t records = replayOnce();
    const std::size_t perReplay = allocations.load() - before;
    for (auto _ : state) benchmark::DoNotOptimize(replayOnce());
    state.counters["allocs"] = static_cast<double>(perReplay);
    state.counters["records"] = static_cast<double>(records);
    state.counters["frame_pct"] = benchmark::Counter(
        1.0 / 3000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Replay30Rounds)->Unit(benchmark::kMicrosecond);

}  // namespace
