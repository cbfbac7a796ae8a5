// A clean start per test: a runtime on a virtual clock, the build's channel
// object (or one a test installs), the art library's own files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "global/GlobalRef.h"
#include "login/PlatformManager.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Runtime.h"
#include "runtime/TweenEngine.h"

class SplashFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::TweenEngine::reset();
        rt::ClipLibrary::reset();
        global::GlobalRef::reset();
        login::PlatformManager::reset();
        runtime = std::make_unique<rt::Runtime>();
    }
    void TearDown() override {
        runtime.reset();
        login::PlatformManager::reset();
        global::GlobalRef::reset();
        rt::ClipLibrary::reset();
        rt::TweenEngine::reset();
    }

    // Frames every 1000 / 30 ms up to and including `ms` since the start.
    void runUntil(std::int64_t ms) {
        while (runtime->now() + 33 < ms) {
            runtime->advance(33);
            runtime->frame();
        }
        runtime->advance(static_cast<double>(ms - runtime->now()));
        runtime->frame();
    }

    std::unique_ptr<rt::Runtime> runtime;
};
