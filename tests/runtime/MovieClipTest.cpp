/*
 * Checks how a clip with a timeline picks its children, labels and object states for the frame it
 * shows, and how it advances while it plays. The fixture builds one five-frame clip with named
 * children, and tests move it with goto calls or by running frames of a runtime, then compare the
 * child names in display order. Frames count from 1, and the ranges given to addTimelineChild()
 * include both ends.
 */
#include "runtime/MovieClip.h"

#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

// The name is what the tests compare, so the shapes need no drawing.
std::shared_ptr<rt::Shape> named(const std::string& name) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    return s;
}

// A 5-frame button-like clip: a background on every frame, a highlight on
// frame 3 only, a grey cover on frames 4-5.
struct ButtonClip : ::testing::Test {
    std::shared_ptr<rt::MovieClip> clip = std::make_shared<rt::MovieClip>();
    std::shared_ptr<rt::Shape> bg = named("bg"), highlight = named("highlight"), cover = named("cover");
    void SetUp() override {
        clip->setTotalFrames(5);
        clip->addFrameLabel(1, "normal");
        clip->addFrameLabel(3, "selected");
        clip->addTimelineChild(bg, 1, 5);
        clip->addTimelineChild(highlight, 3, 3);
        clip->addTimelineChild(cover, 4, 5);
    }
    // Lists children from bottom to top, so comparing the result checks the stacking order along
    // with presence.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& c : clip->children()) out.push_back(c->name());
        return out;
    }
};

TEST_F(ButtonClip, FrameChangesSwapChildren) {
    EXPECT_EQ(names(), (std::vector<std::string>{"bg"}));
    clip->gotoAndStop(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "highlight"}));
    EXPECT_EQ(clip->getChildByName("bg"), bg);  // the same instance across frames
    clip->gotoAndStop(5);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "cover"}));
    clip->gotoAndStop("selected");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_THROW(clip->gotoAndStop("nope"), std::invalid_argument);
    // A frame number past the end is clamped to the last frame, whereas an unknown label throws.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(ButtonClip, LabelsOfTheFrameShown) {
    struct Case {
        int frame;
        std::string frameLabel, label;
    };
    // currentFrameLabel() looks at the shown frame alone, while currentLabel() falls back to the
    // nearest label before it: frame 2 still belongs to "normal" and frame 5 to "selected".
    for (const Case& c : {Case{1, "normal", "normal"}, Case{2, "", "normal"}, Case{3, "selected", "selected"},
                          Case{5, "", "selected"}}) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentFrameLabel(), c.frameLabel) << c.frame;
        EXPECT_EQ(clip->currentLabel(), c.label) << c.frame;
    }
}

TEST_F(ButtonClip, CodeChildrenStayAboveAndRemovedTimelineChildrenAreReleased) {
    // Added on frame 1, before the highlight exists. When frame 3 brings the highlight in, it is
    // placed below this child and not on top of it.
    auto extra = clip->addChild(named("extra"));
    clip->gotoAndStop(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"bg", "highlight", "extra"}));
    clip->removeChild(*bg);  // e.g. a widget took it over
    // The background's range covers frames 1 to 5, yet it does not come back, because removing it
    // by hand ended the timeline's hold on it.
    clip->gotoAndStop(1);
    clip->gotoAndStop(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"extra"}));
}

TEST_F(ButtonClip, PlaysOneFramePerStageFrameOnStageAndWraps) {
    rt::Runtime runtime;
    runtime.stage().addChild(clip);
    clip->gotoAndPlay(4);
    runtime.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 5);
    runtime.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->addFrameScript(3, [this] { clip->stop(); });
    // From frame 1 the clip reaches frame 3 after two steps, where the script stops it, so the
    // remaining three frames change nothing.
    runtime.runFrames(5);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());

    // A playing clip that is not on the stage stays on its first frame.
    auto offStage = std::make_shared<rt::MovieClip>();
    offStage->setTotalFrames(3);
    offStage->play();
    runtime.runFrames(2);
    EXPECT_EQ(offStage->currentFrame(), 1);
}

TEST_F(ButtonClip, TimelineStatesApplyFromTheirFrame) {
    rt::TimelineState moved;
    moved.x = 40;
    moved.alpha = 0.5;
    // The state is set for frame 2 while frame 1 is shown, so nothing moves yet. Jumping straight
    // to 4 still applies it, although frame 2 itself was skipped.
    clip->setTimelineState(*bg, 2, moved);
    EXPECT_EQ(bg->x(), 0);
    clip->gotoAndStop(4);
    EXPECT_EQ(bg->x(), 40);
    EXPECT_EQ(bg->alpha(), 0.5);
}

}  // namespace
