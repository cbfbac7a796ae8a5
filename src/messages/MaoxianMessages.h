// Adventure and witch tower: the request parts of adventure challenges and tower operations,
// and the reply parts of adventure progress, the tower record and the tower ranking.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `maoxian`: the small stage or boss stage challenged.
struct MaoxianC2S {
    PROTO_REQUIRED(std::int32_t, xid);
    PROTO_MESSAGE(MaoxianC2S);
};

// Request part `monvta`: the floor to fight or sweep, or the floor a sweep stops at.
struct MonvtaC2S {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, targetId, TargetId);
    PROTO_MESSAGE(MonvtaC2S);
};

// Reply list element `maoxians`, keyed by `tag`: the player's state in one middle stage.
struct MaoxianS2C {
    PROTO_OPTIONAL(std::int32_t, tag, Tag);
    PROTO_OPTIONAL(std::int32_t, flag, Flag);
    PROTO_OPTIONAL(std::int32_t, currentGuanka, CurrentGuanka);
    PROTO_OPTIONAL(std::int32_t, currentAccount, CurrentAccount);
    PROTO_OPTIONAL(std::int32_t, jiangliType, JiangliType);
    PROTO_OPTIONAL(std::int32_t, boxType, BoxType);
    PROTO_OPTIONAL(std::int32_t, itemXid, ItemXid);
    PROTO_MESSAGE(MaoxianS2C);
};

// Reply part `monv`: the player's witch tower record.
struct MonvS2C {
    PROTO_OPTIONAL(std::int32_t, curGuankaXid, CurGuankaXid);
    PROTO_OPTIONAL(std::int32_t, resetCount, ResetCount);
    PROTO_OPTIONAL(std::int32_t, hasSaodang, HasSaodang);
    PROTO_OPTIONAL(std::int32_t, saodangEnd, SaodangEnd);
    PROTO_OPTIONAL(std::int32_t, saodangStart, SaodangStart);
    PROTO_OPTIONAL(std::int32_t, saodangTarget, SaodangTarget);
    PROTO_OPTIONAL(std::int32_t, hasLinquReward, HasLinquReward);
    PROTO_OPTIONAL(std::int32_t, guankaState, GuankaState);
    PROTO_OPTIONAL(std::int32_t, maxGuanka, MaxGuanka);
    PROTO_OPTIONAL(std::int32_t, useRank, UseRank);
    PROTO_MESSAGE(MonvS2C);
};

// Reply list element `monvpersions`, keyed by `uid`: one row of the tower ranking.
struct MonvpersionS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::int32_t, userRank, UserRank);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(std::int32_t, monvGuanka, MonvGuanka);
    PROTO_MESSAGE(MonvpersionS2C);
};

}  // namespace msg
