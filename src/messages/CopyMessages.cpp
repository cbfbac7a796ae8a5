/*
 * Maps the stage and chest members to their wire numbers and names.
 */
#include "messages/CopyMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The stage is called xid in a fight request but copyXid in story and reset requests; each is
// number 1, yet the names are not interchangeable.
PROTO_TABLE(CopyC2S, PROTO_FIELD(1, "xid", xid))

PROTO_TABLE(CopyBoxC2S, PROTO_FIELD(1, "boxId", boxId))

PROTO_TABLE(CopyStoryC2S, PROTO_FIELD(1, "copyXid", copyXid))

PROTO_TABLE(ClearCopyCount, PROTO_FIELD(1, "copyXid", copyXid))

PROTO_TABLE(CopyS2C, PROTO_FIELD(1, "xid", xid), PROTO_FIELD(2, "count", count),
            PROTO_FIELD(3, "status", status), PROTO_FIELD(4, "modify_type", modifyType),
            PROTO_FIELD(5, "drop_card", dropCard), PROTO_FIELD(6, "drop_item", dropItem),
            PROTO_FIELD(7, "drop_cash", dropCash), PROTO_FIELD(8, "drop_collect_items", dropCollectItems))

PROTO_TABLE(CopyboxS2C, PROTO_FIELD(1, "id", id), PROTO_FIELD(2, "modify_type", modifyType))

}  // namespace msg
