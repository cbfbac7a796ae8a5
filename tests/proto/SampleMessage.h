// A test message holding one field of every kind the codec supports, declared
// the way the wire messages are.
#pragma once

#include "proto/Message.h"

namespace prototest {

struct Inner {
    PROTO_OPTIONAL(std::int32_t, a, A);
    PROTO_MESSAGE(Inner);
};

struct Sample {
    PROTO_REQUIRED(std::int32_t, reqInt);
    PROTO_REQUIRED(std::string, reqText);
    PROTO_OPTIONAL(std::int32_t, optInt, OptInt);
    PROTO_OPTIONAL(proto::Int64, optLong, OptLong);
    PROTO_OPTIONAL(proto::UInt64, optTime, OptTime);
    PROTO_OPTIONAL(double, optReal, OptReal);
    PROTO_OPTIONAL(std::string, optText, OptText);
    PROTO_OPTIONAL(Inner, part, Part);
    std::vector<Inner> list{};
    std::optional<std::vector<Inner>> replyList{};
    PROTO_OPTIONAL(std::string, newpassword, Newpassword);
    PROTO_MESSAGE(Sample);
};

}  // namespace prototest
