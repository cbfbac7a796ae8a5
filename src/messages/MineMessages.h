// Gold mines: the request parts of mine and log operations, and the reply parts of the mines
// of an area, one mine's details, the player's mine state and the mine log.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `serverKuang`: the area type and the mine of a mine operation.
struct ServerKuangC2S {
    PROTO_OPTIONAL(std::int32_t, type, Type);
    PROTO_OPTIONAL(std::int32_t, kuangXid, KuangXid);
    PROTO_MESSAGE(ServerKuangC2S);
};

// Request part `userKuang`: the log entry collected; the log fetch sends it with no field.
struct UserKuangC2S {
    PROTO_OPTIONAL(std::int32_t, infoId, InfoId);
    PROTO_MESSAGE(UserKuangC2S);
};

// Reply list element `xitongkuangs`, keyed by `xid`: one mine of an area and its occupant.
struct XitongkuangS2C {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::string, name, Name);
    PROTO_OPTIONAL(std::int32_t, userId, UserId);
    PROTO_MESSAGE(XitongkuangS2C);
};

// Reply part `xitongkuangperson`: the details of the mine asked last.
struct XitongkuangpersonS2C {
    PROTO_OPTIONAL(std::string, mainUserName, MainUserName);
    PROTO_OPTIONAL(std::int32_t, mainUserId, MainUserId);
    PROTO_OPTIONAL(proto::UInt64, occupiedTime, OccupiedTime);
    PROTO_OPTIONAL(std::int32_t, moneyTotalProduct, MoneyTotalProduct);
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(std::int32_t, kuangId, KuangId);
    PROTO_MESSAGE(XitongkuangpersonS2C);
};

// Reply part `jinkuang`: the player's own mine state.
struct JinkuangS2C {
    PROTO_OPTIONAL(proto::UInt64, optLengqueTime, OptLengqueTime);
    PROTO_OPTIONAL(std::int32_t, lastLeitaiRank, LastLeitaiRank);
    PROTO_MESSAGE(JinkuangS2C);
};

// Reply list element `jinkuanglogs`, keyed by `id`: one mine log entry.
struct JinkuanglogS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(proto::UInt64, time, Time);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, type, Type);
    PROTO_OPTIONAL(std::int32_t, money, Money);
    PROTO_OPTIONAL(std::int32_t, lostMoney, LostMoney);
    PROTO_MESSAGE(JinkuanglogS2C);
};

}  // namespace msg
