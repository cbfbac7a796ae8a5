// Mail: the request parts that send a message to a player and mark a mail handled,
// and the reply part of one mail.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `mailSend`: a message to another player. No builder sets `mailXid`.
struct MailSendC2S {
    PROTO_OPTIONAL(std::int32_t, receiveUserId, ReceiveUserId);
    PROTO_OPTIONAL(std::string, receiveUserName, ReceiveUserName);
    PROTO_OPTIONAL(std::int32_t, mailXid, MailXid);
    PROTO_OPTIONAL(std::string, vars, Vars);
    PROTO_MESSAGE(MailSendC2S);
};

// Request part `mailHandle`: marks one mail handled. `mailId` is 32-bit although mail
// ids are 64-bit, and `hanleStatus` is the server's spelling.
struct MailHandleC2S {
    PROTO_OPTIONAL(std::int32_t, mailId, MailId);
    PROTO_OPTIONAL(std::int32_t, hanleStatus, HanleStatus);
    PROTO_MESSAGE(MailHandleC2S);
};

// Reply list `mails`: one mail, keyed by its int64 `id`. The wire name `cotent` is the
// server's spelling.
struct MailS2C {
    PROTO_OPTIONAL(std::int32_t, type, Type);
    PROTO_OPTIONAL(std::string, title, Title);
    PROTO_OPTIONAL(std::string, cotent, Cotent);
    PROTO_OPTIONAL(std::string, rewards, Rewards);
    PROTO_OPTIONAL(std::string, sender, Sender);
    PROTO_OPTIONAL(std::int32_t, senderUid, SenderUid);
    PROTO_OPTIONAL(proto::UInt64, sendTime, SendTime);
    PROTO_OPTIONAL(proto::Int64, id, Id);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_MESSAGE(MailS2C);
};

}  // namespace msg
