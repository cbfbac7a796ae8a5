// The four stats of a card that the stat formula makes and the card faces
// show: attack, defence, HP (blood) and speed, 32-bit each, 0 when made.
#pragma once

#include <cstdint>
#include <memory>

namespace models {

struct CardProperty {
    std::int32_t attack = 0;
    std::int32_t defense = 0;
    std::int32_t blood = 0;
    std::int32_t speed = 0;

    // A new record with the same four stats.
    std::shared_ptr<CardProperty> clone() const;
    bool operator==(const CardProperty&) const = default;
};

}  // namespace models
