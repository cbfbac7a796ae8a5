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
class Reader;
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

class MessageTable {
public:
    using UnknownAccess = UnknownFields& (*)(void* message);

    // Sorts the fields by number once, so declaration order does not matter.
    // Throws std::logic_error for a duplicate or invalid field number: a table
    // is fixed at build time, so that is a programming error.
    MessageTable(const char* className, std::initializer_list<FieldInfo> fields, UnknownAccess unknownAccess);

    template <class T>
    static MessageTable of(const char* className, std::initializer_list<FieldInfo> fields) {
        return MessageTable(className, fields,
                            [](void* m) -> UnknownFields& { return static_cast<T*>(m)->unknownFields; });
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
    const UnknownFields& unknown(const void* message) const { return unknown_(const_cast<void*>(message)); }

    // The decoder marks singular fields in a fixed-size set on its stack.
    static constexpr std::size_t kMaxFields = 256;

private:
    const char* className_;
    std::vector<FieldInfo> fields_;
    std::vector<std::int16_t> index_;
    UnknownAccess unknown_;
};

}  // namespace proto
