/*
 * Maps the two mail requests and the mail reply to their field numbers and wire names.
 */
#include "messages/MailMessages.h"

#include "proto/FieldTable.h"

namespace msg {

// The odd spellings hanleStatus and cotent occur in both the wire name and the member; correcting
// the quoted name would break the match with the server.
PROTO_TABLE(MailSendC2S, PROTO_FIELD(1, "receiveUserId", receiveUserId),
            PROTO_FIELD(2, "receiveUserName", receiveUserName), PROTO_FIELD(3, "mailXid", mailXid),
            PROTO_FIELD(4, "vars", vars))

PROTO_TABLE(MailHandleC2S, PROTO_FIELD(1, "mailId", mailId), PROTO_FIELD(2, "hanleStatus", hanleStatus))

PROTO_TABLE(MailS2C, PROTO_FIELD(1, "type", type), PROTO_FIELD(2, "title", title),
            PROTO_FIELD(3, "cotent", cotent), PROTO_FIELD(4, "rewards", rewards),
            PROTO_FIELD(5, "sender", sender), PROTO_FIELD(6, "sender_uid", senderUid),
            PROTO_FIELD(7, "send_time", sendTime), PROTO_FIELD(8, "id", id),
            PROTO_FIELD(9, "modify_type", modifyType))

}  // namespace msg
