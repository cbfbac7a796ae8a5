// The errors a decode can end with: one type per kind, all rooted in
// proto::DecodeError, so a caller can catch every bad input in one place.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace proto {

// Base of every error raised while decoding untrusted bytes. Encoding and text
// printing never throw it.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string& what);
};

// The input ended inside a value, or a byte count runs past the end of the
// input (or of the enclosing part).
class EndOfBufferError : public DecodeError {
public:
    EndOfBufferError();
};

// A varint went on for more than ten bytes.
class VarintTooLongError : public DecodeError {
public:
    VarintTooLongError();
};

// A tag that cannot be one: field number 0, or a value wider than 32 bits.
class InvalidTagError : public DecodeError {
public:
    explicit InvalidTagError(std::uint64_t tag);
};

// A field the table does not list arrived with wire type 3, 4, 6 or 7.
class UnknownWireTypeError : public DecodeError {
public:
    UnknownWireTypeError(std::uint32_t number, unsigned wireType);
};

// A field that is not a list arrived a second time in one message. The text is
// the protocol's own: "Bad data format: <Class>.<classField> cannot be set twice."
class SetTwiceError : public DecodeError {
public:
    SetTwiceError(const char* className, const char* fieldName);
};

}  // namespace proto
