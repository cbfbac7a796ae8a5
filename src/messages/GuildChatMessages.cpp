/*
 * Maps guild chat and red packet members to their wire numbers and names.
 */
#include "messages/GuildChatMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// A guild chat line uses the same numbers and names as a world chat line. The cash field is
// chongzhi_cash in HongbaoS2C but chonghzi_cash in ChongzhijiluS2C, so neither entry can be copied
// to the other.
PROTO_TABLE(BanghuiChatC2S, PROTO_FIELD(1, "info", info))

PROTO_TABLE(BanghuichatS2C, PROTO_FIELD(1, "chat_info", chatInfo), PROTO_FIELD(2, "modify_type", modifyType),
            PROTO_FIELD(3, "id", id))

PROTO_TABLE(HongbaoS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "user_name", userName),
            PROTO_FIELD(3, "left_count", leftCount), PROTO_FIELD(4, "chongzhi_cash", chongzhiCash))

PROTO_TABLE(ChongzhijiluS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "user_chongzhi", userChongzhi),
            PROTO_FIELD(3, "chonghzi_cash", chonghziCash))

PROTO_TABLE(LingqujiluS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "lingqu_name", lingquName),
            PROTO_FIELD(3, "lingqu_count", lingquCount), PROTO_FIELD(4, "chongzhi_name", chongzhiName))

}  // namespace msg
