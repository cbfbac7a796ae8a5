// The field table of one message: what the generic encoder, decoder and text
// printer know of it (number, wire name, class field name, rule, type, member).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "proto/UnknownFields.h"
#include "proto/Wire.h"

namespace proto {

class MessageTable;
class GrowingRoom;
class Reader;
class SizeCache;
class TextWriter;
class Writer;

// One field. The function pointers reach the member inside a message object
// of the table's type; they are made by detail::makeField from a member pointer.
struct FieldInfo {
    std::uint32_t number = 0;
    const char* wireName = "";
    const char* name = "";  // the class field name, used in decoding errors
    Rule rule = Rule::Optional;
    FieldType type = FieldType::Int32;
    bool secret = false;                        // a text printed masked in the text form
    const MessageTable& (*nested)() = nullptr;  // the part's table, for parts
    bool (*present)(const void* message) = nullptr;
    void (*write)(const void* message, const FieldInfo& field, Writer& out) = nullptr;
    // Reads one occurrence: sets a single field, appends to a list.
    void (*read)(void* message, Reader& in) = nullptr;
    void (*print)(const void* message, const FieldInfo& field, TextWriter& out) = nullptr;
};

// The functions generated from a field list (PROTO_TABLE): all or none.
struct GeneratedOps {
    // A decoder made for one message type from its field list: reads fields
    // arriving in table order without looking anything up and hands every
    // other field to the table path (decodeField). Same results, same errors.
    using FastParse = void (*)(void* message, Reader& in);
    // The encoder made from the field list: the bytes a message takes, and
    // writing them through a pointer into room of that size (returns the end).
    // The size pass notes the byte count of every generated part in the cache;
    // a write pass over the same message reads them back in the same order.
    using SizeOp = std::size_t (*)(const void* message, SizeCache& cache);
    using WriteOp = std::uint8_t* (*)(const void* message, std::uint8_t* p, SizeCache& cache);
    // Only for a message whose fields are all values (no part of its own),
    // null otherwise: over `count` elements from `first` on, each under a key
    // of `keyBytes` bytes, a bound on the bytes they take, and writing them
    // (key, count, fields) in room of that bound; returns the end.
    using ListBoundOp = std::size_t (*)(const void* first, std::size_t count, std::size_t keyBytes);
    using ListWriteOp = std::uint8_t* (*)(const void* first, std::size_t count, std::uint64_t key,
                                          std::uint8_t* p);
    FastParse parse = nullptr;
    // The same decode into a message used before, as into a fresh one: the
    // fields it holds are overwritten in place (texts keep their room, list
    // elements are filled anew where they stand), what the bytes do not hold
    // is reset, list elements beyond the last read are dropped (see
    // proto::decodeInto).
    FastParse parseInto = nullptr;
    SizeOp size = nullptr;
    WriteOp write = nullptr;
    // The outermost message's encoder (proto::encodeMessage): one pass that
    // makes room for each present field, then writes it, from the room's
    // beginning; returns the end. A part or a list of parts whose fields are
    // all values goes through its type's list functions, sized by a bound
    // and written in one loop without a cached count.
    using OuterWriteOp = std::uint8_t* (*)(const void* message, GrowingRoom& room, SizeCache& cache);
    OuterWriteOp outerWrite = nullptr;
    ListBoundOp listBound = nullptr;
    ListWriteOp listWrite = nullptr;
};

class MessageTable {
public:
    using UnknownAccess = UnknownFields& (*)(void* message);
    using FastParse = GeneratedOps::FastParse;
    using Generated = GeneratedOps;

    // Sorts the fields by number once, so declaration order does not matter.
    // Throws std::logic_error for a duplicate or invalid field number: a table
    // is fixed at build time, so that is a programming error.
    MessageTable(const char* className, std::initializer_list<FieldInfo> fields, UnknownAccess unknownAccess,
                 const Generated& generated = {});

    template <class T>
    static MessageTable of(const char* className, std::initializer_list<FieldInfo> fields,
                           const Generated& generated = {}) {
        return MessageTable(
            className, fields, [](void* m) -> UnknownFields& { return static_cast<T*>(m)->unknownFields; },
            generated);
    }

    MessageTable(const MessageTable&) = delete;
    MessageTable& operator=(const MessageTable&) = delete;

    const char* className() const { return className_; }
    // In ascending field number.
    std::span<const FieldInfo> fields() const { return fields_; }
    // Position of the field with this number in fields(), or -1.
    int indexOf(std::uint32_t number) const { return number < index_.size() ? index_[number] : -1; }
    const FieldInfo* find(std::uint32_t number) const {
        const int i = indexOf(number);
        return i < 0 ? nullptr : &fields_[static_cast<std::size_t>(i)];
    }
    UnknownFields& unknown(void* message) const { return unknown_(message); }
    FastParse fastParse() const { return generated_.parse; }
    const Generated& generated() const { return generated_; }
    const UnknownFields& unknown(const void* message) const { return unknown_(const_cast<void*>(message)); }

    // The decoder marks singular fields in a fixed-size set on its stack: one
    // bit per field index, in words of 64.
    static constexpr std::size_t kMaxFields = 256;
    static constexpr std::size_t kSeenWords = kMaxFields / 64;

private:
    const char* className_;
    std::vector<FieldInfo> fields_;
    std::vector<std::int16_t> index_;
    UnknownAccess unknown_;
    Generated generated_;
};

}  // namespace proto
