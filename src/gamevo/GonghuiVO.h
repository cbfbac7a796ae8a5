// Value object of the single part `gonghui`, filled in place by every reply that carries it: the state of the
// player's own guild.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/GuildMessages.h"

// clang-format off
#define GAMEVO_GONGHUIVO(A) \
    A(gonggao, Gonggao) \
    A(createTime, CreateTime) \
    A(xuanyan, Xuanyan) \
    A(personNum, PersonNum) \
    A(banghuiName, BanghuiName) \
    A(banghuiLevel, BanghuiLevel) \
    A(banghuiIcon, BanghuiIcon) \
    A(huizhangName, HuizhangName) \
    A(huizhangUid, HuizhangUid) \
    A(jiangshedu, Jiangshedu) \
    A(guanggongmiaoLevel, GuanggongmiaoLevel) \
    A(datingLevel, DatingLevel) \
    A(shangchengLevel, ShangchengLevel) \
    A(bid, Bid) \
    A(zhenpingRefreshTime, ZhenpingRefreshTime) \
    A(zhenpingList, ZhenpingList) \
    A(juanxianRecord, JuanxianRecord) \
    A(canbaiCout, CanbaiCout) \
    A(coinBuff, CoinBuff) \
    A(coinBuffEndTime, CoinBuffEndTime) \
    A(banghuizhanBaomingTime, BanghuizhanBaomingTime) \
    A(banghuizhanBattleTime, BanghuizhanBattleTime) \
    A(banghuizhanRewardTime, BanghuizhanRewardTime) \
    A(banghuizhanDurationTime, BanghuizhanDurationTime) \
    A(hasBaomingBanghuizhan, HasBaomingBanghuizhan)
// clang-format on

namespace gamevo {

class GonghuiVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::GonghuiS2C, GAMEVO_GONGHUIVO)
};

}  // namespace gamevo
