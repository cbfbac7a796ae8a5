/*
 * Binds the members of the gold-mine parts to their field numbers and text names, which is what
 * ties the plain structs of the header to the message format. Request names are camelCase, reply
 * names snake_case.
 */
#include "messages/MineMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// Numbers count from 1 within each message, so `type` is field 1 here but field 4 in a log entry.
// Change a number only together with the server.
PROTO_TABLE(ServerKuangC2S, PROTO_FIELD(1, "type", type), PROTO_FIELD(2, "kuangXid", kuangXid))

PROTO_TABLE(UserKuangC2S, PROTO_FIELD(1, "infoId", infoId))

PROTO_TABLE(XitongkuangS2C, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "name", name),
            PROTO_FIELD(3, "user_id", userId))

PROTO_TABLE(XitongkuangpersonS2C, PROTO_FIELD(1, "main_user_name", mainUserName),
            PROTO_FIELD(2, "main_user_id", mainUserId), PROTO_FIELD(3, "occupied_time", occupiedTime),
            PROTO_FIELD(4, "money_total_product", moneyTotalProduct), PROTO_FIELD(5, "uid", uid),
            PROTO_FIELD(6, "user_name", userName), PROTO_FIELD(7, "user_level", userLevel),
            PROTO_FIELD(8, "kapais", kapais), PROTO_FIELD(9, "kuang_id", kuangId))

PROTO_TABLE(JinkuangS2C, PROTO_FIELD(1, "opt_lengque_time", optLengqueTime),
            PROTO_FIELD(2, "last_leitai_rank", lastLeitaiRank))

PROTO_TABLE(JinkuanglogS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "time", time),
            PROTO_FIELD(3, "user_name", userName), PROTO_FIELD(4, "type", type),
            PROTO_FIELD(5, "money", money), PROTO_FIELD(6, "lost_money", lostMoney))

}  // namespace msg
