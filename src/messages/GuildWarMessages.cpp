/*
 * Maps the guild war's reply structs to their field numbers and wire names, one table per struct.
 * It holds no request table, as the four structs are all reply list elements.
 */
#include "messages/GuildWarMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The seven guild fields also appear in BanghuizhanjifenS2C, moved up by two because rank and
// jifen come first: bid is 1 here and 1 + 2 = 3 there, huizhang_uid 7 and 9.
PROTO_TABLE(BaomingbanghuiS2C, PROTO_FIELD(1, "bid", bid), PROTO_FIELD(2, "person_num", personNum),
            PROTO_FIELD(3, "banghui_name", banghuiName), PROTO_FIELD(4, "banghui_level", banghuiLevel),
            PROTO_FIELD(5, "banghui_icon", banghuiIcon), PROTO_FIELD(6, "huizhang_name", huizhangName),
            PROTO_FIELD(7, "huizhang_uid", huizhangUid))

PROTO_TABLE(BanghuizhanjifenS2C, PROTO_FIELD(1, "rank", rank), PROTO_FIELD(2, "jifen", jifen),
            PROTO_FIELD(3, "bid", bid), PROTO_FIELD(4, "person_num", personNum),
            PROTO_FIELD(5, "banghui_name", banghuiName), PROTO_FIELD(6, "banghui_level", banghuiLevel),
            PROTO_FIELD(7, "banghui_icon", banghuiIcon), PROTO_FIELD(8, "huizhang_name", huizhangName),
            PROTO_FIELD(9, "huizhang_uid", huizhangUid))

PROTO_TABLE(BanghuizhandetailS2C, PROTO_FIELD(1, "tid", tid), PROTO_FIELD(2, "banghui_name", banghuiName),
            PROTO_FIELD(3, "order", order), PROTO_FIELD(4, "result", result))

PROTO_TABLE(GerenzhanjiS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "uname", uname),
            PROTO_FIELD(3, "kill_num", killNum), PROTO_FIELD(4, "total_demage", totalDemage),
            PROTO_FIELD(5, "lingjiang_status", lingjiangStatus))

}  // namespace msg
