/*
 * Maps the event messages to their field numbers and wire names, requests first and replies after.
 * Request wire names repeat the member names, while the replies use snake_case, as in
 * linqu_noon_count for linquNoonCount.
 */
#include "messages/HuodongMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// In YunYingC2S the gift code goes through PROTO_SECRET_FIELD, unlike every other entry in this
// file; keep that form when editing the table. Related fields don't share one order in
// HuodongdetailS2C: the level race has start 1, current 2, reward list 3, but the recharge has
// start 4, reward list 5, current 6. HuodongswitchS2C has its key, id, last at number 4, so a key
// can't be assumed to be field 1.
PROTO_TABLE(HuodongC2S, PROTO_FIELD(1, "platname", platname), PROTO_FIELD(2, "version", version))

PROTO_TABLE(YunYingC2S, PROTO_SECRET_FIELD(1, "cdkey", cdkey),
            PROTO_FIELD(2, "lvHuodongRewardId", lvHuodongRewardId),
            PROTO_FIELD(3, "payHuodongRewardId", payHuodongRewardId),
            PROTO_FIELD(4, "choukaHuodongOrder", choukaHuodongOrder), PROTO_FIELD(5, "collectId", collectId))

PROTO_TABLE(JifenShangChengInfoC2S, PROTO_FIELD(1, "scId", scId))

PROTO_TABLE(HuodongS2C, PROTO_FIELD(1, "linqu_noon_count", linquNoonCount),
            PROTO_FIELD(2, "linqu_afternoon_count", linquAfternoonCount),
            PROTO_FIELD(3, "canbai_xid", canbaiXid), PROTO_FIELD(4, "canbai_day", canbaiDay),
            PROTO_FIELD(5, "canbai_time", canbaiTime))

PROTO_TABLE(HuodongswitchS2C, PROTO_FIELD(1, "start_time", startTime), PROTO_FIELD(2, "end_time", endTime),
            PROTO_FIELD(3, "huodong_flag", huodongFlag), PROTO_FIELD(4, "id", id))

PROTO_TABLE(HuodongdetailS2C, PROTO_FIELD(1, "level_start", levelStart),
            PROTO_FIELD(2, "level_cur", levelCur), PROTO_FIELD(3, "level_reward_list", levelRewardList),
            PROTO_FIELD(4, "chongzhi_start", chongzhiStart),
            PROTO_FIELD(5, "chongzhi_reward_list", chongzhiRewardList),
            PROTO_FIELD(6, "chongzhi_cur", chongzhiCur), PROTO_FIELD(7, "laba_times", labaTimes),
            PROTO_FIELD(8, "laba_rewards_cash", labaRewardsCash),
            PROTO_FIELD(9, "zhuanpan_rewardid", zhuanpanRewardid),
            PROTO_FIELD(10, "zhuanpan_cost", zhuanpanCost), PROTO_FIELD(11, "chouka_data", choukaData),
            PROTO_FIELD(12, "chouka_cost", choukaCost), PROTO_FIELD(13, "chouka_all_cost", choukaAllCost),
            PROTO_FIELD(14, "collect_supply_num", collectSupplyNum),
            PROTO_FIELD(15, "guaguale_jiangci", guagualeJiangci),
            PROTO_FIELD(16, "guaguale_reward", guagualeReward),
            PROTO_FIELD(17, "guaguale_count", guagualeCount))

}  // namespace msg
