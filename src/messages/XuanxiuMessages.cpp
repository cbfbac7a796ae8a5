/*
 * Lays out the wire fields of the draw request and of the two draw-state replies. The replies
 * share fields 1 to 3 and part from 4 on: 4 is jingxuan_cards in the first version and
 * haixuan_chosenid in the second. Bytes of one version must therefore not be decoded with the
 * other's table.
 */
#include "messages/XuanxiuMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// Request and reply numbers are independent: field 1 is a 32-bit id here and a 64-bit time in both
// replies. The quoted names belong to the protocol and keep their spelling even if a member is
// renamed.
PROTO_TABLE(XuanXiuC2S, PROTO_FIELD(1, "choosen_id", choosenId), PROTO_FIELD(2, "useCash", useCash))

PROTO_TABLE(XuanxiuS2C, PROTO_FIELD(1, "haixuan_fresh_time", haixuanFreshTime),
            PROTO_FIELD(2, "jingxuan_fresh_time", jingxuanFreshTime),
            PROTO_FIELD(3, "haixuan_cards", haixuanCards), PROTO_FIELD(4, "jingxuan_cards", jingxuanCards),
            PROTO_FIELD(5, "haixuan_chosenid", haixuanChosenid),
            PROTO_FIELD(6, "jingxuan_chosenid", jingxuanChosenid),
            PROTO_FIELD(7, "haixuan_lianxuan_cost", haixuanLianxuanCost),
            PROTO_FIELD(8, "haixuan_shilian", haixuanShilian),
            PROTO_FIELD(9, "jingxuan_shilian", jingxuanShilian),
            PROTO_FIELD(10, "jingxuan_shilian_count", jingxuanShilianCount))

PROTO_TABLE(NewxuanxiuS2C, PROTO_FIELD(1, "haixuan_fresh_time", haixuanFreshTime),
            PROTO_FIELD(2, "jingxuan_fresh_time", jingxuanFreshTime),
            PROTO_FIELD(3, "haixuan_cards", haixuanCards),
            PROTO_FIELD(4, "haixuan_chosenid", haixuanChosenid),
            PROTO_FIELD(5, "haixuan_lianxuan_cost", haixuanLianxuanCost),
            PROTO_FIELD(6, "haixuan_shilian", haixuanShilian),
            PROTO_FIELD(7, "jingxuan_shilian", jingxuanShilian),
            PROTO_FIELD(8, "jingxuan_shilian_count", jingxuanShilianCount),
            PROTO_FIELD(9, "jingxuan_shilian_cost", jingxuanShilianCost),
            PROTO_FIELD(10, "jingxuan_cost", jingxuanCost), PROTO_FIELD(11, "jingxuan_xid", jingxuanXid),
            PROTO_FIELD(12, "jingxuan_count", jingxuanCount))

}  // namespace msg
