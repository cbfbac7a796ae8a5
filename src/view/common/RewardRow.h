// One reward as a reward icon shows it: the kind (a ResourceConst keyword,
// or "kapai" for a card), the table id of the thing and the count. Amounts
// carry xid 0; a card, mount, skill or equipment row may carry no count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace view {

struct RewardRow {
    std::string key;
    std::int32_t xid = 0;
    std::optional<std::int32_t> num;

    bool operator==(const RewardRow&) const = default;
};

using RewardRows = std::vector<RewardRow>;

}  // namespace view
