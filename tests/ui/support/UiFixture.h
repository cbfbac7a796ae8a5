// A clean UI framework per test: a runtime on a virtual clock, an empty
// context, no layers, registry or scenes, the window sounds known to the
// sound table, and small fixture clips defined from texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The display layers on the stage, the scene layer handed to the scene
    // manager: what the game root sets up.
    void buildStack();
    // Frames of 1000 / 30 ms on the virtual clock.
    void frames(int n) { runtime->runFrames(n); }

    // The window sounds played since the start: "open", "close"...
    std::vector<std::string> sounds() const;

    std::unique_ptr<rt::Runtime> runtime;
};

// A fixture clip of `count` named text children "fnt_<i>" over a backdrop.
std::string fixtureClip(int count);
