// The cost of one re-roll of a piece's bonus stats: stones, copper and cash.
#pragma once

#include <cstdint>

namespace models {

struct EquipXilianCostData {
    std::int32_t xilianshi = 0;
    std::int32_t money = 0;
    std::int32_t cash = 0;

    bool operator==(const EquipXilianCostData&) const = default;
};

}  // namespace models
