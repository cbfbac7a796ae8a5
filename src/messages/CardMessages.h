// Cards and line-up: the request parts that name a card, change the line-up, level a card
// up or claim a codex reward, and the reply parts of cards, line-up, collected types and codex.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request list element `cards`: the card an operation acts on; at most one element is sent.
struct CardC2S {
    PROTO_REQUIRED(proto::Int64, id);
    PROTO_OPTIONAL(std::string, buzhenSkills, BuzhenSkills);
    PROTO_OPTIONAL(std::int32_t, removeSkillId, RemoveSkillId);
    PROTO_MESSAGE(CardC2S);
};

// Request part `buzhen`: a line-up text (card id to slot) to set or to take out.
struct BuzhenC2S {
    PROTO_REQUIRED(std::string, indexes);
    PROTO_MESSAGE(BuzhenC2S);
};

// Request part `cardLevelup`: the main card and the JSON array of the cards it devours.
struct CardLevelUpC2S {
    PROTO_REQUIRED(proto::Int64, id);
    PROTO_REQUIRED(std::string, indexes);
    PROTO_MESSAGE(CardLevelUpC2S);
};

// Request part `tujian`: the codex entry whose reward is claimed. The small "s" is the protocol's.
struct TujianC2s {
    PROTO_REQUIRED(std::int32_t, tujianXid);
    PROTO_MESSAGE(TujianC2s);
};

// Reply list element `cards`, keyed by `id`: one card; `modifyType` -1 marks a deleted card.
struct CardS2C {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, level, Level);
    PROTO_OPTIONAL(std::int32_t, exp, Exp);
    PROTO_OPTIONAL(proto::Int64, id, Id);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_OPTIONAL(std::int32_t, wuxing, Wuxing);
    PROTO_OPTIONAL(std::int32_t, useHeadpic, UseHeadpic);
    PROTO_OPTIONAL(std::string, headpic, Headpic);
    PROTO_MESSAGE(CardS2C);
};

// Reply part `chuzhen`: the line-up text.
struct ChuzhenS2C {
    PROTO_OPTIONAL(std::string, chuzhenData, ChuzhenData);
    PROTO_MESSAGE(ChuzhenS2C);
};

// Reply list element `cardcounts`, keyed by `xid`: a collected card type.
struct CardcountS2C {
    PROTO_OPTIONAL(std::int32_t, num, Num);
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_MESSAGE(CardcountS2C);
};

// Reply list element `tujians`, keyed by `xid`: a codex entry whose reward was claimed.
struct TujianS2C {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, status, Status);
    PROTO_MESSAGE(TujianS2C);
};

}  // namespace msg
