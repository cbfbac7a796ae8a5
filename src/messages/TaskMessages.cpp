/*
 * Describes the task, growth-plan, notice and recruitment messages as tables of numbered fields,
 * requests first and then replies.
 */
#include "messages/TaskMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// A level reward claim for row 3 and comrade 120 fills `rewardType` with 1, `rewardXid` with 3 and
// `rewardPromoterUserid` with 120, as fields 1, 2 and 3. All are int32, so exchanged numbers would
// still decode, but as another claim.
PROTO_TABLE(ServerNoticeC2S, PROTO_FIELD(1, "zoneId", zoneId))

PROTO_TABLE(LingquJihua, PROTO_FIELD(1, "jihuaXid", jihuaXid))

PROTO_TABLE(DailyTaskRewardC2S, PROTO_FIELD(1, "rewardXid", rewardXid))

PROTO_TABLE(PromoterRewardC2S, PROTO_FIELD(1, "rewardType", rewardType),
            PROTO_FIELD(2, "rewardXid", rewardXid),
            PROTO_FIELD(3, "rewardPromoterUserid", rewardPromoterUserid))

PROTO_TABLE(PromoterInfoC2S, PROTO_FIELD(1, "cdkey", cdkey))

PROTO_TABLE(DailyquestS2C, PROTO_FIELD(1, "baoxiang_lingqu", baoxiangLingqu),
            PROTO_FIELD(2, "renwu_detail", renwuDetail))

PROTO_TABLE(ChengzhangS2C, PROTO_FIELD(1, "has_goumai", hasGoumai), PROTO_FIELD(2, "lingqu_msg", lingquMsg))

PROTO_TABLE(TongzhiS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "xid", xid), PROTO_FIELD(3, "args", args),
            PROTO_FIELD(4, "special_desc", specialDesc))

PROTO_TABLE(ZhanyouS2C, PROTO_FIELD(1, "friend_uid", friendUid), PROTO_FIELD(2, "friend_name", friendName),
            PROTO_FIELD(3, "friend_code", friendCode), PROTO_FIELD(4, "has_rewards", hasRewards),
            PROTO_FIELD(5, "level_rewards", levelRewards),
            PROTO_FIELD(6, "chongzhi_rewards", chongzhiRewards))

}  // namespace msg
