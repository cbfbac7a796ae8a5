/*
 * Maps the maid, money tree and fortune structs to their field numbers and wire names.
 */
#include "messages/MaidMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// This request uses a snake_case wire name, cost_cash, like the replies. The two maid types differ
// in case too: NvPuC2S against NvpuS2C.
PROTO_TABLE(NvPuC2S, PROTO_FIELD(1, "cost_cash", costCash))

PROTO_TABLE(NvpuS2C, PROTO_FIELD(1, "level", level), PROTO_FIELD(2, "chanmian_count", chanmianCount),
            PROTO_FIELD(3, "songhua_count", songhuaCount), PROTO_FIELD(4, "refresh_time", refreshTime),
            PROTO_FIELD(5, "songhua_cost_cash", songhuaCostCash))

PROTO_TABLE(UsertreeS2C, PROTO_FIELD(1, "tree_time", treeTime),
            PROTO_FIELD(2, "usable_tree_count", usableTreeCount),
            PROTO_FIELD(3, "vip_tree_time", vipTreeTime))

PROTO_TABLE(YunshiS2C, PROTO_FIELD(1, "yids", yids))

}  // namespace msg
