// The request envelope: one per game operation, posted as the whole body of
// one HTTP request. The header names the operation; each other field is a part.
#pragma once

#include "messages/AccountMessages.h"
#include "messages/CardBattleMessages.h"
#include "messages/ItemMessages.h"
#include "messages/MaidMessages.h"
#include "messages/PlayerMessages.h"
#include "messages/ShopMessages.h"
#include "messages/SocialMessages.h"
#include "messages/TaskMessages.h"

namespace msg {

// A new envelope is empty: the required header fields hold 0 or an empty text,
// every optional field is absent and the three lists are empty. Builders make
// a part present by assigning a part to it and fill lists by appending.
struct VossaC2SProto {
    PROTO_REQUIRED(std::int32_t, protoId);
    PROTO_REQUIRED(std::string, req);
    PROTO_REQUIRED(std::string, authkey);
    PROTO_REQUIRED(std::int32_t, userId);
    PROTO_OPTIONAL(std::string, accountId, AccountId);
    PROTO_OPTIONAL(std::string, huodongVersion, HuodongVersion);
    PROTO_OPTIONAL(AccountC2S, account, Account);
    PROTO_OPTIONAL(UserInfoC2S, userInfo, UserInfo);
    PROTO_OPTIONAL(NvPuC2S, nvpu, Nvpu);
    std::vector<CardC2S> cards{};
    std::vector<ItemC2S> items{};
    PROTO_OPTIONAL(XuanXiuC2S, xuanxiu, Xuanxiu);
    std::vector<EquipC2S> equip{};
    PROTO_OPTIONAL(LibaoC2S, libao, Libao);
    PROTO_OPTIONAL(BuzhenC2S, buzhen, Buzhen);
    PROTO_OPTIONAL(CardLevelUpC2S, cardLevelup, CardLevelup);
    PROTO_OPTIONAL(CopyC2S, copy, Copy);
    PROTO_OPTIONAL(FriendC2S, friend_, Friend);  // `friend` is a C++ keyword
    PROTO_OPTIONAL(TuangouC2S, tuangou, Tuangou);
    PROTO_OPTIONAL(LeitaiC2S, leitai, Leitai);
    PROTO_OPTIONAL(PetC2S, pet, Pet);
    PROTO_OPTIONAL(SkillC2S, skill, Skill);
    PROTO_OPTIONAL(RobC2S, rob, Rob);
    PROTO_OPTIONAL(BonusC2S, bonus, Bonus);
    PROTO_OPTIONAL(ServerNoticeC2S, serverNotice, ServerNotice);
    PROTO_OPTIONAL(MaoxianC2S, maoxian, Maoxian);
    PROTO_OPTIONAL(XinshouYinDaoC2S, yinDao, YinDao);
    PROTO_OPTIONAL(CopyBoxC2S, copyBox, CopyBox);
    PROTO_OPTIONAL(CopyStoryC2S, copyStory, CopyStory);
    PROTO_OPTIONAL(TujianC2s, tujian, Tujian);
    PROTO_OPTIONAL(YunYingC2S, yunying, Yunying);
    PROTO_OPTIONAL(ClearCopyCount, clearCopyCount, ClearCopyCount);
    PROTO_OPTIONAL(LingquJihua, lingqu, Lingqu);
    PROTO_OPTIONAL(ChatC2S, chat, Chat);
    PROTO_OPTIONAL(MailSendC2S, mailSend, MailSend);
    PROTO_OPTIONAL(MailHandleC2S, mailHandle, MailHandle);
    PROTO_OPTIONAL(CardLianhuaC2S, lianhua, Lianhua);
    PROTO_OPTIONAL(BuySthC2S, buySth, BuySth);
    PROTO_OPTIONAL(BossC2S, boss, Boss);
    PROTO_OPTIONAL(ChongbaiOrBishiC2S, cb, Cb);
    PROTO_OPTIONAL(MonvtaC2S, monvta, Monvta);
    PROTO_OPTIONAL(ShengWangC2S, shengwang, Shengwang);
    PROTO_OPTIONAL(XilianC2S, xilian, Xilian);
    PROTO_OPTIONAL(ServerKuangC2S, serverKuang, ServerKuang);
    PROTO_OPTIONAL(UserKuangC2S, userKuang, UserKuang);
    PROTO_OPTIONAL(QiyuanC2S, qiyuan, Qiyuan);
    PROTO_OPTIONAL(CardChangeC2S, cardChange, CardChange);
    PROTO_OPTIONAL(BanghuiInfoC2S, banghuiInfo, BanghuiInfo);
    PROTO_OPTIONAL(HuodongC2S, huodong, Huodong);
    PROTO_OPTIONAL(BanghuiShenqingC2S, banghuiShenqing, BanghuiShenqing);
    PROTO_OPTIONAL(BanghuiTirenC2S, banghuiTiren, BanghuiTiren);
    PROTO_OPTIONAL(BanghuiBuy, banghuiBuy, BanghuiBuy);
    PROTO_OPTIONAL(BanghuiJianshe, banghuiJianshe, BanghuiJianshe);
    PROTO_OPTIONAL(BanghuiChatC2S, banghuiChat, BanghuiChat);
    PROTO_OPTIONAL(DailyTaskRewardC2S, dailyTaskReward, DailyTaskReward);
    PROTO_OPTIONAL(PromoterRewardC2S, promoterReward, PromoterReward);
    PROTO_OPTIONAL(PromoterInfoC2S, promoterInfo, PromoterInfo);
    PROTO_OPTIONAL(JifenShangChengInfoC2S, jifenShangChengInfo, JifenShangChengInfo);
    PROTO_MESSAGE(VossaC2SProto);

    // The envelope's encoding: the header, the present parts and list elements
    // in ascending field number, then the fields kept from an earlier decode.
    proto::Bytes write() const;
};

}  // namespace msg
