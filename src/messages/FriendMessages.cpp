/*
 * Maps the friend, world chat and chat ban members to their wire numbers and names.
 */
#include "messages/FriendMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The accountId here is text, unlike the int32 of the same name in UserInfoC2S. In a chat line the
// list key id comes last, as number 3.
PROTO_TABLE(FriendC2S, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "name", name),
            PROTO_FIELD(3, "accountId", accountId))

PROTO_TABLE(ChatC2S, PROTO_FIELD(1, "info", info))

PROTO_TABLE(FriendS2C, PROTO_FIELD(1, "uid", uid), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "user_level", userLevel), PROTO_FIELD(4, "modify_type", modifyType),
            PROTO_FIELD(5, "user_rank", userRank), PROTO_FIELD(6, "kapais", kapais))

PROTO_TABLE(ChatS2C, PROTO_FIELD(1, "chat_info", chatInfo), PROTO_FIELD(2, "modify_type", modifyType),
            PROTO_FIELD(3, "id", id))

PROTO_TABLE(JinyanS2C, PROTO_FIELD(1, "start_time", startTime), PROTO_FIELD(2, "end_time", endTime),
            PROTO_FIELD(3, "jinyan_shijie", jinyanShijie), PROTO_FIELD(4, "jinyan_banghui", jinyanBanghui),
            PROTO_FIELD(5, "desc", desc))

}  // namespace msg
