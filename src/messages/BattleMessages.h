// Battle records: the header, fighters and rounds of a battle that the server decided,
// as the replay and the result screens read them.
#pragma once

#include "proto/Message.h"

namespace msg {

// Reply part `battle`: the header of a battle record; `winUserid` alone decides won or lost.
struct BattleS2C {
    PROTO_OPTIONAL(std::int32_t, version, Version);
    PROTO_OPTIONAL(std::int32_t, gongjiNum, GongjiNum);
    PROTO_OPTIONAL(std::int32_t, fangyuNum, FangyuNum);
    PROTO_OPTIONAL(std::string, gongjiName, GongjiName);
    PROTO_OPTIONAL(std::string, fangyuName, FangyuName);
    PROTO_OPTIONAL(std::int32_t, roundNum, RoundNum);
    PROTO_OPTIONAL(std::int32_t, gongjiUserid, GongjiUserid);
    PROTO_OPTIONAL(std::int32_t, fangyuUserid, FangyuUserid);
    PROTO_OPTIONAL(std::int32_t, winUserid, WinUserid);
    PROTO_MESSAGE(BattleS2C);
};

// Reply list element `battlekapais`, keyed by `id`: one fighter; the first `gongjiNum`
// elements are the attacker side.
struct BattlekapaiS2C {
    PROTO_OPTIONAL(proto::Int64, id, Id);
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, wuxing, Wuxing);
    PROTO_OPTIONAL(std::int32_t, baseXueliang, BaseXueliang);
    PROTO_OPTIONAL(std::int32_t, baseGongji, BaseGongji);
    PROTO_OPTIONAL(std::int32_t, baseFangyu, BaseFangyu);
    PROTO_OPTIONAL(std::int32_t, baseSudu, BaseSudu);
    PROTO_OPTIONAL(std::string, skills, Skills);
    PROTO_OPTIONAL(std::int32_t, level, Level);
    PROTO_OPTIONAL(std::int32_t, useHeadpic, UseHeadpic);
    PROTO_OPTIONAL(std::string, headpic, Headpic);
    PROTO_OPTIONAL(std::int32_t, curXueliang, CurXueliang);
    PROTO_OPTIONAL(std::int32_t, curGongji, CurGongji);
    PROTO_OPTIONAL(std::int32_t, curFangyu, CurFangyu);
    PROTO_OPTIONAL(std::int32_t, curSudu, CurSudu);
    PROTO_OPTIONAL(std::int32_t, kapaiType, KapaiType);
    PROTO_MESSAGE(BattlekapaiS2C);
};

// Reply list element `roundresults`, keyed by `id`: one duel with its tick texts. Field 5
// is spelt `card2_cur_xueling` on the wire, unlike field 4.
struct RoundresultS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(proto::Int64, card1Id, Card1Id);
    PROTO_OPTIONAL(proto::Int64, card2Id, Card2Id);
    PROTO_OPTIONAL(std::int32_t, card1CurXueliang, Card1CurXueliang);
    PROTO_OPTIONAL(std::int32_t, card2CurXueling, Card2CurXueling);
    PROTO_OPTIONAL(std::string, card1Fire, Card1Fire);
    PROTO_OPTIONAL(std::string, card2Fire, Card2Fire);
    PROTO_OPTIONAL(proto::Int64, winId, WinId);
    PROTO_OPTIONAL(std::string, debug, Debug);
    PROTO_MESSAGE(RoundresultS2C);
};

}  // namespace msg
