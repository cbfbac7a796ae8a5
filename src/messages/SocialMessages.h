// Placeholder of the guild, social and event part messages that the
// envelopes carry: each type with an empty field table, so that the envelopes
// build before the family headers exist. The guild and social messages replace
// this file wholesale with an aggregator of their family headers.
#pragma once

#include "proto/Message.h"

namespace msg {

struct FriendC2S {
    PROTO_MESSAGE(FriendC2S);
};
inline PROTO_TABLE(FriendC2S)

    struct YunYingC2S {
    PROTO_MESSAGE(YunYingC2S);
};
inline PROTO_TABLE(YunYingC2S)

    struct ChatC2S {
    PROTO_MESSAGE(ChatC2S);
};
inline PROTO_TABLE(ChatC2S)

    struct MailSendC2S {
    PROTO_MESSAGE(MailSendC2S);
};
inline PROTO_TABLE(MailSendC2S)

    struct MailHandleC2S {
    PROTO_MESSAGE(MailHandleC2S);
};
inline PROTO_TABLE(MailHandleC2S)

    struct ChongbaiOrBishiC2S {
    PROTO_MESSAGE(ChongbaiOrBishiC2S);
};
inline PROTO_TABLE(ChongbaiOrBishiC2S)

    struct BanghuiInfoC2S {
    PROTO_MESSAGE(BanghuiInfoC2S);
};
inline PROTO_TABLE(BanghuiInfoC2S)

    struct HuodongC2S {
    PROTO_MESSAGE(HuodongC2S);
};
inline PROTO_TABLE(HuodongC2S)

    struct BanghuiShenqingC2S {
    PROTO_MESSAGE(BanghuiShenqingC2S);
};
inline PROTO_TABLE(BanghuiShenqingC2S)

    struct BanghuiTirenC2S {
    PROTO_MESSAGE(BanghuiTirenC2S);
};
inline PROTO_TABLE(BanghuiTirenC2S)

    struct BanghuiBuy {
    PROTO_MESSAGE(BanghuiBuy);
};
inline PROTO_TABLE(BanghuiBuy)

    struct BanghuiJianshe {
    PROTO_MESSAGE(BanghuiJianshe);
};
inline PROTO_TABLE(BanghuiJianshe)

    struct BanghuiChatC2S {
    PROTO_MESSAGE(BanghuiChatC2S);
};
inline PROTO_TABLE(BanghuiChatC2S)

    struct JifenShangChengInfoC2S {
    PROTO_MESSAGE(JifenShangChengInfoC2S);
};
inline PROTO_TABLE(JifenShangChengInfoC2S)

    struct FriendS2C {
    PROTO_MESSAGE(FriendS2C);
};
inline PROTO_TABLE(FriendS2C)

    struct HuodongS2C {
    PROTO_MESSAGE(HuodongS2C);
};
inline PROTO_TABLE(HuodongS2C)

    struct ChatS2C {
    PROTO_MESSAGE(ChatS2C);
};
inline PROTO_TABLE(ChatS2C)

    struct DengjirankS2C {
    PROTO_MESSAGE(DengjirankS2C);
};
inline PROTO_TABLE(DengjirankS2C)

    struct LianshengrankS2C {
    PROTO_MESSAGE(LianshengrankS2C);
};
inline PROTO_TABLE(LianshengrankS2C)

    struct XiongbarankS2C {
    PROTO_MESSAGE(XiongbarankS2C);
};
inline PROTO_TABLE(XiongbarankS2C)

    struct TuhaorankS2C {
    PROTO_MESSAGE(TuhaorankS2C);
};
inline PROTO_TABLE(TuhaorankS2C)

    struct RankoptS2C {
    PROTO_MESSAGE(RankoptS2C);
};
inline PROTO_TABLE(RankoptS2C)

    struct GonghuiS2C {
    PROTO_MESSAGE(GonghuiS2C);
};
inline PROTO_TABLE(GonghuiS2C)

    struct BanghuiliebiaoS2C {
    PROTO_MESSAGE(BanghuiliebiaoS2C);
};
inline PROTO_TABLE(BanghuiliebiaoS2C)

    struct BanghuixiangqingS2C {
    PROTO_MESSAGE(BanghuixiangqingS2C);
};
inline PROTO_TABLE(BanghuixiangqingS2C)

    struct BanghuiselfdataS2C {
    PROTO_MESSAGE(BanghuiselfdataS2C);
};
inline PROTO_TABLE(BanghuiselfdataS2C)

    struct HuodongswitchS2C {
    PROTO_MESSAGE(HuodongswitchS2C);
};
inline PROTO_TABLE(HuodongswitchS2C)

    struct HuodongdetailS2C {
    PROTO_MESSAGE(HuodongdetailS2C);
};
inline PROTO_TABLE(HuodongdetailS2C)

    struct ShengqingpersionS2C {
    PROTO_MESSAGE(ShengqingpersionS2C);
};
inline PROTO_TABLE(ShengqingpersionS2C)

    struct BanghuipersionS2C {
    PROTO_MESSAGE(BanghuipersionS2C);
};
inline PROTO_TABLE(BanghuipersionS2C)

    struct BanghuichatS2C {
    PROTO_MESSAGE(BanghuichatS2C);
};
inline PROTO_TABLE(BanghuichatS2C)

    struct JinyanS2C {
    PROTO_MESSAGE(JinyanS2C);
};
inline PROTO_TABLE(JinyanS2C)

    struct MailS2C {
    PROTO_MESSAGE(MailS2C);
};
inline PROTO_TABLE(MailS2C)

    struct BaomingbanghuiS2C {
    PROTO_MESSAGE(BaomingbanghuiS2C);
};
inline PROTO_TABLE(BaomingbanghuiS2C)

    struct BanghuizhanjifenS2C {
    PROTO_MESSAGE(BanghuizhanjifenS2C);
};
inline PROTO_TABLE(BanghuizhanjifenS2C)

    struct BanghuizhandetailS2C {
    PROTO_MESSAGE(BanghuizhandetailS2C);
};
inline PROTO_TABLE(BanghuizhandetailS2C)

    struct GerenzhanjiS2C {
    PROTO_MESSAGE(GerenzhanjiS2C);
};
inline PROTO_TABLE(GerenzhanjiS2C)

    struct ChongzhijiluS2C {
    PROTO_MESSAGE(ChongzhijiluS2C);
};
inline PROTO_TABLE(ChongzhijiluS2C)

    struct LingqujiluS2C {
    PROTO_MESSAGE(LingqujiluS2C);
};
inline PROTO_TABLE(LingqujiluS2C)

    struct HongbaoS2C {
    PROTO_MESSAGE(HongbaoS2C);
};
inline PROTO_TABLE(HongbaoS2C)

}  // namespace msg
