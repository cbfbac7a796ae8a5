// A fresh process per test for the entry class and the game root: a runtime
// on a virtual clock with the screen a test asks for, every start-up service
// back at its start, the build's channel object unless a test installs one,
// and a recording "preload" module.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "login/Plat_Base.h"
#include "runtime/Runtime.h"

namespace shell {
class Vossa;
}

// What the recording "preload" module saw while it loaded and started.
struct PreloadTrace {
    static inline std::vector<std::string> lines;
};

// A channel object with the flags and splash a test gives it.
class TestPlat : public login::Plat_Base {
public:
    const Flags* ExtrFlagObj() const override { return &flags; }
    bool supportPlatSplash() const override { return splash; }
    PicClass platSplashPicClass() const override;
    void preInit() override { ++preInits; }

    Flags flags;
    bool splash = false;
    int preInits = 0;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { start(640, 960); }
    void TearDown() override;

    // Starts over on a screen of width by height device pixels.
    void start(int width, int height);
    // Installs `plat` as the channel object of the next platform manager.
    void useChannel(std::shared_ptr<TestPlat> plat);
    // A new entry object, not yet on the stage.
    std::shared_ptr<shell::Vossa> makeVossa();
    // Frames every 1000 / 24 ms up to and including `ms` since the start.
    void runUntil(std::int64_t ms);
    // The names of the children of `vossa`, bottom to top ("game", "top", "McHeibian", a splash's name).
    std::vector<std::string> childrenOf(const shell::Vossa& vossa) const;

    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<shell::Vossa> vossa;
};
