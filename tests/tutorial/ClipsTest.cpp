// The guide clips' placement: the dialogue 400 below or above the target
// with the step offsets, the arrow on the corner facing the canvas' centre,
// turning the short way across the half turn; the dialogue's drawn panel
// clear of the target and the arrow where the offsets lift it.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/ClipLibrary.h"
#include "runtime/Geometry.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "ui/support/UiFixture.h"

namespace {

using tutorial::GuideMc;
using tutorial::JiantouMc;

TEST(GuideClipsTest, DialogueStandsBelowOrAboveTheTargetWithTheStepOffsets) {
    struct Case {
        rt::Rectangle r;
        int step;
        double y;
    } const cases[] = {
        {{10, 100, 50, 40}, 0, 500},      // 100 + 200 < 480: below
        {{10, 279, 50, 40}, 0, 679},      // the last top that stays below
        {{10, 280, 50, 40}, 0, 300},      // not below 480: above at -120, so the middle
        {{10, 700, 50, 40}, 0, 300},      // above
        {{10, 100, 50, 40}, 1014, 1000},  // + 500
        {{10, 700, 50, 40}, 1007, 65},    // 300 - 235
        {{10, 100, 50, 40}, 15202, 500},  // fixed height
        {{10, 300, 50, 40}, 1007, 320},   // -100 - 235 is 0 or less: the target's middle
        {{10, 500, 50, 40}, 5004, 520},   // 100 - 200 < 0: the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.y);
        SCOPED_TRACE(c.step);
        EXPECT_DOUBLE_EQ(GuideMc::placeY(c.r, c.step), c.y);
    }
}

TEST(GuideClipsTest, ArrowTakesTheCornerFacingTheCentreAndTurnsTheShortWay) {
    struct Case {
        rt::Rectangle r;
        double current;
        int step;
        JiantouMc::Aim aim;
    } const cases[] = {
        {{100, 100, 40, 20}, 0, 0, {140, 120, 0, 0}},         // upper left: right and bottom edges
        {{100, 800, 40, 20}, 0, 0, {140, 800, 0, -90}},       // lower left: right and top edges
        {{400, 100, 40, 20}, 0, 0, {400, 120, 0, 90}},        // upper right: left and bottom edges
        {{400, 800, 40, 20}, 0, 0, {400, 800, 0, -180}},      // lower right from 0: -180
        {{300, 470, 40, 20}, 0, 0, {300, 470, 0, -180}},      // a centre at 320, 480 counts right and lower
        {{400, 800, 40, 20}, 90, 0, {400, 800, 90, 180}},     // 90 to 180 through 135
        {{400, 800, 40, 20}, -90, 0, {400, 800, -90, -180}},  // -90 to 180 ends at -180
        {{400, 100, 40, 20}, 180, 0, {400, 120, 180, 90}},    // from a half turn to a positive one
        {{100, 100, 40, 20}, -180, 0, {140, 120, -180, 0}},   // from a half turn to 0: from -180
        {{100, 100, 40, 20}, 0, 1007, {140, 250, 0, 0}},      // the label step: 130 lower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.x + c.r.y);
        SCOPED_TRACE(c.current);
        const JiantouMc::Aim aim = JiantouMc::aimAt(c.r, c.current, c.step);
        EXPECT_DOUBLE_EQ(aim.x, c.aim.x);
        EXPECT_DOUBLE_EQ(aim.y, c.aim.y);
        EXPECT_DOUBLE_EQ(aim.fromRotation, c.aim.fromRotation);
        EXPECT_DOUBLE_EQ(aim.rotation, c.aim.rotation);
    }
}

bool overlap(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

using GuideArtTest = UiTest;

// The offsets lift the dialogue's clip to just above its target (6004, 6006,
// 20003, the chest's step): the panel drawn at the clip's foot must then lie
// below the target and below the arrow aimed at it, and on the canvas.
TEST_F(GuideArtTest, TheDrawnPanelKeepsClearOfTheTargetAndTheArrow) {
    struct Case {
        rt::Rectangle r;
        int step;
    } const cases[] = {
        {{230, 592, 180, 48}, 6004},     // lower half: the arrow above the target
        {{290, 280, 150, 40}, 6006},     // upper half: the arrow below it
        {{220, 706, 200, 64}, 20003},    // low on the canvas
        {{220, 600, 200, 60}, 5000001},  // the chest's OK
        {{230, 100, 180, 48}, 0},        // the plain rule below
        {{230, 700, 180, 48}, 0},        // and above
    };
    auto space = std::make_shared<rt::Sprite>();
    auto dialogue = std::make_shared<tutorial::GuideMc>();
    auto arrow = std::make_shared<JiantouMc>();
    space->addChild(dialogue);
    space->addChild(arrow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        dialogue->setY(GuideMc::placeY(c.r, c.step));
        const JiantouMc::Aim aim = JiantouMc::aimAt(c.r, 0);
        arrow->setX(aim.x);
        arrow->setY(aim.y);
        arrow->setRotation(aim.rotation);
        const rt::Rectangle panel = dialogue->getBounds(space.get());
        EXPECT_FALSE(overlap(panel, c.r));
        EXPECT_FALSE(overlap(panel, arrow->getBounds(space.get())));
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.bottom(), 960);
    }
    // The fixed heights the guides set keep the panel on the canvas.
    for (const double y : {0.0, 300.0, 500.0, 650.0}) {
        dialogue->setY(y);
        EXPECT_LE(dialogue->getBounds(space.get()).bottom(), 960) << y;
    }
}

// The gold mines' guide aims at the areas window's close while the rules
// window shows over it, and moves on when the rules window closes: the rules'
// close must stand exactly there, so the arrow points at a button in sight.
TEST_F(GuideArtTest, TheMinesRulesCloseStandsOnTheAreasClose) {
    const auto areas = rt::ClipLibrary::create("WindowJinkuangRukou");
    const auto rules = rt::ClipLibrary::create("WindowJinkuangguize");
    const auto under = areas->getChildByName("btn_close");
    const auto over = rules->getChildByName("btn_close");
    ASSERT_TRUE(under && over);
    const rt::Rectangle a = under->getBounds(areas.get());
    const rt::Rectangle b = over->getBounds(rules.get());
    EXPECT_DOUBLE_EQ(a.x, b.x);
    EXPECT_DOUBLE_EQ(a.y, b.y);
    EXPECT_DOUBLE_EQ(a.width, b.width);
    EXPECT_DOUBLE_EQ(a.height, b.height);
}

}  // namespace
