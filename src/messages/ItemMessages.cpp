/*
 * Maps the item, gift pack, chest and gift code structs to their field numbers and wire names.
 */
#include "messages/ItemMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// ItemC2S and ItemS2C have identical entries, but the header makes both members required in the
// request and optional in the reply, so the two aren't interchangeable.
PROTO_TABLE(ItemC2S, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "num", num))

PROTO_TABLE(LibaoC2S, PROTO_FIELD(1, "dengluId", dengluId), PROTO_FIELD(2, "shengjiId", shengjiId),
            PROTO_FIELD(3, "chongzhiId", chongzhiId))

PROTO_TABLE(BonusC2S, PROTO_FIELD(1, "bonusXid", bonusXid))

PROTO_TABLE(ItemS2C, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "num", num))

PROTO_TABLE(RewardsS2C, PROTO_FIELD(1, "login_rewards", loginRewards),
            PROTO_FIELD(2, "levelup_rewards", levelupRewards),
            PROTO_FIELD(3, "chongzhi_rewards", chongzhiRewards))

PROTO_TABLE(BonusS2C, PROTO_FIELD(1, "reward_type", rewardType), PROTO_FIELD(2, "reward_xid", rewardXid))

PROTO_TABLE(CdkeyS2C, PROTO_FIELD(1, "rewards", rewards), PROTO_FIELD(2, "name", name))

}  // namespace msg
