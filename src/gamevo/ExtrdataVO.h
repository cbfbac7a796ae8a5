// Value object of the single part `extrdata`, filled in place by every reply that carries it: results of
// single requests, the mail count, the new-chat flag, the sweep cooldown end, the campaign stage id for
// stories, the upgrade-guide flag and the twelve flags that empty a replaced list.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/PlayerMessages.h"

// clang-format off
#define GAMEVO_EXTRDATAVO(A) \
    A(copy, Copy) \
    A(rndFriend, RndFriend) \
    A(saodangFreshTime, SaodangFreshTime) \
    A(hasNewChat, HasNewChat) \
    A(hasRewardSuipian, HasRewardSuipian) \
    A(jingkuangFight, JingkuangFight) \
    A(xitongkuangMoney, XitongkuangMoney) \
    A(jingkuangLogNull, JingkuangLogNull) \
    A(huodongNull, HuodongNull) \
    A(shengqingpersionNull, ShengqingpersionNull) \
    A(banghuiPersoionNull, BanghuiPersoionNull) \
    A(mailCount, MailCount) \
    A(guideUpgrade, GuideUpgrade) \
    A(xitongkuangNull, XitongkuangNull) \
    A(baomingbanghuiNull, BaomingbanghuiNull) \
    A(banghuizhanjifenNull, BanghuizhanjifenNull) \
    A(banghuizhandetailNull, BanghuizhandetailNull) \
    A(gerenzhanjiNull, GerenzhanjiNull) \
    A(rndBaoxiangReward, RndBaoxiangReward) \
    A(chongzhijiluNull, ChongzhijiluNull) \
    A(lingqujiluNull, LingqujiluNull) \
    A(hongbaoNull, HongbaoNull)
// clang-format on

namespace gamevo {

class ExtrdataVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::ExtrdataS2C, GAMEVO_EXTRDATAVO)
};

}  // namespace gamevo
