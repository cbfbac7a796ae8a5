// A clean line to the game server per test: a virtual-clock runtime, a fresh
// context with captured log entries, fresh dispatcher, store, counter and
// session, a recording display, and fake HTTP exchanges.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/Logger.h"
#include "net/INetDisplay.h"
#include "net/support/FakeExchange.h"
#include "runtime/Runtime.h"

namespace nettest {

// Records what the transport and dispatcher asked of the screens.
struct RecordingDisplay : net::INetDisplay {
    void showWait() override { waiting = true; }
    void hideWait() override { waiting = false; }
    void onNetWrong(std::int32_t code) override { netWrong.push_back(code); }
    void reLoadGame() override { ++reloads; }

    bool waiting = false;
    std::vector<std::int32_t> netWrong;
    int reloads = 0;
};

class NetTest : public ::testing::Test {
protected:
    static constexpr const char* kServerUrl = "http://game.invalid/zone/GameServer";

    void SetUp() override;
    void TearDown() override;

    // Log texts at one level (lightmvc::LogLevel).
    std::vector<std::string> logAt(std::uint32_t level) const;
    // Moves the virtual clock on by `ms` in one frame.
    void frameAfter(double ms);

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<FakeExchanges> http;
    RecordingDisplay display;
    std::vector<lightmvc::LogEntry> log;
};

}  // namespace nettest
