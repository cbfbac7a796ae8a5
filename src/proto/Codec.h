// The generic encoder and decoder: one pair of functions that serve every
// message through its field table.
#pragma once

#include <string_view>

#include "proto/MessageTable.h"
#include "proto/Reader.h"
#include "proto/Writer.h"

namespace proto {

// Writes the message's fields in ascending field number: required fields
// always, optional ones when present, one occurrence per list element, then
// the unknown fields it kept. Never throws a DecodeError.
void encodeMessage(const MessageTable& table, const void* message, Writer& out);

// Merges the fields of the bytes left in `in` into the message.
//
// Invariants kept on untrusted bytes:
// - never reads past the end of its input: every value, byte count and nested
//   part is checked against the bytes left before it is consumed, and a part
//   is decoded from a reader bounded by its own byte count, so its fields
//   cannot run past the part;
// - allocates only for values whose bytes are present in the input;
// - recursion follows the tables (an envelope holds parts, parts hold scalars),
//   never the input, so its depth is fixed;
// - a known field is read by its declared type whatever the tag's wire type;
// - throws SetTwiceError when a field that is not a list occurs a second time,
//   UnknownWireTypeError for an unknown field of wire type 3, 4, 6 or 7,
//   InvalidTagError for field number 0 or a tag wider than 32 bits,
//   VarintTooLongError and EndOfBufferError for values cut short. The message
//   then holds what was read before the error and must be dropped.
void decodeMessage(const MessageTable& table, void* message, Reader& in);

template <class T>
Bytes encode(const T& message) {
    Bytes out;
    Writer writer(out);
    encodeMessage(T::table(), &message, writer);
    return out;
}

// Merges: singular fields read are overwritten, lists appended to.
template <class T>
void merge(T& message, ByteView bytes) {
    Reader reader(bytes);
    decodeMessage(T::table(), &message, reader);
}

// Decodes into a fresh message.
template <class T>
T decode(ByteView bytes) {
    T message;
    merge(message, bytes);
    return message;
}

inline ByteView asBytes(std::string_view text) {
    return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace proto
