// Peak memory of the client's main job, the executable against the server
// stand-in: with the dev data, and with the largest game reply that the game
// line's cap lets through (the init reply grown with cards to the cap). Each
// run starts the client as a child process and takes its peak resident set
// from the kernel's accounting when it ends; reported as peak_rss_MiB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "net/Communication.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The client's peak resident set in KiB, or -1 when it did not run to exit 0.
long runClient(const std::string& server, const fs::path& dataDir) {
    const std::string dataArg = dataDir.string();
    std::vector<const char*> argv = {CLIENT_EXECUTABLE, "--server",      server.c_str(),
                                     "--data-dir",      dataArg.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, CLIENT_EXECUTABLE, &actions, nullptr,
                                    const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

void mainJob(benchmark::State& state, std::uint64_t replyBytes) {
    for (auto _ : state) {
        devserver::DevServer server;
        const devserver::GameServer game;
        server.setGameHandler(game.handler());
        if (replyBytes) server.scriptFault(devserver::Route::Game, devserver::Fault::big(replyBytes));
        if (!server.start()) {
            state.SkipWithError("the server stand-in did not start");
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "main-job-XXXXXX").string();
        const fs::path dataDir = ::mkdtemp(pattern.data());
        const long peakKiB = runClient(server.baseUrl() + "/", dataDir);
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
        if (peakKiB < 0) {
            state.SkipWithError("the main job failed");
            return;
        }
        state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    }
}

BENCHMARK_CAPTURE(mainJob, DevData, std::uint64_t{0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(mainJob, LargestReplyUnderTheCap, std::uint64_t{net::Communication::maxReplyBytes})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
