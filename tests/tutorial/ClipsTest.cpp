// The guide clips' placement: the dialogue 400 below or above the target
// with the step offsets, the arrow on the corner facing the canvas' centre,
// turning the short way across the half turn.
#include <gtest/gtest.h>

#include "runtime/Geometry.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"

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

}  // namespace
