// The four stats of a card as the stat formula makes them: attack, defence,
// HP and speed, 32-bit each, 0 when made.
#pragma once

#include <cstdint>

namespace models {

struct CardProperty {
    std::int32_t attack = 0;
    std::int32_t defense = 0;
    std::int32_t blood = 0;
    std::int32_t speed = 0;

    CardProperty clone() const { return *this; }
    bool operator==(const CardProperty&) const = default;
};

}  // namespace models
