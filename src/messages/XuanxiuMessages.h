// Card draw: the one request part of a draw choice and the draw state of both protocol
// versions, which share wire names on different field numbers.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `xuanxiu`: a pick from the six-card batch or a single cash draw. Field 1 is the
// one snake_case wire name among these request parts: `choosen_id`, class field `choosenId`.
struct XuanXiuC2S {
    PROTO_OPTIONAL(std::int32_t, choosenId, ChoosenId);
    PROTO_OPTIONAL(std::int32_t, useCash, UseCash);
    PROTO_MESSAGE(XuanXiuC2S);
};

// Reply part `xuanxiu`: the draw state of the first version; the times are server ms.
struct XuanxiuS2C {
    PROTO_OPTIONAL(proto::UInt64, haixuanFreshTime, HaixuanFreshTime);
    PROTO_OPTIONAL(proto::UInt64, jingxuanFreshTime, JingxuanFreshTime);
    PROTO_OPTIONAL(std::string, haixuanCards, HaixuanCards);
    PROTO_OPTIONAL(std::string, jingxuanCards, JingxuanCards);
    PROTO_OPTIONAL(std::int32_t, haixuanChosenid, HaixuanChosenid);
    PROTO_OPTIONAL(std::int32_t, jingxuanChosenid, JingxuanChosenid);
    PROTO_OPTIONAL(std::int32_t, haixuanLianxuanCost, HaixuanLianxuanCost);
    PROTO_OPTIONAL(std::string, haixuanShilian, HaixuanShilian);
    PROTO_OPTIONAL(std::string, jingxuanShilian, JingxuanShilian);
    PROTO_OPTIONAL(std::int32_t, jingxuanShilianCount, JingxuanShilianCount);
    PROTO_MESSAGE(XuanxiuS2C);
};

// Reply part `newxuanxiu`: the draw state of the second version, the one the screens read.
// Its numbers differ from the first version's for the same wire names.
struct NewxuanxiuS2C {
    PROTO_OPTIONAL(proto::UInt64, haixuanFreshTime, HaixuanFreshTime);
    PROTO_OPTIONAL(proto::UInt64, jingxuanFreshTime, JingxuanFreshTime);
    PROTO_OPTIONAL(std::string, haixuanCards, HaixuanCards);
    PROTO_OPTIONAL(std::int32_t, haixuanChosenid, HaixuanChosenid);
    PROTO_OPTIONAL(std::int32_t, haixuanLianxuanCost, HaixuanLianxuanCost);
    PROTO_OPTIONAL(std::string, haixuanShilian, HaixuanShilian);
    PROTO_OPTIONAL(std::string, jingxuanShilian, JingxuanShilian);
    PROTO_OPTIONAL(std::int32_t, jingxuanShilianCount, JingxuanShilianCount);
    PROTO_OPTIONAL(std::int32_t, jingxuanShilianCost, JingxuanShilianCost);
    PROTO_OPTIONAL(std::int32_t, jingxuanCost, JingxuanCost);
    PROTO_OPTIONAL(std::int32_t, jingxuanXid, JingxuanXid);
    PROTO_OPTIONAL(std::int32_t, jingxuanCount, JingxuanCount);
    PROTO_MESSAGE(NewxuanxiuS2C);
};

}  // namespace msg
