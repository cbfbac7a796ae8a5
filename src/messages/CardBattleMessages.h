// Placeholder of the card, battle and game-mode part messages that the
// envelopes carry: each type with an empty field table, so that the envelopes
// build before the family headers exist. The card and battle messages replace
// this file wholesale with an aggregator of their family headers.
#pragma once

#include "proto/Message.h"

namespace msg {

struct CardC2S {
    PROTO_MESSAGE(CardC2S);
};
inline PROTO_TABLE(CardC2S)

    struct XuanXiuC2S {
    PROTO_MESSAGE(XuanXiuC2S);
};
inline PROTO_TABLE(XuanXiuC2S)

    struct EquipC2S {
    PROTO_MESSAGE(EquipC2S);
};
inline PROTO_TABLE(EquipC2S)

    struct BuzhenC2S {
    PROTO_MESSAGE(BuzhenC2S);
};
inline PROTO_TABLE(BuzhenC2S)

    struct CardLevelUpC2S {
    PROTO_MESSAGE(CardLevelUpC2S);
};
inline PROTO_TABLE(CardLevelUpC2S)

    struct CopyC2S {
    PROTO_MESSAGE(CopyC2S);
};
inline PROTO_TABLE(CopyC2S)

    struct LeitaiC2S {
    PROTO_MESSAGE(LeitaiC2S);
};
inline PROTO_TABLE(LeitaiC2S)

    struct PetC2S {
    PROTO_MESSAGE(PetC2S);
};
inline PROTO_TABLE(PetC2S)

    struct SkillC2S {
    PROTO_MESSAGE(SkillC2S);
};
inline PROTO_TABLE(SkillC2S)

    struct RobC2S {
    PROTO_MESSAGE(RobC2S);
};
inline PROTO_TABLE(RobC2S)

    struct MaoxianC2S {
    PROTO_MESSAGE(MaoxianC2S);
};
inline PROTO_TABLE(MaoxianC2S)

    struct CopyBoxC2S {
    PROTO_MESSAGE(CopyBoxC2S);
};
inline PROTO_TABLE(CopyBoxC2S)

    struct CopyStoryC2S {
    PROTO_MESSAGE(CopyStoryC2S);
};
inline PROTO_TABLE(CopyStoryC2S)

    struct TujianC2s {
    PROTO_MESSAGE(TujianC2s);
};
inline PROTO_TABLE(TujianC2s)

    struct ClearCopyCount {
    PROTO_MESSAGE(ClearCopyCount);
};
inline PROTO_TABLE(ClearCopyCount)

    struct CardLianhuaC2S {
    PROTO_MESSAGE(CardLianhuaC2S);
};
inline PROTO_TABLE(CardLianhuaC2S)

    struct BossC2S {
    PROTO_MESSAGE(BossC2S);
};
inline PROTO_TABLE(BossC2S)

    struct MonvtaC2S {
    PROTO_MESSAGE(MonvtaC2S);
};
inline PROTO_TABLE(MonvtaC2S)

    struct XilianC2S {
    PROTO_MESSAGE(XilianC2S);
};
inline PROTO_TABLE(XilianC2S)

    struct ServerKuangC2S {
    PROTO_MESSAGE(ServerKuangC2S);
};
inline PROTO_TABLE(ServerKuangC2S)

    struct UserKuangC2S {
    PROTO_MESSAGE(UserKuangC2S);
};
inline PROTO_TABLE(UserKuangC2S)

    struct QiyuanC2S {
    PROTO_MESSAGE(QiyuanC2S);
};
inline PROTO_TABLE(QiyuanC2S)

    struct CardChangeC2S {
    PROTO_MESSAGE(CardChangeC2S);
};
inline PROTO_TABLE(CardChangeC2S)

    struct CardS2C {
    PROTO_MESSAGE(CardS2C);
};
inline PROTO_TABLE(CardS2C)

