// The reward rows of a stage's drops, one copy for every screen that lists
// them: what a won fight gave (the victory window, the won rows of the
// sweep) and what a stage may give (the stage window).
#pragma once

#include <vector>

#include "xmldata/tables/TableRules.h"

namespace models {

class CopyData;

// What the stage's record says its latest fight dropped, in this order: the
// card when `dropCard` is 1, the cash when `dropCash` is 1, one item when
// `dropItem` is 1, then one item per id of `dropCollectItems` that names a
// collection exchange row (its `shouji_id`). A text that is not a JSON list
// adds nothing. Empty without a record or a row.
std::vector<xmldata::RewardRow> getCopyDropList(const CopyData& data);

// What the stage may drop, in this order: the row's cash, item and card
// when above 0, then one item per active collection exchange row (table
// order), whether or not the event runs.
std::vector<xmldata::RewardRow> getCopyPossibleDrops(const CopyData& data);

}  // namespace models
