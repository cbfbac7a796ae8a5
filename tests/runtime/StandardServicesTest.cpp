#include <gtest/gtest.h>

#include "runtime/DelayedCall.h"
#include "runtime/Runtime.h"
#include "runtime/SoundManager.h"

// The frame loop runs delayed calls on its own clock, and the application's
// active state reaches the sound manager.
TEST(StandardServices, DelayedCallsAndActivityRunInTheFrameLoop) {
    rt::Runtime runtime;
    int fired = 0;
    auto call = rt::DelayedCall::create(0.1, [&] { ++fired; });
    runtime.runFrames(2);  // 2 x 33 ms at the default 30 fps
    EXPECT_EQ(fired, 0);
    runtime.runFrames(2);
    EXPECT_EQ(fired, 1);

    runtime.setActive(false);
    runtime.frame();
    EXPECT_FALSE(rt::SoundManager::getInstance().applicationActive());
    runtime.setActive(true);
    runtime.frame();
    EXPECT_TRUE(rt::SoundManager::getInstance().applicationActive());
}
