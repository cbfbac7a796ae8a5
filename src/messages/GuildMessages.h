// The guild's request parts (founding, membership, shop and hall) and the reply parts
// of the guild state, the guild list and details, the player's guild data, applicants and members.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `banghuiInfo`: the guild operations that name a guild, a password, a
// text or a red packet. Each builder sets only its own fields.
struct BanghuiInfoC2S {
    PROTO_OPTIONAL(std::int32_t, iconId, IconId);
    PROTO_OPTIONAL(std::string, banghuiName, BanghuiName);
    PROTO_OPTIONAL(std::int32_t, banghuiId, BanghuiId);
    PROTO_OPTIONAL(std::string, password, Password);
    PROTO_OPTIONAL(std::string, newpassword, Newpassword);
    PROTO_OPTIONAL(std::string, gonggao, Gonggao);
    PROTO_OPTIONAL(std::string, xuanyan, Xuanyan);
    PROTO_OPTIONAL(std::int32_t, redPacketId, RedPacketId);
    PROTO_MESSAGE(BanghuiInfoC2S);
};

// Request part `banghuiShenqing`: applying to a guild, withdrawing an application,
// and the leader's answer to one (`accept` 0 is a rejection and is written).
struct BanghuiShenqingC2S {
    PROTO_OPTIONAL(std::int32_t, accept, Accept);
    PROTO_OPTIONAL(std::int32_t, userId, UserId);
    PROTO_OPTIONAL(std::int32_t, banghuiId, BanghuiId);
    PROTO_MESSAGE(BanghuiShenqingC2S);
};

// Request part `banghuiTiren`: expelling a member. No builder sets `banghuiId`.
struct BanghuiTirenC2S {
    PROTO_OPTIONAL(std::int32_t, userId, UserId);
    PROTO_OPTIONAL(std::int32_t, banghuiId, BanghuiId);
    PROTO_MESSAGE(BanghuiTirenC2S);
};

// Request part `banghuiBuy`: one guild-shop purchase. Goods and treasures share the
// part; only the handler name tells which table `xid` belongs to.
struct BanghuiBuy {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_MESSAGE(BanghuiBuy);
};

// Request part `banghuiJianshe`: the day's donation to the guild hall.
struct BanghuiJianshe {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_MESSAGE(BanghuiJianshe);
};

// Reply part `gonghui`: the state of the player's own guild. The three guild-war start
// times are in seconds, the treasure refresh time in milliseconds; `canbai_cout` and
// `guanggongmiao_level` are the wire names as the server spells them.
struct GonghuiS2C {
    PROTO_OPTIONAL(std::string, gonggao, Gonggao);
    PROTO_OPTIONAL(proto::UInt64, createTime, CreateTime);
    PROTO_OPTIONAL(std::string, xuanyan, Xuanyan);
    PROTO_OPTIONAL(std::int32_t, personNum, PersonNum);
    PROTO_OPTIONAL(std::string, banghuiName, BanghuiName);
    PROTO_OPTIONAL(std::int32_t, banghuiLevel, BanghuiLevel);
    PROTO_OPTIONAL(std::int32_t, banghuiIcon, BanghuiIcon);
    PROTO_OPTIONAL(std::string, huizhangName, HuizhangName);
    PROTO_OPTIONAL(std::int32_t, huizhangUid, HuizhangUid);
    PROTO_OPTIONAL(std::int32_t, jiangshedu, Jiangshedu);
    PROTO_OPTIONAL(std::int32_t, guanggongmiaoLevel, GuanggongmiaoLevel);
    PROTO_OPTIONAL(std::int32_t, datingLevel, DatingLevel);
    PROTO_OPTIONAL(std::int32_t, shangchengLevel, ShangchengLevel);
    PROTO_OPTIONAL(std::int32_t, bid, Bid);
    PROTO_OPTIONAL(proto::UInt64, zhenpingRefreshTime, ZhenpingRefreshTime);
    PROTO_OPTIONAL(std::string, zhenpingList, ZhenpingList);
    PROTO_OPTIONAL(std::string, juanxianRecord, JuanxianRecord);
    PROTO_OPTIONAL(std::int32_t, canbaiCout, CanbaiCout);
    PROTO_OPTIONAL(double, coinBuff, CoinBuff);
    PROTO_OPTIONAL(proto::UInt64, coinBuffEndTime, CoinBuffEndTime);
    PROTO_OPTIONAL(proto::UInt64, banghuizhanBaomingTime, BanghuizhanBaomingTime);
    PROTO_OPTIONAL(proto::UInt64, banghuizhanBattleTime, BanghuizhanBattleTime);
    PROTO_OPTIONAL(proto::UInt64, banghuizhanRewardTime, BanghuizhanRewardTime);
    PROTO_OPTIONAL(std::int32_t, banghuizhanDurationTime, BanghuizhanDurationTime);
    PROTO_OPTIONAL(std::int32_t, hasBaomingBanghuizhan, HasBaomingBanghuizhan);
    PROTO_MESSAGE(GonghuiS2C);
};

