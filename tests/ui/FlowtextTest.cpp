// Floating texts: shown by global::Util::flow on the float layer, centred on
// the design width and rising from y 192 to 96 over 2 s, one at a time, ended
// by the animation runner's clearing, dropped and logged while the layers
// are down.
#include <gtest/gtest.h>

#include "core/AnimateManager.h"
#include "global/Util.h"
#include "lightmvc/Logger.h"
#include "runtime/Stage.h"
#include "ui/Flowtext.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/_LayerBase.h"
#include "ui/support/UiFixture.h"

namespace {

class FlowtextTest : public UiTest {
protected:
    // The sink of the last test writes into a vector local to that test, so it is removed before
    // the base teardown can log anything.
    void TearDown() override {
        lightmvc::Logger::setSink(nullptr);
        UiTest::TearDown();
    }

    // Finds the texts still on the float layer; one that has ended is no longer a child there. The
    // returned pointers own their texts and keep them alive after that.
    std::vector<std::shared_ptr<ui::Flowtext>> rising() const {
        std::vector<std::shared_ptr<ui::Flowtext>> out;
        for (const auto& child : ui::LayerController::instance().floatLayer()->scene()->children())
            if (auto text = std::dynamic_pointer_cast<ui::Flowtext>(child)) out.push_back(text);
        return out;
    }
};

TEST_F(FlowtextTest, RisesCentredAndLeavesAtTheEnd) {
    buildStack();
    global::Util::flow("加载超时，请检查网络连接");
    auto texts = rising();
    ASSERT_EQ(texts.size(), 1u);
    std::weak_ptr<ui::Flowtext> watch = texts[0];
    EXPECT_EQ(texts[0]->label()->text(), "加载超时，请检查网络连接");
    EXPECT_FALSE(texts[0]->mouseEnabled() || texts[0]->mouseChildren());
    // 320 is half the design width of 640.
    EXPECT_DOUBLE_EQ(texts[0]->x(), 320 - texts[0]->width() / 2);
    EXPECT_DOUBLE_EQ(texts[0]->y(), 192);
    frames(30);
    // Half of the 96 units in 30 frames is 1.6 a frame, so the tolerance of 2 allows for about one
    // frame. The 31 frames that follow go one past the full 2 s.
    EXPECT_NEAR(texts[0]->y(), 144, 2);
    EXPECT_DOUBLE_EQ(texts[0]->alpha(), 1);
    frames(31);
    EXPECT_TRUE(rising().empty());
    EXPECT_DOUBLE_EQ(texts[0]->y(), 96);
    // Drops the test's own reference; if the weak pointer then expires, neither the layer nor the
    // animation still holds the text.
    texts.clear();
    EXPECT_TRUE(watch.expired());
}

TEST_F(FlowtextTest, ANewTextEndsTheOneStillRising) {
    buildStack();
    global::Util::flow("第一");
    frames(10);
    auto first = rising().at(0);
    global::Util::flow("第{0}", 2);
    auto texts = rising();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->label()->text(), "第2");
    EXPECT_EQ(first->parent(), nullptr);
    // After 10 frames the first text stood near 176. Being ended moves it to its final place
    // rather than leaving it there.
    EXPECT_DOUBLE_EQ(first->y(), 96);
    EXPECT_DOUBLE_EQ(texts[0]->y(), 192);
}

TEST_F(FlowtextTest, ClearingTheAnimationsEndsIt) {
    buildStack();
    global::Util::flow("提示");
    frames(5);
    core::AnimateManager::clear();
    EXPECT_TRUE(rising().empty());
}

TEST_F(FlowtextTest, WithTheLayersDownTheTextIsDroppedAndLogged) {
    std::vector<std::string> log;
    lightmvc::Logger::setSink([&](const lightmvc::LogEntry& e) { log.push_back(e.text); });
    buildStack();
    ui::LayerController::instance().clear();  // as before a battle
    global::Util::flow("提示");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("提示"), std::string::npos);
    buildStack();
    global::Util::flow("提示");
    // One text, not two: the dropped one was not kept for later.
    EXPECT_EQ(rising().size(), 1u);
}

}  // namespace
