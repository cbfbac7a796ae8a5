// How the gift-code record's `rewards` text is read: the rows of the common
// reward window, copper and cash first, then the items, equipment, cards,
// mounts and skills the code gave.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamevo/AttrValue.h"

namespace gamevo {

struct CdkeyRewardRow {
    // "money", "cash", "item", "equip", "kapai", "pet" or "skill".
    std::string kind;
    // The item, equipment, card template, mount or skill id; 0 for copper and cash.
    std::int32_t id = 0;
    std::int32_t count = 0;
    bool operator==(const CdkeyRewardRow&) const = default;
};

// The rows of a `rewards` text: copper, cash, then the members of "item",
// "equip", "kapai", "pet" and "skill" (each an object of id texts to counts,
// or a text that holds one) in document order. Copper or cash of 0 and
// members whose id or count is not above 0 give no row; a text that is
// absent or not a JSON object gives none at all.
std::vector<CdkeyRewardRow> cdkeyRewardRows(const Text& rewards);

}  // namespace gamevo
