// The maid, the money tree and the stage fortunes: the request part of the maid's
// operations and the reply parts of the three records.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `nvpu`: present, with `cost_cash` 1, only when a maid operation is paid
// in cash.
struct NvPuC2S {
    PROTO_OPTIONAL(std::int32_t, costCash, CostCash);
    PROTO_MESSAGE(NvPuC2S);
};

// Reply part `nvpu`: the maid's state.
struct NvpuS2C {
    PROTO_OPTIONAL(std::int32_t, level, Level);
    PROTO_OPTIONAL(std::int32_t, chanmianCount, ChanmianCount);
    PROTO_OPTIONAL(std::int32_t, songhuaCount, SonghuaCount);
    PROTO_OPTIONAL(proto::UInt64, refreshTime, RefreshTime);
    PROTO_OPTIONAL(std::int32_t, songhuaCostCash, SonghuaCostCash);
    PROTO_MESSAGE(NvpuS2C);
};

// Reply part `usertree`: the money tree.
struct UsertreeS2C {
    PROTO_OPTIONAL(proto::UInt64, treeTime, TreeTime);
    PROTO_OPTIONAL(std::int32_t, usableTreeCount, UsableTreeCount);
    PROTO_OPTIONAL(proto::UInt64, vipTreeTime, VipTreeTime);
    PROTO_MESSAGE(UsertreeS2C);
};

// Reply part `yunshi`: the fortune ids of the stage slots, as a JSON array.
struct YunshiS2C {
    PROTO_OPTIONAL(std::string, yids, Yids);
    PROTO_MESSAGE(YunshiS2C);
};

}  // namespace msg
