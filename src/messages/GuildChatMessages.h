// The guild chat and red packets: the request part of a guild chat line and the reply
// parts of the chat lines, the guild's red packets and their recharge and claim logs.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `banghuiChat`: one guild chat line. `info` is required, so it is
// always written.
struct BanghuiChatC2S {
    PROTO_REQUIRED(std::string, info);
    PROTO_MESSAGE(BanghuiChatC2S);
};

// Reply list `banghuichats`: one guild chat line, keyed by its fixed64 `id`;
// `chat_info` is a JSON object.
struct BanghuichatS2C {
    PROTO_OPTIONAL(std::string, chatInfo, ChatInfo);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_OPTIONAL(proto::UInt64, id, Id);
    PROTO_MESSAGE(BanghuichatS2C);
};

// Reply list `hongbaos`: one red packet of the player's guild, keyed by `id`.
struct HongbaoS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::string, userName, UserName);
    PROTO_OPTIONAL(std::int32_t, leftCount, LeftCount);
    PROTO_OPTIONAL(std::int32_t, chongzhiCash, ChongzhiCash);
    PROTO_MESSAGE(HongbaoS2C);
};

// Reply list `chongzhijilus`: one recharge that filled a red packet. The wire name
// `chonghzi_cash` is the server's spelling.
struct ChongzhijiluS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::string, userChongzhi, UserChongzhi);
    PROTO_OPTIONAL(std::int32_t, chonghziCash, ChonghziCash);
    PROTO_MESSAGE(ChongzhijiluS2C);
};

// Reply list `lingqujilus`: one claim from a red packet.
struct LingqujiluS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::string, lingquName, LingquName);
    PROTO_OPTIONAL(std::int32_t, lingquCount, LingquCount);
    PROTO_OPTIONAL(std::string, chongzhiName, ChongzhiName);
    PROTO_MESSAGE(LingqujiluS2C);
};

}  // namespace msg
