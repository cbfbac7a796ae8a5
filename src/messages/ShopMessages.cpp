/*
 * Gives the shop purchase requests and shop state replies their field numbers and names.
 */
#include "messages/ShopMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The three purchase parts each hold one int32 under number 1, so the envelope's part numbers, 18,
// 37 and 41, tell them apart.
PROTO_TABLE(TuangouC2S, PROTO_FIELD(1, "id", id))

PROTO_TABLE(BuySthC2S, PROTO_FIELD(1, "xid", xid))

PROTO_TABLE(ShengWangC2S, PROTO_FIELD(1, "buyXid", buyXid))

PROTO_TABLE(TuangouS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "xid", xid),
            PROTO_FIELD(3, "fresh_time", freshTime), PROTO_FIELD(4, "has_buy", hasBuy))

PROTO_TABLE(ShenmishangdianS2C, PROTO_FIELD(1, "refresh_time", refreshTime),
            PROTO_FIELD(2, "goumai_items", goumaiItems), PROTO_FIELD(3, "buy_items", buyItems))

PROTO_TABLE(LimitbuyS2C, PROTO_FIELD(1, "shengwang_buy_items", shengwangBuyItems))

}  // namespace msg
