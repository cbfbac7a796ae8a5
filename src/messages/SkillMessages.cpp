/*
 * Ties the skill, mount, wish and card-change parts to their numbered fields. Card ids are 64-bit
 * in these messages, while skill and mount ids are 32-bit.
 */
#include "messages/SkillMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// Skill and mount rows look alike but number their fields differently: `id` is 1 and `xid` 2 for a
// skill, the reverse for a mount, and `pos_id` is 6 against 3. Copying entries from one table to
// the other would swap int32 values unnoticed.
PROTO_TABLE(SkillC2S, PROTO_FIELD(1, "skillId", skillId), PROTO_FIELD(2, "skillIndexes", skillIndexes),
            PROTO_FIELD(3, "composeSkillXid", composeSkillXid))

PROTO_TABLE(PetC2S, PROTO_FIELD(1, "petId", petId), PROTO_FIELD(2, "buzhenIndexes", buzhenIndexes),
            PROTO_FIELD(3, "posId", posId))

PROTO_TABLE(QiyuanC2S, PROTO_FIELD(1, "posXid", posXid), PROTO_FIELD(2, "sthXid", sthXid),
            PROTO_FIELD(3, "count", count))

PROTO_TABLE(CardLianhuaC2S, PROTO_FIELD(1, "cardId", cardId))

PROTO_TABLE(CardChangeC2S, PROTO_FIELD(1, "cardId", cardId), PROTO_FIELD(2, "setCards", setCards))

PROTO_TABLE(SkillS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "xid", xid), PROTO_FIELD(3, "level", level),
            PROTO_FIELD(4, "card_id", cardId), PROTO_FIELD(5, "modify_type", modifyType),
            PROTO_FIELD(6, "pos_id", posId), PROTO_FIELD(7, "exp", exp))

PROTO_TABLE(PetS2C, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "id", id), PROTO_FIELD(3, "pos_id", posId),
            PROTO_FIELD(4, "level", level), PROTO_FIELD(5, "rate", rate),
            PROTO_FIELD(6, "modify_type", modifyType))

PROTO_TABLE(QiyuanS2C, PROTO_FIELD(1, "qiyuan_stats", qiyuanStats),
            PROTO_FIELD(2, "select_posids", selectPosids), PROTO_FIELD(3, "select_suipians", selectSuipians))

}  // namespace msg
