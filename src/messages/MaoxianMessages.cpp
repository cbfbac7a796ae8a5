/*
 * Maps two requests and three replies to their field numbers and wire names; the numbering starts
 * again at 1 in each table.
 */
#include "messages/MaoxianMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// Watch the order in MonvS2C: saodang_end is 4 and saodang_start is 5, so the end comes before the
// start. MonvpersionS2C numbers uid to kapais 1 to 5, as the arena's LeitaipersionS2C does, then
// puts monv_guanka at 6.
PROTO_TABLE(MaoxianC2S, PROTO_FIELD(1, "xid", xid))

PROTO_TABLE(MonvtaC2S, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "targetId", targetId))

PROTO_TABLE(MaoxianS2C, PROTO_FIELD(1, "tag", tag), PROTO_FIELD(2, "flag", flag),
            PROTO_FIELD(3, "current_guanka", currentGuanka),
            PROTO_FIELD(4, "current_account", currentAccount), PROTO_FIELD(5, "jiangli_type", jiangliType),
            PROTO_FIELD(6, "box_type", boxType), PROTO_FIELD(7, "item_xid", itemXid))

PROTO_TABLE(MonvS2C, PROTO_FIELD(1, "cur_guanka_xid", curGuankaXid),
            PROTO_FIELD(2, "reset_count", resetCount), PROTO_FIELD(3, "has_saodang", hasSaodang),
            PROTO_FIELD(4, "saodang_end", saodangEnd), PROTO_FIELD(5, "saodang_start", saodangStart),
            PROTO_FIELD(6, "saodang_target", saodangTarget),
            PROTO_FIELD(7, "has_linqu_reward", hasLinquReward), PROTO_FIELD(8, "guanka_state", guankaState),
            PROTO_FIELD(9, "max_guanka", maxGuanka), PROTO_FIELD(10, "use_rank", useRank))

PROTO_TABLE(MonvpersionS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "user_rank", userRank),
            PROTO_FIELD(5, "kapais", kapais), PROTO_FIELD(6, "monv_guanka", monvGuanka))

}  // namespace msg
