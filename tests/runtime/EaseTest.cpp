/*
 * Compares the easing curves with a table of reference values at five times and also demands exact
 * results at both ends. Two smaller tests pin the curve of a default-constructed Ease and the
 * effect of config on elasticOut. An Ease is called like a function with a time from 0 to 1.
 */
#include "runtime/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct EaseCase {
    const char* name;
    rt::Ease ease;
    // Matched by index with ts in the loop below, so another sample time means changing this size,
    // ts and the loop bound together.
    std::array<double, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values from the classic closed forms of each curve (elastic:
// amplitude 1, period 0.3, in-out 0.45).
const EaseCase kCases[] = {
    {"linear", rt::Ease::linear, {0, 0.25, 0.5, 0.75, 1}},
    {"quadIn", rt::Ease::quadIn, {0, 0.0625, 0.25, 0.5625, 1}},
    {"quadOut", rt::Ease::quadOut, {0, 0.4375, 0.75, 0.9375, 1}},
    {"quadInOut", rt::Ease::quadInOut, {0, 0.125, 0.5, 0.875, 1}},
    {"cubicIn", rt::Ease::cubicIn, {0, 0.015625, 0.125, 0.421875, 1}},
    {"cubicOut", rt::Ease::cubicOut, {0, 0.578125, 0.875, 0.984375, 1}},
    {"cubicInOut", rt::Ease::cubicInOut, {0, 0.0625, 0.5, 0.9375, 1}},
    {"quartIn", rt::Ease::quartIn, {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {"quartOut", rt::Ease::quartOut, {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {"quartInOut", rt::Ease::quartInOut, {0, 0.03125, 0.5, 0.96875, 1}},
    {"circIn", rt::Ease::circIn, {0, 0.03175416345, 0.1339745962, 0.3385621722, 1}},
    {"circOut", rt::Ease::circOut, {0, 0.6614378278, 0.8660254038, 0.9682458366, 1}},
    {"circInOut", rt::Ease::circInOut, {0, 0.06698729811, 0.5, 0.9330127019, 1}},
    {"elasticIn", rt::Ease::elasticIn, {0, -0.005524271728, -0.015625, 0.08838834765, 1}},
    {"elasticOut", rt::Ease::elasticOut, {0, 0.9116116524, 1.015625, 1.005524272, 1}},
    {"elasticInOut", rt::Ease::elasticInOut, {0, 0.01196944442, 0.5, 0.9880305556, 1}},
    {"bounceIn", rt::Ease::bounceIn, {0, 0.02734375, 0.234375, 0.52734375, 1}},
    {"bounceOut", rt::Ease::bounceOut, {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {"bounceInOut", rt::Ease::bounceInOut, {0, 0.1171875, 0.5, 0.8828125, 1}},
};

TEST(Ease, CurvesAtChosenTimes) {
    const double ts[] = {0, 0.25, 0.5, 0.75, 1};
    for (const auto& c : kCases) {
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(c.ease(ts[i]), c.at[i], 1e-9) << c.name << " at " << ts[i];
        // The ends are exact, not merely close.
        EXPECT_EQ(c.ease(0), 0.0) << c.name;
        EXPECT_EQ(c.ease(1), 1.0) << c.name;
    }
}

TEST(Ease, DefaultIsQuadraticOut) {
    // The quadratic-out value: 1 - (1 - 0.25)^2 = 1 - 0.5625 = 0.4375.
    EXPECT_DOUBLE_EQ(rt::Ease{}(0.25), 0.4375);
    EXPECT_DOUBLE_EQ(rt::Ease{}(0.5), 0.75);
}

TEST(Ease, ElasticParameters) {
    // With period 0.5 the sine is at its peak here, so the result is 1 + 2^-2.5, about 1.1768.
    EXPECT_NEAR(rt::Ease::elasticOut.config(1, 0.5)(0.25), 1.176776695, 1e-9);
    // Amplitude 2 shifts the starting phase, and the sine is at its lowest: 1 - 2 * 2^-2.5, about
    // 0.6464.
    EXPECT_NEAR(rt::Ease::elasticOut.config(2, 0.3)(0.25), 0.6464466094, 1e-9);
    // An amplitude below 1 has no phase for the wave to start on: it counts as 1.
    EXPECT_NEAR(rt::Ease::elasticOut.config(0.5, 0.3)(0.25), rt::Ease::elasticOut(0.25), 1e-12);
}

}  // namespace
