/*
 * Checks that the shared random generator repeats its sequence for a given seed and keeps its
 * values within bounds. The generator is static state, so it is reset after each test.
 */
#include "runtime/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace {

using rt::Random;

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::reset(); }
};

TEST_F(RandomTest, ASeedFixesTheSequence) {
    // Alternates the two kinds of draw, so the comparison also covers how they share one sequence.
    const auto draws = [] {
        std::vector<double> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(Random::real());
            out.push_back(static_cast<double>(Random::below(1000)));
        }
        return out;
    };
    Random::seed(42);
    const std::vector<double> first = draws();
    Random::seed(42);
    EXPECT_EQ(draws(), first);
    Random::seed(43);
    EXPECT_NE(draws(), first);
}

TEST_F(RandomTest, ValuesStayInTheirRanges) {
    // A fixed seed makes the 2000 rounds repeatable, so the check that all five values appear
    // cannot fail by chance.
    Random::seed(7);
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const double r = Random::real();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        const std::uint64_t n = Random::below(5);
        EXPECT_LT(n, 5u);
        seen.insert(n);
        EXPECT_EQ(Random::below(1), 0u);
    }
    EXPECT_EQ(seen.size(), 5u);  // every value below the bound comes up
    EXPECT_LT(Random::below(UINT64_MAX), UINT64_MAX);
    // No value lies below 0, so this bound is refused with an exception.
    EXPECT_THROW(Random::below(0), std::invalid_argument);
}

}  // namespace
