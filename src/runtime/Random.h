// The process's random source: uniform reals in [0, 1) and integers below a
// bound, from one generator that tests seed for a fixed sequence.
#pragma once

#include <cstdint>

namespace rt {

class Random {
public:
    Random() = delete;

    // Uniform in [0, 1), with 53 random bits.
    static double real();
    // Uniform in [0, n). Throws std::invalid_argument for n of 0.
    static std::uint64_t below(std::uint64_t n);

    // From here on the sequence that the seed fixes (tests).
    static void seed(std::uint64_t value);
    // Back to a sequence seeded from the machine's entropy, as at start.
    static void reset();
};

}  // namespace rt
