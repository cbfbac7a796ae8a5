/*
 * Maps card, line-up and codex members to their wire numbers and names, camelCase in requests and
 * snake_case in replies.
 */
#include "messages/CardMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// Both xid and id occur in a CardS2C: number 1 is the xid, while the list key id is number 4,
// although it is number 1 in the requests.
PROTO_TABLE(CardC2S, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "buzhenSkills", buzhenSkills),
            PROTO_FIELD(3, "removeSkillId", removeSkillId))

PROTO_TABLE(BuzhenC2S, PROTO_FIELD(1, "indexes", indexes))

PROTO_TABLE(CardLevelUpC2S, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "indexes", indexes))

PROTO_TABLE(TujianC2s, PROTO_FIELD(1, "tujianXid", tujianXid))

PROTO_TABLE(CardS2C, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "level", level), PROTO_FIELD(3, "exp", exp),
            PROTO_FIELD(4, "id", id), PROTO_FIELD(5, "modify_type", modifyType),
            PROTO_FIELD(6, "wuxing", wuxing), PROTO_FIELD(7, "use_headpic", useHeadpic),
            PROTO_FIELD(8, "headpic", headpic))

PROTO_TABLE(ChuzhenS2C, PROTO_FIELD(1, "chuzhen_data", chuzhenData))

PROTO_TABLE(CardcountS2C, PROTO_FIELD(1, "num", num), PROTO_FIELD(2, "xid", xid))

PROTO_TABLE(TujianS2C, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "status", status))

}  // namespace msg
