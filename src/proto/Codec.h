// The generic encoder and decoder: one pair of functions that serve every
// message through its field table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "proto/Exceptions.h"
#include "proto/Wire.h"

namespace proto {

class MessageTable;
class Reader;
class Writer;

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

// The table path for one field whose key (the tag as read, not yet checked)
// was just read: checks the tag, reads the value into its member or keeps it
// as unknown, and marks a singular field in `seen` (one bit per field index,
// MessageTable::kSeenWords words), throwing SetTwiceError when it was marked.
void decodeField(const MessageTable& table, void* message, std::uint64_t key, Reader& in,
                 std::uint64_t* seen);

// The bytes a message takes encoded, and writing a part (its byte count, then
// its fields) through a pointer into room sized by that; returns the end.
std::size_t messageSize(const MessageTable& table, const void* message);
std::uint8_t* putMessage(const MessageTable& table, const void* message, std::uint8_t* p);

// Throws the SetTwiceError of the field at this index of the table.
[[noreturn]] void throwSetTwice(const MessageTable& table, std::size_t index);

// encodeMessage into a new buffer, and decodeMessage over the whole of `bytes`:
// what encode and merge below do for a message of any type through its table.
Bytes encodeToBytes(const MessageTable& table, const void* message);
void mergeFromBytes(const MessageTable& table, void* message, ByteView bytes);

template <class T>
Bytes encode(const T& message) {
    return encodeToBytes(T::table(), &message);
}

// Merges: singular fields read are overwritten, lists appended to.
template <class T>
void merge(T& message, ByteView bytes) {
    mergeFromBytes(T::table(), &message, bytes);
}

// Decodes into a message used before, as decode does into a fresh one, but
// keeping the room it had: list elements are filled anew where they stand and
// texts are written into the room of the ones they replace, so that the
// allocations of the previous decode serve again. Throws as merge does; the
// message must then be dropped.
void decodeIntoBytes(const MessageTable& table, void* message, ByteView bytes);
template <class T>
void decodeInto(T& message, ByteView bytes) {
    decodeIntoBytes(T::table(), &message, bytes);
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
