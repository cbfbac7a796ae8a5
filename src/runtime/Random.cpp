#include "runtime/Random.h"

#include <limits>
#include <random>
#include <stdexcept>

namespace rt {

namespace {

std::mt19937_64 seededFromEntropy() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    return std::mt19937_64(seq);
}

std::mt19937_64& engine() {
    static std::mt19937_64 e = seededFromEntropy();
    return e;
}

}  // namespace

double Random::real() {
    // The top 53 bits as a fraction: every value a multiple of 2^-53, below 1.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

std::uint64_t Random::below(std::uint64_t n) {
    if (n == 0) throw std::invalid_argument("Random::below(0)");
    // Draws above the last whole multiple of n are redrawn, so every value
    // below n is equally likely; the sequence depends on the seed only.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t draw = engine()();
    while (draw >= limit) draw = engine()();
    return draw % n;
}

void Random::seed(std::uint64_t value) {
    engine().seed(value);
}

void Random::reset() {
    engine() = seededFromEntropy();
}

}  // namespace rt
