/*
 * Ties each guild message struct to its wire form: one table per struct, one entry per member,
 * giving the field number, the wire name and the C++ member. The header declares the members with
 * their types but no numbers or wire names, so these tables are where both are set, and a member
 * added there needs an entry here to get them. In the request tables the wire name equals the
 * member name, as in banghuiId; the reply tables use snake_case, so create_time maps to
 * createTime. Numbers start at 1 in each table and follow the header's member order without gaps.
 */
#include "messages/GuildMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// Numbers belong to one table and don't carry over between messages, even for equal names: userId
// is 2 in BanghuiShenqingC2S but 1 in BanghuiTirenC2S, and bid is 1 in the guild list and details,
// 4 in BanghuiselfdataS2C and 14 in GonghuiS2C. Copying an entry from one table to another
// therefore means checking its number. The wire names differ as well: GonghuiS2C has canbai_cout
// at 18, while BanghuiselfdataS2C has canbai_count at 7, so the two spellings must not be unified.
// A number or name changed here without the server would no longer match what it sends or expects.
PROTO_TABLE(BanghuiInfoC2S, PROTO_FIELD(1, "iconId", iconId), PROTO_FIELD(2, "banghuiName", banghuiName),
            PROTO_FIELD(3, "banghuiId", banghuiId), PROTO_FIELD(4, "password", password),
            PROTO_FIELD(5, "newpassword", newpassword), PROTO_FIELD(6, "gonggao", gonggao),
            PROTO_FIELD(7, "xuanyan", xuanyan), PROTO_FIELD(8, "redPacketId", redPacketId))

PROTO_TABLE(BanghuiShenqingC2S, PROTO_FIELD(1, "accept", accept), PROTO_FIELD(2, "userId", userId),
            PROTO_FIELD(3, "banghuiId", banghuiId))

PROTO_TABLE(BanghuiTirenC2S, PROTO_FIELD(1, "userId", userId), PROTO_FIELD(2, "banghuiId", banghuiId))

PROTO_TABLE(BanghuiBuy, PROTO_FIELD(1, "xid", xid))

PROTO_TABLE(BanghuiJianshe, PROTO_FIELD(1, "xid", xid))

PROTO_TABLE(GonghuiS2C, PROTO_FIELD(1, "gonggao", gonggao), PROTO_FIELD(2, "create_time", createTime),
            PROTO_FIELD(3, "xuanyan", xuanyan), PROTO_FIELD(4, "person_num", personNum),
            PROTO_FIELD(5, "banghui_name", banghuiName), PROTO_FIELD(6, "banghui_level", banghuiLevel),
            PROTO_FIELD(7, "banghui_icon", banghuiIcon), PROTO_FIELD(8, "huizhang_name", huizhangName),
            PROTO_FIELD(9, "huizhang_uid", huizhangUid), PROTO_FIELD(10, "jiangshedu", jiangshedu),
            PROTO_FIELD(11, "guanggongmiao_level", guanggongmiaoLevel),
            PROTO_FIELD(12, "dating_level", datingLevel),
            PROTO_FIELD(13, "shangcheng_level", shangchengLevel), PROTO_FIELD(14, "bid", bid),
            PROTO_FIELD(15, "zhenping_refresh_time", zhenpingRefreshTime),
            PROTO_FIELD(16, "zhenping_list", zhenpingList),
            PROTO_FIELD(17, "juanxian_record", juanxianRecord), PROTO_FIELD(18, "canbai_cout", canbaiCout),
            PROTO_FIELD(19, "coin_buff", coinBuff), PROTO_FIELD(20, "coin_buff_end_time", coinBuffEndTime),
            PROTO_FIELD(21, "banghuizhan_baoming_time", banghuizhanBaomingTime),
            PROTO_FIELD(22, "banghuizhan_battle_time", banghuizhanBattleTime),
            PROTO_FIELD(23, "banghuizhan_reward_time", banghuizhanRewardTime),
            PROTO_FIELD(24, "banghuizhan_duration_time", banghuizhanDurationTime),
            PROTO_FIELD(25, "has_baoming_banghuizhan", hasBaomingBanghuizhan))

PROTO_TABLE(BanghuiliebiaoS2C, PROTO_FIELD(1, "bid", bid), PROTO_FIELD(2, "person_num", personNum),
            PROTO_FIELD(3, "banghui_name", banghuiName), PROTO_FIELD(4, "banghui_level", banghuiLevel),
            PROTO_FIELD(5, "banghui_icon", banghuiIcon), PROTO_FIELD(6, "huizhang_name", huizhangName),
            PROTO_FIELD(7, "huizhang_uid", huizhangUid))

PROTO_TABLE(BanghuixiangqingS2C, PROTO_FIELD(1, "bid", bid), PROTO_FIELD(2, "person_num", personNum),
            PROTO_FIELD(3, "banghui_name", banghuiName), PROTO_FIELD(4, "banghui_level", banghuiLevel),
            PROTO_FIELD(5, "banghui_icon", banghuiIcon), PROTO_FIELD(6, "huizhang_name", huizhangName),
            PROTO_FIELD(7, "huizhang_uid", huizhangUid), PROTO_FIELD(8, "create_time", createTime),
            PROTO_FIELD(9, "xuanyan", xuanyan))

PROTO_TABLE(BanghuiselfdataS2C, PROTO_FIELD(1, "his_gongxian", hisGongxian),
            PROTO_FIELD(2, "cur_gongxian", curGongxian), PROTO_FIELD(3, "shengqing_list", shengqingList),
            PROTO_FIELD(4, "bid", bid), PROTO_FIELD(5, "banghui_daoju", banghuiDaoju),
            PROTO_FIELD(6, "juanxian", juanxian), PROTO_FIELD(7, "canbai_count", canbaiCount),
            PROTO_FIELD(8, "has_chuzhan", hasChuzhan))

PROTO_TABLE(ShengqingpersionS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "vip_level", vipLevel), PROTO_FIELD(4, "leitai_rank", leitaiRank),
            PROTO_FIELD(5, "user_level", userLevel))

PROTO_TABLE(BanghuipersionS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "vip_level", vipLevel), PROTO_FIELD(4, "leitai_rank", leitaiRank),
            PROTO_FIELD(5, "user_level", userLevel), PROTO_FIELD(6, "total_gongxian", totalGongxian),
            PROTO_FIELD(7, "shengyu_gongxian", shengyuGongxian), PROTO_FIELD(8, "zhiwei", zhiwei),
            PROTO_FIELD(9, "banghuizhan_flag", banghuizhanFlag))

}  // namespace msg
