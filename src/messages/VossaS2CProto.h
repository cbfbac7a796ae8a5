// The reply envelope: the game server's answer to one request, a header and
// the parts the handler touched. The client only decodes it.
#pragma once

#include "messages/CardBattleMessages.h"
#include "messages/ItemMessages.h"
#include "messages/MaidMessages.h"
#include "messages/PlayerMessages.h"
#include "messages/ShopMessages.h"
#include "messages/SocialMessages.h"
#include "messages/TaskMessages.h"

namespace msg {

// A single part holds a part or nothing (`has...`, `clear...`). A list starts
// absent (std::nullopt) and comes into being with its first element, so an
// absent list differs from a present, empty one, which only the reply
// dispatcher makes. Header fields are plain: one that did not arrive reads as
// an empty text or 0; the two times also tell whether they arrived
// (hasTimeStamp, hasTimeStart).
struct VossaS2CProto {
    PROTO_REQUIRED(std::string, rce);
    PROTO_REQUIRED(std::int32_t, retCode);
    PROTO_REQUIRED(std::string, extr);
    PROTO_REQUIRED_SEEN(proto::UInt64, timeStamp, TimeStamp);
    PROTO_REQUIRED_SEEN(proto::UInt64, timeStart, TimeStart);
    PROTO_OPTIONAL(UserS2C, user, User);
    PROTO_OPTIONAL(NvpuS2C, nvpu, Nvpu);
    std::optional<std::vector<CardS2C>> cards{};
    PROTO_OPTIONAL(UsertreeS2C, usertree, Usertree);
    PROTO_OPTIONAL(RewardsS2C, rewards, Rewards);
    std::optional<std::vector<ItemS2C>> items{};
    PROTO_OPTIONAL(XuanxiuS2C, xuanxiu, Xuanxiu);
    std::optional<std::vector<EquipS2C>> equips{};
    PROTO_OPTIONAL(ChuzhenS2C, chuzhen, Chuzhen);
    PROTO_OPTIONAL(TuangouS2C, tuangou, Tuangou);
    PROTO_OPTIONAL(BattleS2C, battle, Battle);
    std::optional<std::vector<BattlekapaiS2C>> battlekapais{};
    std::optional<std::vector<RoundresultS2C>> roundresults{};
    std::optional<std::vector<CopyS2C>> copys{};
    PROTO_OPTIONAL(LeitaiS2C, leitai, Leitai);
    std::optional<std::vector<LeitaipersionS2C>> leitaipersions{};
    std::optional<std::vector<FriendS2C>> friends{};
    std::optional<std::vector<TongzhiS2C>> tongzhis{};
    PROTO_OPTIONAL(BonusS2C, bonus, Bonus);
    std::optional<std::vector<SkillS2C>> skills{};
    std::optional<std::vector<LueduopersionS2C>> lueduopersions{};
    std::optional<std::vector<MaoxianS2C>> maoxians{};
    std::optional<std::vector<PetS2C>> pets{};
    PROTO_OPTIONAL(YunshiS2C, yunshi, Yunshi);
    PROTO_OPTIONAL(HuodongS2C, huodong, Huodong);
    std::optional<std::vector<CopyboxS2C>> copyboxs{};
    PROTO_OPTIONAL(ExtrdataS2C, extrdata, Extrdata);
    std::optional<std::vector<CardcountS2C>> cardcounts{};
    std::optional<std::vector<TujianS2C>> tujians{};
    PROTO_OPTIONAL(ChengzhangS2C, chengzhang, Chengzhang);
    std::optional<std::vector<ChatS2C>> chats{};
    PROTO_OPTIONAL(NewxuanxiuS2C, newxuanxiu, Newxuanxiu);
    PROTO_OPTIONAL(ShenmishangdianS2C, shenmishangdian, Shenmishangdian);
    std::optional<std::vector<BosspaimingpersionS2C>> bosspaimingpersions{};
    std::optional<std::vector<BosstiaozhanS2C>> bosstiaozhans{};
    std::optional<std::vector<DengjirankS2C>> dengjiranks{};
    std::optional<std::vector<LianshengrankS2C>> lianshengranks{};
    std::optional<std::vector<XiongbarankS2C>> xiongbaranks{};
    std::optional<std::vector<TuhaorankS2C>> tuhaoranks{};
    PROTO_OPTIONAL(RankoptS2C, rankopt, Rankopt);
    PROTO_OPTIONAL(MonvS2C, monv, Monv);
    std::optional<std::vector<MonvpersionS2C>> monvpersions{};
    PROTO_OPTIONAL(LimitbuyS2C, limitbuy, Limitbuy);
    PROTO_OPTIONAL(QiyuanS2C, qiyuan, Qiyuan);
    std::optional<std::vector<XitongkuangS2C>> xitongkuangs{};
    PROTO_OPTIONAL(XitongkuangpersonS2C, xitongkuangperson, Xitongkuangperson);
    std::optional<std::vector<JinkuanglogS2C>> jinkuanglogs{};
    PROTO_OPTIONAL(JinkuangS2C, jinkuang, Jinkuang);
    PROTO_OPTIONAL(GonghuiS2C, gonghui, Gonghui);
    std::optional<std::vector<BanghuiliebiaoS2C>> banghuiliebiaos{};
    PROTO_OPTIONAL(BanghuixiangqingS2C, banghuixiangqing, Banghuixiangqing);
    PROTO_OPTIONAL(BanghuiselfdataS2C, banghuiselfdata, Banghuiselfdata);
    std::optional<std::vector<HuodongswitchS2C>> huodongswitchs{};
    PROTO_OPTIONAL(HuodongdetailS2C, huodongdetail, Huodongdetail);
    std::optional<std::vector<ShengqingpersionS2C>> shengqingpersions{};
    std::optional<std::vector<BanghuipersionS2C>> banghuipersions{};
    PROTO_OPTIONAL(DailyquestS2C, dailyquest, Dailyquest);
    std::optional<std::vector<BanghuichatS2C>> banghuichats{};
    PROTO_OPTIONAL(CdkeyS2C, cdkey, Cdkey);
    PROTO_OPTIONAL(JinyanS2C, jinyan, Jinyan);
    std::optional<std::vector<MailS2C>> mails{};
    PROTO_OPTIONAL(ZhanyouS2C, zhanyou, Zhanyou);
    std::optional<std::vector<BaomingbanghuiS2C>> baomingbanghuis{};
    std::optional<std::vector<BanghuizhanjifenS2C>> banghuizhanjifens{};
    std::optional<std::vector<BanghuizhandetailS2C>> banghuizhandetails{};
    std::optional<std::vector<GerenzhanjiS2C>> gerenzhanjis{};
    std::optional<std::vector<ChongzhijiluS2C>> chongzhijilus{};
    std::optional<std::vector<LingqujiluS2C>> lingqujilus{};
    std::optional<std::vector<HongbaoS2C>> hongbaos{};
    PROTO_MESSAGE(VossaS2CProto);

    // The reply envelope's own serialisation is zero bytes, whatever it holds:
    // the client never sends one. proto::encode still encodes it from its
    // table, which the local server stand-in uses to produce replies.
    proto::Bytes write() const;
};

}  // namespace msg
