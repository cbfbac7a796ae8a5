// Skills, mounts, wishes, refining and element change: the card-growth request parts that
// do not touch equipment, and the reply parts of skills, mounts and the wish wheel.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `skill`: skill compose, upgrade or sale.
struct SkillC2S {
    PROTO_OPTIONAL(std::int32_t, skillId, SkillId);
    PROTO_OPTIONAL(std::string, skillIndexes, SkillIndexes);
    PROTO_OPTIONAL(std::int32_t, composeSkillXid, ComposeSkillXid);
    PROTO_MESSAGE(SkillC2S);
};

// Request part `pet`: one mount operation; each handler sets one of the three fields.
struct PetC2S {
    PROTO_OPTIONAL(std::int32_t, petId, PetId);
    PROTO_OPTIONAL(std::string, buzhenIndexes, BuzhenIndexes);
    PROTO_OPTIONAL(std::int32_t, posId, PosId);
    PROTO_MESSAGE(PetC2S);
};

// Request part `qiyuan`: placing a fragment in a wish slot, or the number of wishes.
struct QiyuanC2S {
    PROTO_OPTIONAL(std::int32_t, posXid, PosXid);
    PROTO_OPTIONAL(std::int32_t, sthXid, SthXid);
    PROTO_OPTIONAL(std::int32_t, count, Count);
    PROTO_MESSAGE(QiyuanC2S);
};

// Request part `lianhua`: the card melted in the furnace.
struct CardLianhuaC2S {
    PROTO_REQUIRED(proto::Int64, cardId);
    PROTO_MESSAGE(CardLianhuaC2S);
};

// Request part `cardChange`: the card whose element changes and the cards offered for it.
struct CardChangeC2S {
    PROTO_OPTIONAL(proto::Int64, cardId, CardId);
    PROTO_OPTIONAL(std::string, setCards, SetCards);
    PROTO_MESSAGE(CardChangeC2S);
};

// Reply list element `skills`, keyed by `id`: one skill and the card slot that wears it.
struct SkillS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, level, Level);
    PROTO_OPTIONAL(proto::Int64, cardId, CardId);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_OPTIONAL(std::int32_t, posId, PosId);
    PROTO_OPTIONAL(std::int32_t, exp, Exp);
    PROTO_MESSAGE(SkillS2C);
};

// Reply list element `pets`, keyed by `id`: one mount and its stable slot.
struct PetS2C {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::int32_t, posId, PosId);
    PROTO_OPTIONAL(std::int32_t, level, Level);
    PROTO_OPTIONAL(double, rate, Rate);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_MESSAGE(PetS2C);
};

// Reply part `qiyuan`: the wish wheel and the result of the last wish, as JSON texts.
struct QiyuanS2C {
    PROTO_OPTIONAL(std::string, qiyuanStats, QiyuanStats);
    PROTO_OPTIONAL(std::string, selectPosids, SelectPosids);
    PROTO_OPTIONAL(std::string, selectSuipians, SelectSuipians);
    PROTO_MESSAGE(QiyuanS2C);
};

}  // namespace msg
