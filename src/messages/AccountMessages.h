// The two account request parts of the schema. No request fills them; they are
// declared so that the envelope can carry and decode them.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `account`.
struct AccountC2S {
    PROTO_OPTIONAL(std::string, deviceToken, DeviceToken);
    PROTO_MESSAGE(AccountC2S);
};

// Request part `userInfo`. `accountId` is an int32 here, unlike the envelope's
// text `accountId`; number 4 carries no field.
struct UserInfoC2S {
    PROTO_REQUIRED(std::string, userName);
    PROTO_REQUIRED(std::int32_t, accountId);
    PROTO_REQUIRED(std::int32_t, zoneId);
    PROTO_OPTIONAL(std::int32_t, roleId, RoleId);
    PROTO_MESSAGE(UserInfoC2S);
};

}  // namespace msg
