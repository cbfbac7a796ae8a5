/*
 * Maps the arena and plunder structs to their field numbers and wire names, two requests followed
 * by three replies.
 */
#include "messages/LeitaiMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The requests name a player userId, the replies uid, both at number 1. LueduopersionS2C repeats
// the five entries of LeitaipersionS2C and adds pro_reward at 6 and person_type at 7, so a change
// to the shared five concerns both tables.
PROTO_TABLE(LeitaiC2S, PROTO_FIELD(1, "userId", userId), PROTO_FIELD(2, "rank", rank),
            PROTO_FIELD(3, "useCash", useCash))

PROTO_TABLE(RobC2S, PROTO_FIELD(1, "userId", userId), PROTO_FIELD(2, "itemId", itemId),
            PROTO_FIELD(3, "userType", userType))

PROTO_TABLE(LeitaiS2C, PROTO_FIELD(1, "lenque_time", lenqueTime), PROTO_FIELD(2, "fafang_time", fafangTime),
            PROTO_FIELD(3, "my_rank", myRank), PROTO_FIELD(4, "tiaozhan_count", tiaozhanCount),
            PROTO_FIELD(5, "last_rank", lastRank), PROTO_FIELD(6, "baoxiang_status", baoxiangStatus))

PROTO_TABLE(LeitaipersionS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "user_rank", userRank),
            PROTO_FIELD(5, "kapais", kapais))

PROTO_TABLE(LueduopersionS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "user_rank", userRank),
            PROTO_FIELD(5, "kapais", kapais), PROTO_FIELD(6, "pro_reward", proReward),
            PROTO_FIELD(7, "person_type", personType))

}  // namespace msg
