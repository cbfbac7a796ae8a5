// Arena and plunder: the request parts of an arena challenge and a plunder attack, and the
// reply parts of the arena state, the opponents and the plunder targets.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `leitai`: the challenged opponent, its listed place and the cash flag,
// which is written also when 0.
struct LeitaiC2S {
    PROTO_OPTIONAL(std::int32_t, userId, UserId);
    PROTO_OPTIONAL(std::int32_t, rank, Rank);
    PROTO_OPTIONAL(std::int32_t, useCash, UseCash);
    PROTO_MESSAGE(LeitaiC2S);
};

// Request part `rob`: the plunder target, the fragment wanted and the kind of target.
struct RobC2S {
    PROTO_OPTIONAL(std::int32_t, userId, UserId);
    PROTO_OPTIONAL(std::int32_t, itemId, ItemId);
    PROTO_OPTIONAL(std::int32_t, userType, UserType);
    PROTO_MESSAGE(RobC2S);
};

// Reply part `leitai`: the player's arena state; the cooldown end and the next chest issue
// are server ms.
struct LeitaiS2C {
    PROTO_OPTIONAL(proto::UInt64, lenqueTime, LenqueTime);
    PROTO_OPTIONAL(proto::UInt64, fafangTime, FafangTime);
    PROTO_OPTIONAL(std::int32_t, myRank, MyRank);
    PROTO_OPTIONAL(std::int32_t, tiaozhanCount, TiaozhanCount);
    PROTO_OPTIONAL(std::int32_t, lastRank, LastRank);
    PROTO_OPTIONAL(std::int32_t, baoxiangStatus, BaoxiangStatus);
    PROTO_MESSAGE(LeitaiS2C);
};

// Reply list element `leitaipersions`, keyed by `uid`: one arena opponent.
struct LeitaipersionS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::int32_t, userRank, UserRank);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_MESSAGE(LeitaipersionS2C);
};

// Reply list element `lueduopersions`, keyed by `uid`: one plunder target.
struct LueduopersionS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::int32_t, userRank, UserRank);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_OPTIONAL(double, proReward, ProReward);
    PROTO_OPTIONAL(std::int32_t, personType, PersonType);
    PROTO_MESSAGE(LueduopersionS2C);
};

}  // namespace msg
