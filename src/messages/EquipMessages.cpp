/*
 * Maps the equipment members to their wire numbers and names.
 */
#include "messages/EquipMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// Proposed re-roll changes follow the bonuses in force in the same order, four numbers later:
// atk_xilian 6 pairs with atk_xilian_up 10, and speed_xilian 9 with speed_xilian_up 13.
PROTO_TABLE(EquipC2S, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "xid", xid))

PROTO_TABLE(XilianC2S, PROTO_FIELD(1, "equipId", equipId), PROTO_FIELD(2, "type", type))

PROTO_TABLE(EquipS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "xid", xid), PROTO_FIELD(3, "level", level),
            PROTO_FIELD(4, "card_id", cardId), PROTO_FIELD(5, "modify_type", modifyType),
            PROTO_FIELD(6, "atk_xilian", atkXilian), PROTO_FIELD(7, "hp_xilian", hpXilian),
            PROTO_FIELD(8, "def_xilian", defXilian), PROTO_FIELD(9, "speed_xilian", speedXilian),
            PROTO_FIELD(10, "atk_xilian_up", atkXilianUp), PROTO_FIELD(11, "hp_xilian_up", hpXilianUp),
            PROTO_FIELD(12, "def_xilian_up", defXilianUp), PROTO_FIELD(13, "speed_xilian_up", speedXilianUp),
            PROTO_FIELD(14, "xilian_state", xilianState))

}  // namespace msg
