/*
 * Builds the message text of each decode error and hands it through DecodeError to
 * std::runtime_error, which keeps its own copy.
 */
#include "proto/Exceptions.h"

namespace proto {

DecodeError::DecodeError(const std::string& what) : std::runtime_error(what) {}

EndOfBufferError::EndOfBufferError() : DecodeError("Protocol buffer data ends inside a value") {}

VarintTooLongError::VarintTooLongError() : DecodeError("Protocol buffer varint is longer than ten bytes") {}

// Takes all 64 bits, so a key too wide for a tag, such as 4294967296, is reported uncut.
InvalidTagError::InvalidTagError(std::uint64_t tag)
    : DecodeError("Protocol buffer tag " + std::to_string(tag) + " is not valid") {}

UnknownWireTypeError::UnknownWireTypeError(std::uint32_t number, unsigned wireType)
    : DecodeError("Protocol buffer field " + std::to_string(number) + " has unsupported wire type " +
                  std::to_string(wireType)) {}

// Starting from a std::string makes each + join text, since two plain character pointers cannot be
// added.
SetTwiceError::SetTwiceError(const char* className, const char* fieldName)
    : DecodeError(std::string("Bad data format: ") + className + "." + fieldName + " cannot be set twice.") {}

}  // namespace proto
