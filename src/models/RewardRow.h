// One reward as a reward icon shows it: the table rules' reward row {key,
// xid, num}. The kind is a ResourceConst keyword (or "kapai" for a card);
// amounts carry xid 0; a card, mount, skill or equipment row without a count
// carries num 0 and shows its name alone.
#pragma once

#include <vector>

#include "xmldata/tables/TableRules.h"

namespace models {

using RewardRow = xmldata::RewardRow;
using RewardRows = std::vector<RewardRow>;

}  // namespace models
