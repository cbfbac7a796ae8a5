// The element meeting of the two cards of a round.
#pragma once

#include <array>
#include <cstdint>

namespace battle {

class WuxingHelper {
public:
    WuxingHelper() = delete;
    // [attacking card's factor, defending card's factor] from the element
    // table. Throws BattleDataError when a row is missing.
    static std::array<double, 2> compareWuxing(std::int32_t attacker, std::int32_t defender);
};

}  // namespace battle
