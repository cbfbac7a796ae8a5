// The group buy, the mystery shop and the prestige exchange: the request parts
// of a purchase and the reply parts of each shop's state.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `tuangou`: the id of the group-buy offer being bought.
struct TuangouC2S {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_MESSAGE(TuangouC2S);
};

// Request part `buySth`: the mystery-shop row bought.
struct BuySthC2S {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_MESSAGE(BuySthC2S);
};

// Request part `shengwang`: the prestige-exchange row bought.
struct ShengWangC2S {
    PROTO_OPTIONAL(std::int32_t, buyXid, BuyXid);
    PROTO_MESSAGE(ShengWangC2S);
};

// Reply part `tuangou`: the current group-buy offer.
struct TuangouS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(proto::UInt64, freshTime, FreshTime);
    PROTO_OPTIONAL(std::int32_t, hasBuy, HasBuy);
    PROTO_MESSAGE(TuangouS2C);
};

// Reply part `shenmishangdian`: the mystery shop; its restock time travels as a
// double, not a fixed64.
struct ShenmishangdianS2C {
    PROTO_OPTIONAL(double, refreshTime, RefreshTime);
    PROTO_OPTIONAL(std::string, goumaiItems, GoumaiItems);
    PROTO_OPTIONAL(std::string, buyItems, BuyItems);
    PROTO_MESSAGE(ShenmishangdianS2C);
};

// Reply part `limitbuy`: purchase counts of the prestige exchange.
struct LimitbuyS2C {
    PROTO_OPTIONAL(std::string, shengwangBuyItems, ShengwangBuyItems);
    PROTO_MESSAGE(LimitbuyS2C);
};

}  // namespace msg
