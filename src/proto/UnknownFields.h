// Fields whose numbers a message's table does not list: kept as they arrived so
// that a message decoded and encoded again writes them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "proto/Wire.h"

namespace proto {

class Reader;
class Writer;
class TextWriter;

class UnknownFields {
public:
    // One value under its whole tag: varints, fixed32 and fixed64 values in
    // `number`, length-delimited ones in `bytes`.
    struct Field {
        std::uint32_t tag = 0;
        std::uint64_t number = 0;
        std::string bytes;
        bool operator==(const Field&) const = default;
    };

    // Reads the value of `tag` by its wire type and keeps it after the values
    // already held. Throws UnknownWireTypeError for wire types 3, 4, 6 and 7 and
    // the reader's errors for a value cut short.
    void read(std::uint32_t tag, Reader& in);
    // Writes every value under its tag, in arrival order.
    void write(Writer& out) const;
    // The bytes write takes, and the same writing through a pointer into room
    // of that size; returns the end of what it wrote.
    std::size_t byteSize() const;
    std::uint8_t* writeTo(std::uint8_t* p) const;
    // Prints every value under its field number.
    void print(TextWriter& out) const;

    void add(Field field) { fields_.push_back(std::move(field)); }
    // The values kept under one tag, in arrival order.
    std::vector<Field> values(std::uint32_t tag) const;
    const std::vector<Field>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }
    void clear() { fields_.clear(); }

    bool operator==(const UnknownFields&) const = default;

private:
    std::vector<Field> fields_;
};

}  // namespace proto
