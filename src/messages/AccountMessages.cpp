/*
 * Binds the account request members to their wire numbers and names, which must match the server's
 * schema.
 */
#include "messages/AccountMessages.h"

#include "proto/FieldTable.h"

namespace msg {

PROTO_TABLE(AccountC2S, PROTO_FIELD(1, "deviceToken", deviceToken))

PROTO_TABLE(UserInfoC2S, PROTO_FIELD(1, "userName", userName), PROTO_FIELD(2, "accountId", accountId),
            PROTO_FIELD(3, "zoneId", zoneId), PROTO_FIELD(5, "roleId", roleId))

}  // namespace msg