// Reply list `banghuiliebiaos`: one guild of the guild list, keyed by `bid`.
struct BanghuiliebiaoS2C {
    PROTO_OPTIONAL(std::int32_t, bid, Bid);
    PROTO_OPTIONAL(std::int32_t, personNum, PersonNum);
    PROTO_OPTIONAL(std::string, banghuiName, BanghuiName);
    PROTO_OPTIONAL(std::int32_t, banghuiLevel, BanghuiLevel);
    PROTO_OPTIONAL(std::int32_t, banghuiIcon, BanghuiIcon);
    PROTO_OPTIONAL(std::string, huizhangName, HuizhangName);
    PROTO_OPTIONAL(std::int32_t, huizhangUid, HuizhangUid);
    PROTO_MESSAGE(BanghuiliebiaoS2C);
};

// Reply part `banghuixiangqing`: the details of one guild; fields 1 to 7 are those of
// the guild list.
struct BanghuixiangqingS2C {
    PROTO_OPTIONAL(std::int32_t, bid, Bid);
    PROTO_OPTIONAL(std::int32_t, personNum, PersonNum);
    PROTO_OPTIONAL(std::string, banghuiName, BanghuiName);
    PROTO_OPTIONAL(std::int32_t, banghuiLevel, BanghuiLevel);
    PROTO_OPTIONAL(std::int32_t, banghuiIcon, BanghuiIcon);
    PROTO_OPTIONAL(std::string, huizhangName, HuizhangName);
    PROTO_OPTIONAL(std::int32_t, huizhangUid, HuizhangUid);
    PROTO_OPTIONAL(proto::UInt64, createTime, CreateTime);
    PROTO_OPTIONAL(std::string, xuanyan, Xuanyan);
    PROTO_MESSAGE(BanghuixiangqingS2C);
};

// Reply part `banghuiselfdata`: the player's own guild data; `bid` above 0 is what
// tells that the player is in a guild.
struct BanghuiselfdataS2C {
    PROTO_OPTIONAL(std::int32_t, hisGongxian, HisGongxian);
    PROTO_OPTIONAL(std::int32_t, curGongxian, CurGongxian);
    PROTO_OPTIONAL(std::string, shengqingList, ShengqingList);
    PROTO_OPTIONAL(std::int32_t, bid, Bid);
    PROTO_OPTIONAL(std::string, banghuiDaoju, BanghuiDaoju);
    PROTO_OPTIONAL(std::int32_t, juanxian, Juanxian);
    PROTO_OPTIONAL(std::int32_t, canbaiCount, CanbaiCount);
    PROTO_OPTIONAL(std::int32_t, hasChuzhan, HasChuzhan);
    PROTO_MESSAGE(BanghuiselfdataS2C);
};

// Reply list `shengqingpersions`: one applicant to the player's guild, keyed by `uid`.
// The reply side spells the word shengqing, the requests shenqing.
struct ShengqingpersionS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, vipLevel, VipLevel);
    PROTO_OPTIONAL(std::int32_t, leitaiRank, LeitaiRank);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_MESSAGE(ShengqingpersionS2C);
};

// Reply list `banghuipersions`: one member of the player's guild, keyed by `uid`;
// fields 1 to 5 are those of an applicant.
struct BanghuipersionS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, vipLevel, VipLevel);
    PROTO_OPTIONAL(std::int32_t, leitaiRank, LeitaiRank);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::int32_t, totalGongxian, TotalGongxian);
    PROTO_OPTIONAL(std::int32_t, shengyuGongxian, ShengyuGongxian);
    PROTO_OPTIONAL(std::int32_t, zhiwei, Zhiwei);
    PROTO_OPTIONAL(std::int32_t, banghuizhanFlag, BanghuizhanFlag);
    PROTO_MESSAGE(BanghuipersionS2C);
};

}  // namespace msg
