/*
 * Defines the field tables for the tutorial step, the player record and the reply extras. Each
 * entry joins a field number and a text name to a struct member, so the numbers here and the
 * member types in the header together fix the format. The tutorial step appears on both sides: a
 * request carries it as field 1 of its own small part, and the player record brings it back as
 * field 22.
 */
#include "messages/PlayerMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The `_null` flags in the extras exist because a list without elements puts nothing into a
// message, so an empty list and one that was not sent look alike. They are not one block: they sit
// at 8 to 11, 14 to 18 and 20 to 22, with ordinary results between them. Names such as
// `banghui_persoion_null` must keep their spelling, since they are the message's own names.
// `chongzhi_item_count` is bound to a text member despite its name.
PROTO_TABLE(XinshouYinDaoC2S, PROTO_FIELD(1, "step", step))

PROTO_TABLE(UserS2C, PROTO_FIELD(1, "user_level", userLevel), PROTO_FIELD(2, "user_exp", userExp),
            PROTO_FIELD(3, "user_money", userMoney), PROTO_FIELD(4, "user_cash", userCash),
            PROTO_FIELD(5, "current_tili", currentTili), PROTO_FIELD(6, "tili_refresh_time", tiliRefreshTime),
            PROTO_FIELD(7, "login_days", loginDays), PROTO_FIELD(8, "tili_item_num", tiliItemNum),
            PROTO_FIELD(9, "tili_limit", tiliLimit), PROTO_FIELD(10, "current_yongqi", currentYongqi),
            PROTO_FIELD(11, "yongqi_limit", yongqiLimit),
            PROTO_FIELD(12, "yongqi_refresh_time", yongqiRefreshTime),
            PROTO_FIELD(13, "current_flag", currentFlag), PROTO_FIELD(14, "flag_limit", flagLimit),
            PROTO_FIELD(15, "flag_refresh_time", flagRefreshTime),
            PROTO_FIELD(16, "jieshuo_lanwei", jieshuoLanwei),
            PROTO_FIELD(17, "yongqi_goumai_count", yongqiGoumaiCount), PROTO_FIELD(18, "vip_level", vipLevel),
            PROTO_FIELD(19, "vip_exp", vipExp), PROTO_FIELD(20, "yongqi_send_friends", yongqiSendFriends),
            PROTO_FIELD(21, "shouchong_flag", shouchongFlag), PROTO_FIELD(22, "step", step),
            PROTO_FIELD(23, "clear_tiaozhan_count", clearTiaozhanCount),
            PROTO_FIELD(24, "flag_vip_reward", flagVipReward), PROTO_FIELD(25, "user_hun", userHun),
            PROTO_FIELD(26, "user_shengwang", userShengwang),
            PROTO_FIELD(27, "chongzhi_item_count", chongzhiItemCount),
            PROTO_FIELD(28, "user_jifen", userJifen))

PROTO_TABLE(
    ExtrdataS2C, PROTO_FIELD(1, "copy", copy), PROTO_FIELD(2, "rnd_friend", rndFriend),
    PROTO_FIELD(3, "saodang_fresh_time", saodangFreshTime), PROTO_FIELD(4, "has_new_chat", hasNewChat),
    PROTO_FIELD(5, "has_reward_suipian", hasRewardSuipian), PROTO_FIELD(6, "jingkuang_fight", jingkuangFight),
    PROTO_FIELD(7, "xitongkuang_money", xitongkuangMoney),
    PROTO_FIELD(8, "jingkuang_log_null", jingkuangLogNull), PROTO_FIELD(9, "huodong_null", huodongNull),
    PROTO_FIELD(10, "shengqingpersion_null", shengqingpersionNull),
    PROTO_FIELD(11, "banghui_persoion_null", banghuiPersoionNull), PROTO_FIELD(12, "mail_count", mailCount),
    PROTO_FIELD(13, "guide_upgrade", guideUpgrade), PROTO_FIELD(14, "xitongkuang_null", xitongkuangNull),
    PROTO_FIELD(15, "baomingbanghui_null", baomingbanghuiNull),
    PROTO_FIELD(16, "banghuizhanjifen_null", banghuizhanjifenNull),
    PROTO_FIELD(17, "banghuizhandetail_null", banghuizhandetailNull),
    PROTO_FIELD(18, "gerenzhanji_null", gerenzhanjiNull),
    PROTO_FIELD(19, "rnd_baoxiang_reward", rndBaoxiangReward),
    PROTO_FIELD(20, "chongzhijilu_null", chongzhijiluNull),
    PROTO_FIELD(21, "lingqujilu_null", lingqujiluNull), PROTO_FIELD(22, "hongbao_null", hongbaoNull))

}  // namespace msg
