// Story stages and chests: the request parts of stage fights, story reports, count resets
// and chest claims, and the reply parts of stage progress and chests.
#pragma once

#include "proto/Message.h"

namespace msg {

// Request part `copy`: the stage to fight.
struct CopyC2S {
    PROTO_REQUIRED(std::int32_t, xid);
    PROTO_MESSAGE(CopyC2S);
};

// Request part `copyBox`: the stage chest claimed or bought.
struct CopyBoxC2S {
    PROTO_REQUIRED(std::int32_t, boxId);
    PROTO_MESSAGE(CopyBoxC2S);
};

// Request part `copyStory`: the stage whose story was played or skipped.
struct CopyStoryC2S {
    PROTO_REQUIRED(std::int32_t, copyXid);
    PROTO_MESSAGE(CopyStoryC2S);
};

// Request part `clearCopyCount`: the stage whose fight count is bought back. The name has
// no C2S suffix on the wire.
struct ClearCopyCount {
    PROTO_REQUIRED(std::int32_t, copyXid);
    PROTO_MESSAGE(ClearCopyCount);
};

// Reply list element `copys`, keyed by `xid`: one stage's progress and its latest drops.
struct CopyS2C {
    PROTO_OPTIONAL(std::int32_t, xid, Xid);
    PROTO_OPTIONAL(std::int32_t, count, Count);
    PROTO_OPTIONAL(std::int32_t, status, Status);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_OPTIONAL(std::int32_t, dropCard, DropCard);
    PROTO_OPTIONAL(std::int32_t, dropItem, DropItem);
    PROTO_OPTIONAL(std::int32_t, dropCash, DropCash);
    PROTO_OPTIONAL(std::string, dropCollectItems, DropCollectItems);
    PROTO_MESSAGE(CopyS2C);
};

// Reply list element `copyboxs`, keyed by `id`: one stage chest.
struct CopyboxS2C {
    PROTO_OPTIONAL(std::int32_t, id, Id);
    PROTO_OPTIONAL(std::int32_t, modifyType, ModifyType);
    PROTO_MESSAGE(CopyboxS2C);
};

}  // namespace msg