    struct XuanxiuS2C {
    PROTO_MESSAGE(XuanxiuS2C);
};
inline PROTO_TABLE(XuanxiuS2C)

    struct EquipS2C {
    PROTO_MESSAGE(EquipS2C);
};
inline PROTO_TABLE(EquipS2C)

    struct ChuzhenS2C {
    PROTO_MESSAGE(ChuzhenS2C);
};
inline PROTO_TABLE(ChuzhenS2C)

    struct BattleS2C {
    PROTO_MESSAGE(BattleS2C);
};
inline PROTO_TABLE(BattleS2C)

    struct BattlekapaiS2C {
    PROTO_MESSAGE(BattlekapaiS2C);
};
inline PROTO_TABLE(BattlekapaiS2C)

    struct RoundresultS2C {
    PROTO_MESSAGE(RoundresultS2C);
};
inline PROTO_TABLE(RoundresultS2C)

    struct CopyS2C {
    PROTO_MESSAGE(CopyS2C);
};
inline PROTO_TABLE(CopyS2C)

    struct LeitaiS2C {
    PROTO_MESSAGE(LeitaiS2C);
};
inline PROTO_TABLE(LeitaiS2C)

    struct LeitaipersionS2C {
    PROTO_MESSAGE(LeitaipersionS2C);
};
inline PROTO_TABLE(LeitaipersionS2C)

    struct SkillS2C {
    PROTO_MESSAGE(SkillS2C);
};
inline PROTO_TABLE(SkillS2C)

    struct LueduopersionS2C {
    PROTO_MESSAGE(LueduopersionS2C);
};
inline PROTO_TABLE(LueduopersionS2C)

    struct MaoxianS2C {
    PROTO_MESSAGE(MaoxianS2C);
};
inline PROTO_TABLE(MaoxianS2C)

    struct PetS2C {
    PROTO_MESSAGE(PetS2C);
};
inline PROTO_TABLE(PetS2C)

    struct CopyboxS2C {
    PROTO_MESSAGE(CopyboxS2C);
};
inline PROTO_TABLE(CopyboxS2C)

    struct CardcountS2C {
    PROTO_MESSAGE(CardcountS2C);
};
inline PROTO_TABLE(CardcountS2C)

    struct TujianS2C {
    PROTO_MESSAGE(TujianS2C);
};
inline PROTO_TABLE(TujianS2C)

    struct NewxuanxiuS2C {
    PROTO_MESSAGE(NewxuanxiuS2C);
};
inline PROTO_TABLE(NewxuanxiuS2C)

    struct BosspaimingpersionS2C {
    PROTO_MESSAGE(BosspaimingpersionS2C);
};
inline PROTO_TABLE(BosspaimingpersionS2C)

    struct BosstiaozhanS2C {
    PROTO_MESSAGE(BosstiaozhanS2C);
};
inline PROTO_TABLE(BosstiaozhanS2C)

    struct MonvS2C {
    PROTO_MESSAGE(MonvS2C);
};
inline PROTO_TABLE(MonvS2C)

    struct MonvpersionS2C {
    PROTO_MESSAGE(MonvpersionS2C);
};
inline PROTO_TABLE(MonvpersionS2C)

    struct QiyuanS2C {
    PROTO_MESSAGE(QiyuanS2C);
};
inline PROTO_TABLE(QiyuanS2C)

    struct XitongkuangS2C {
    PROTO_MESSAGE(XitongkuangS2C);
};
inline PROTO_TABLE(XitongkuangS2C)

    struct XitongkuangpersonS2C {
    PROTO_MESSAGE(XitongkuangpersonS2C);
};
inline PROTO_TABLE(XitongkuangpersonS2C)

    struct JinkuanglogS2C {
    PROTO_MESSAGE(JinkuanglogS2C);
};
inline PROTO_TABLE(JinkuanglogS2C)

    struct JinkuangS2C {
    PROTO_MESSAGE(JinkuangS2C);
};
inline PROTO_TABLE(JinkuangS2C)

}  // namespace msg
