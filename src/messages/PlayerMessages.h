// The player's own record and the reply extras as the game server sends them,
// and the tutorial step that every request carries while the tutorial runs.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `yinDao`: the tutorial's current step, -1 before the player
// record has arrived.
struct XinshouYinDaoC2S {
    PROTO_OPTIONAL(std::int32_t, step, Step);
    PROTO_MESSAGE(XinshouYinDaoC2S);
};

// Reply part `user`: a whole or partial player record.
struct UserS2C {
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::int32_t, userExp, UserExp);
    PROTO_OPTIONAL(std::int32_t, userMoney, UserMoney);
    PROTO_OPTIONAL(std::int32_t, userCash, UserCash);
    PROTO_OPTIONAL(std::int32_t, currentTili, CurrentTili);
    PROTO_OPTIONAL(proto::UInt64, tiliRefreshTime, TiliRefreshTime);
    PROTO_OPTIONAL(std::int32_t, loginDays, LoginDays);
    PROTO_OPTIONAL(std::int32_t, tiliItemNum, TiliItemNum);
    PROTO_OPTIONAL(std::int32_t, tiliLimit, TiliLimit);
    PROTO_OPTIONAL(std::int32_t, currentYongqi, CurrentYongqi);
    PROTO_OPTIONAL(std::int32_t, yongqiLimit, YongqiLimit);
    PROTO_OPTIONAL(proto::UInt64, yongqiRefreshTime, YongqiRefreshTime);
    PROTO_OPTIONAL(std::int32_t, currentFlag, CurrentFlag);
    PROTO_OPTIONAL(std::int32_t, flagLimit, FlagLimit);
    PROTO_OPTIONAL(proto::UInt64, flagRefreshTime, FlagRefreshTime);
    PROTO_OPTIONAL(std::string, jieshuoLanwei, JieshuoLanwei);
    PROTO_OPTIONAL(std::int32_t, yongqiGoumaiCount, YongqiGoumaiCount);
    PROTO_OPTIONAL(std::int32_t, vipLevel, VipLevel);
    PROTO_OPTIONAL(std::int32_t, vipExp, VipExp);
    PROTO_OPTIONAL(std::string, yongqiSendFriends, YongqiSendFriends);
    PROTO_OPTIONAL(std::int32_t, shouchongFlag, ShouchongFlag);
    PROTO_OPTIONAL(std::int32_t, step, Step);
    PROTO_OPTIONAL(std::int32_t, clearTiaozhanCount, ClearTiaozhanCount);
    PROTO_OPTIONAL(std::int32_t, flagVipReward, FlagVipReward);
    PROTO_OPTIONAL(std::int32_t, userHun, UserHun);
    PROTO_OPTIONAL(std::int32_t, userShengwang, UserShengwang);
    PROTO_OPTIONAL(std::string, chongzhiItemCount, ChongzhiItemCount);
    PROTO_OPTIONAL(std::int32_t, userJifen, UserJifen);
    PROTO_MESSAGE(UserS2C);
};

// Reply part `extrdata`: results of single requests and the twelve flags that
// make an absent list of the reply present and empty.
struct ExtrdataS2C {
    PROTO_OPTIONAL(std::int32_t, copy, Copy);
    PROTO_OPTIONAL(std::string, rndFriend, RndFriend);
    PROTO_OPTIONAL(proto::UInt64, saodangFreshTime, SaodangFreshTime);
    PROTO_OPTIONAL(std::int32_t, hasNewChat, HasNewChat);
    PROTO_OPTIONAL(std::int32_t, hasRewardSuipian, HasRewardSuipian);
    PROTO_OPTIONAL(std::int32_t, jingkuangFight, JingkuangFight);
    PROTO_OPTIONAL(std::int32_t, xitongkuangMoney, XitongkuangMoney);
    PROTO_OPTIONAL(std::int32_t, jingkuangLogNull, JingkuangLogNull);
    PROTO_OPTIONAL(std::int32_t, huodongNull, HuodongNull);
    PROTO_OPTIONAL(std::int32_t, shengqingpersionNull, ShengqingpersionNull);
    PROTO_OPTIONAL(std::int32_t, banghuiPersoionNull, BanghuiPersoionNull);
    PROTO_OPTIONAL(std::int32_t, mailCount, MailCount);
    PROTO_OPTIONAL(std::int32_t, guideUpgrade, GuideUpgrade);
    PROTO_OPTIONAL(std::int32_t, xitongkuangNull, XitongkuangNull);
    PROTO_OPTIONAL(std::int32_t, baomingbanghuiNull, BaomingbanghuiNull);
    PROTO_OPTIONAL(std::int32_t, banghuizhanjifenNull, BanghuizhanjifenNull);
    PROTO_OPTIONAL(std::int32_t, banghuizhandetailNull, BanghuizhandetailNull);
    PROTO_OPTIONAL(std::int32_t, gerenzhanjiNull, GerenzhanjiNull);
    PROTO_OPTIONAL(std::string, rndBaoxiangReward, RndBaoxiangReward);
    PROTO_OPTIONAL(std::int32_t, chongzhijiluNull, ChongzhijiluNull);
    PROTO_OPTIONAL(std::int32_t, lingqujiluNull, LingqujiluNull);
    PROTO_OPTIONAL(std::int32_t, hongbaoNull, HongbaoNull);
    PROTO_MESSAGE(ExtrdataS2C);
};

}  // namespace msg
