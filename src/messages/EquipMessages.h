// Equipment: the request parts of forging, selling, strengthening, arming, refining and
// re-rolling, and the reply part of one piece of equipment.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request list element `equip`: one piece (refining sends up to three). `xid` is required, so
// arming and removing, which leave it alone, still write it as 0.
struct EquipC2S {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_REQUIRED(std::int32_t, xid);
    PROTO_MESSAGE(EquipC2S);
};

// Request part `xilian`: the piece to re-roll and the way of payment, or the piece whose
// re-roll result is confirmed (then `type` stays unset).
struct XilianC2S {
    PROTO_OPTIONAL(std::int32_t, equipId, EquipId);
    PROTO_OPTIONAL(std::int32_t, type, Type);
    PROTO_MESSAGE(XilianC2S);
};

// Reply list element `equips`, keyed by `id`: one piece with its wearer, its re-roll bonuses
// in force and the changes the last re-roll proposes.
struct EquipS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, level, Level);
    PROTO_OPTIONAL(proto::Int64, cardId, CardId);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_OPTIONAL(std::int32_t, atkXilian, AtkXilian);
    PROTO_OPTIONAL(std::int32_t, hpXilian, HpXilian);
    PROTO_OPTIONAL(std::int32_t, defXilian, DefXilian);
    PROTO_OPTIONAL(std::int32_t, speedXilian, SpeedXilian);
    PROTO_OPTIONAL(std::int32_t, atkXilianUp, AtkXilianUp);
    PROTO_OPTIONAL(std::int32_t, hpXilianUp, HpXilianUp);
    PROTO_OPTIONAL(std::int32_t, defXilianUp, DefXilianUp);
    PROTO_OPTIONAL(std::int32_t, speedXilianUp, SpeedXilianUp);
    PROTO_OPTIONAL(std::int32_t, xilianState, XilianState);
    PROTO_MESSAGE(EquipS2C);
};

}  // namespace msg
