/*
 * Checks the static stage holder against a live runtime, for activation signals and frame rate,
 * and checks how one display object takes another's place under its parent. The stage reference
 * outlives a test, so TearDown clears it while the fixture's runtime still exists.
 */
#include "global/GlobalRef.h"

#include <gtest/gtest.h>

#include "global/Util.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"

namespace {

using global::GlobalRef;

class GlobalRefTest : public ::testing::Test {
protected:
    void TearDown() override { GlobalRef::reset(); }
    rt::Runtime runtime;
};

TEST_F(GlobalRefTest, SettingTheStageAgainAddsNoSecondHook) {
    std::vector<std::string> seen;
    // The logged text shows the flag as a listener finds it: activateState must already be false
    // when the deactivation signal fires, and already true when the activation signal does.
    GlobalRef::APP_Deactivate_SN.add(
        [&] { seen.push_back(GlobalRef::activateState ? "off, active" : "off"); });
    GlobalRef::App_Activate_SN.add([&] { seen.push_back(GlobalRef::activateState ? "on" : "on, inactive"); });
    // With one hook per set, the single switch-off below would log "off" more than once.
    for (int i = 0; i < 3; ++i) {
        GlobalRef::activateState = false;
        GlobalRef::setStage(runtime.stage());
        EXPECT_TRUE(GlobalRef::activateState);  // each set marks the application active
    }
    EXPECT_EQ(GlobalRef::stage(), &runtime.stage());
    runtime.setActive(false);
    runtime.frame();
    EXPECT_FALSE(GlobalRef::activateState);
    runtime.setActive(true);
    runtime.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "on"}));
}

TEST_F(GlobalRefTest, FrameRateAppliesWhenAStageIsSet) {
    // A rate set without a stage is remembered and applied by setStage(); with a stage in place, a
    // new rate reaches it directly.
    GlobalRef::setFrameRate(24);
    EXPECT_EQ(runtime.stage().frameRate(), 30);  // no stage yet
    GlobalRef::setStage(runtime.stage());
    EXPECT_EQ(runtime.stage().frameRate(), 24);
    GlobalRef::setFrameRate(30);
    EXPECT_EQ(runtime.stage().frameRate(), 30);
}

TEST_F(GlobalRefTest, ReplaceTakesTheOldObjectsDepth) {
    auto parent = std::make_shared<rt::Sprite>();
    auto a = parent->addChild(std::make_shared<rt::Sprite>());
    auto old = parent->addChild(std::make_shared<rt::Sprite>());
    auto c = parent->addChild(std::make_shared<rt::Sprite>());
    old->setX(50);
    auto fresh = std::make_shared<rt::Sprite>();
    global::Util::replace(*old, fresh);
    EXPECT_EQ(parent->getChildAt(1), fresh);
    EXPECT_EQ(parent->numChildren(), 3);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(fresh->x(), 0);        // the position is not copied
    global::Util::replace(*old, a);  // the old one has no parent: nothing
    // Replacing an object by itself must leave it at index 1 and not drop it.
    global::Util::replace(*fresh, fresh);
    EXPECT_EQ(parent->getChildAt(0), a);
    EXPECT_EQ(parent->getChildAt(1), fresh);
}

}  // namespace
