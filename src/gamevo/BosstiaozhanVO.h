// Value object of one element of the list `bosstiaozhans`, merged by `xid`: the player's state for one boss.
#pragma once

#include <string_view>

#include "gamevo/ValueObject.h"
#include "messages/BossMessages.h"

// clang-format off
#define GAMEVO_BOSSTIAOZHANVO(A) \
    A(teshuCards, TeshuCards) \
    A(tiaozhanLenque, TiaozhanLenque) \
    A(curBossXueliang, CurBossXueliang) \
    A(curAtkCount, CurAtkCount) \
    A(curRank, CurRank) \
    A(guwuMoneyLengque, GuwuMoneyLengque) \
    A(guwuMoneyCost, GuwuMoneyCost) \
    A(guwuCashCost, GuwuCashCost) \
    A(hurtBuff, HurtBuff) \
    A(xid, Xid) \
    A(playerHurts, PlayerHurts) \
    A(rankJiangliId, RankJiangliId) \
    A(lastRank3, LastRank3) \
    A(lastKill, LastKill) \
    A(curUserAtkXueliang, CurUserAtkXueliang) \
    A(hasLingquJiangli, HasLingquJiangli) \
    A(lastUserRank, LastUserRank) \
    A(monsterId, MonsterId)
// clang-format on

namespace gamevo {

class BosstiaozhanVO : public BaseVo {
public:
    static constexpr std::string_view KeyAttr = "xid";
    GAMEVO_ATTRIBUTES(msg::BosstiaozhanS2C, GAMEVO_BOSSTIAOZHANVO)
};

}  // namespace gamevo
