// What the login screen waits for after the union login: the server-list
// archive of 500 zones read from the device, every entry parsed into the
// tables, and the shown list built, all inside one completion event (the
// frame is 33 ms at 30 frames a second).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "global/UrlConfig.h"
#include "login/ServerListManager.h"
#include "net/KWCacheLoadConst.h"
#include "runtime/AppFolders.h"
#include "runtime/Runtime.h"
#include "runtime/StorageFile.h"
#include "runtime/support/ZipMaker.h"
#include "xmldata/XMLDataManager.h"

namespace {

// Sets the length of the list and, less 10, the highest server id configured below.
constexpr int kZones = 500;

// Every fiftieth zone has its Android flag at 0, which makes ten of the 500: 50, 100 and so on up
// to 500. The iOS flag is 1 throughout.
std::string serverList() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (int id = 1; id <= kZones; ++id)
        xml += "  <node id=\"" + std::to_string(id) + "\" name=\"" + std::to_string(id) +
               "区 桃园\" serverUrl=\"http://zone" + std::to_string(id) +
               ".example.com:8080/zone/AccountServer\" show_flag_ios=\"1\" show_flag_android=\"" +
               (id % 50 == 0 ? "0" : "1") + "\"/>\n";
    return xml + "</root>\n";
}

std::string loadingTips() {
    std::string xml = "<root>\n";
    for (int id = 1; id <= 40; ++id)
        xml += "  <node id=\"" + std::to_string(id) + "\" tips=\"小提示：每日登录可领取体力与元宝。\"/>\n";
    return xml + "</root>\n";
}

void BM_LoadServerListOf500Zones(benchmark::State& state) {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string that outlives
    // the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-serverlist-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    // Folders and storage are reset and pointed at the temporary directory before the runtime is
    // created and the archive saved, so the run does not depend on earlier settings.
    rt::AppFolders::reset();
    rt::StorageFile::reset();
    rt::AppFolders::instance().configure(dir / "data", dir / "assets");
    auto runtime = std::make_unique<rt::Runtime>();

    const std::string url = "http://cdn.example.com/serverlist.zip?v=1";
    const auto archive =
        rt::test::makeZip({{"serverlist.xml", serverList()}, {"loadingtip.xml", loadingTips()}});
    // The archive is stored under the same address and version "1" that UrlConfig receives next;
    // the two must agree for the load to find it on the device.
    net::KWCacheLoadConst::saveFile(url, "1", archive);
    global::UrlConfig::serverListZip = url;
    global::UrlConfig::serverListVersion = "1";
    // With 500 zones this is "490", so the ids 491 to 500 lie above it.
    global::UrlConfig::maxServerId = std::to_string(kZones - 10);

    std::size_t shown = 0;
    for (auto _ : state) {
        bool loaded = false;
        // The callback must have run by the time this call returns: `loaded` is tested right after
        // it, and a load that finished later would be reported as an error.
        login::ServerListManager::getInstance().loadServerList([&] { loaded = true; });
        shown = login::ServerListManager::getInstance().serverDataList().size();
        if (!loaded) state.SkipWithError("the archive did not load from the device");
        // Dropping the list and the tables is not timed, and it makes the next iteration parse
        // everything anew. The shown count is taken beforehand, since the reset discards the
        // manager.
        state.PauseTiming();
        login::ServerListManager::reset();
        xmldata::XMLDataManager::reset();
        runtime->frame();  // drops the released loader
        state.ResumeTiming();
    }
    state.counters["zones shown"] = static_cast<double>(shown);
    state.counters["archive bytes"] = static_cast<double>(archive.size());

    // The managers are reset before the runtime goes, and the directory is removed last. The error
    // code keeps a failed removal from throwing.
    login::ServerListManager::reset();
    xmldata::XMLDataManager::reset();
    net::KWCacheLoadConst::reset();
    global::UrlConfig::reset();
    runtime.reset();
    rt::AppFolders::reset();
    rt::StorageFile::reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LoadServerListOf500Zones)->Unit(benchmark::kMillisecond);

}  // namespace
