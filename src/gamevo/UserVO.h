// Value object of the single part `user`, filled in place by every reply that carries it: a whole or partial
// player record.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/PlayerMessages.h"

// clang-format off
#define GAMEVO_USERVO(A) \
    A(userLevel, UserLevel) \
    A(userExp, UserExp) \
    A(userMoney, UserMoney) \
    A(userCash, UserCash) \
    A(currentTili, CurrentTili) \
    A(tiliRefreshTime, TiliRefreshTime) \
    A(loginDays, LoginDays) \
    A(tiliItemNum, TiliItemNum) \
    A(tiliLimit, TiliLimit) \
    A(currentYongqi, CurrentYongqi) \
    A(yongqiLimit, YongqiLimit) \
    A(yongqiRefreshTime, YongqiRefreshTime) \
    A(currentFlag, CurrentFlag) \
    A(flagLimit, FlagLimit) \
    A(flagRefreshTime, FlagRefreshTime) \
    A(jieshuoLanwei, JieshuoLanwei) \
    A(yongqiGoumaiCount, YongqiGoumaiCount) \
    A(vipLevel, VipLevel) \
    A(vipExp, VipExp) \
    A(yongqiSendFriends, YongqiSendFriends) \
    A(shouchongFlag, ShouchongFlag) \
    A(step, Step) \
    A(clearTiaozhanCount, ClearTiaozhanCount) \
    A(flagVipReward, FlagVipReward) \
    A(userHun, UserHun) \
    A(userShengwang, UserShengwang) \
    A(chongzhiItemCount, ChongzhiItemCount) \
    A(userJifen, UserJifen)
// clang-format on

namespace gamevo {

class UserVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::UserS2C, GAMEVO_USERVO)
};

}  // namespace gamevo
