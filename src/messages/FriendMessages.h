// Friends, world chat and chat bans: the request parts of a friend operation and of a
// world chat line, and the reply parts of friends, world chat lines and the ban record.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `friend`: `id` names the friend to delete or to give courage to, `name`
// the player to add. No builder sets `accountId`.
struct FriendC2S {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::string, name, Name);
    PROTO_OPTIONAL(std::string, accountId, AccountId);
    PROTO_MESSAGE(FriendC2S);
};

// Request part `chat`: one world chat line. `info` is required, so it is always written.
struct ChatC2S {
    PROTO_REQUIRED(std::string, info);
    PROTO_MESSAGE(ChatC2S);
};

// Reply list `friends`: one friend, keyed by `uid`; `modify_type` -1 marks a deleted
// friendship, and absent fields keep their stored values.
struct FriendS2C {
    PROTO_OPTIONAL(std::int32_t, uid, Uid);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, userLevel, UserLevel);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_OPTIONAL(std::int32_t, userRank, UserRank);
    PROTO_OPTIONAL(std::string, kapais, Kapais);
    PROTO_MESSAGE(FriendS2C);
};

// Reply list `chats`: one world chat line, keyed by its fixed64 `id`.
struct ChatS2C {
    PROTO_OPTIONAL(std::string, chatInfo, ChatInfo);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_OPTIONAL(proto::UInt64, id, Id);
    PROTO_MESSAGE(ChatS2C);
};

// Reply part `jinyan`: the player's chat ban. Both times are server milliseconds; an
// `end_time` of 0 means no ban.
struct JinyanS2C {
    PROTO_OPTIONAL(proto::UInt64, startTime, StartTime);
    PROTO_OPTIONAL(proto::UInt64, endTime, EndTime);
    PROTO_OPTIONAL(std::int32_t, jinyanShijie, JinyanShijie);
    PROTO_OPTIONAL(std::int32_t, jinyanBanghui, JinyanBanghui);
    PROTO_OPTIONAL(std::string, desc, Desc);
    PROTO_MESSAGE(JinyanS2C);
};

}  // namespace msg
