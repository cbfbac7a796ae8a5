// Appends the wire encoding of values to a byte buffer. Writing cannot fail:
// whatever the caller hands over is written.
#pragma once

#include <cstdint>
#include <string_view>

#include "proto/Wire.h"

namespace proto {

class Writer {
public:
    explicit Writer(Bytes& out) : out_(out) {}

    void varint(std::uint64_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<std::uint8_t>(v));
    }
    void tag(std::uint32_t number, WireType type) { varint(makeTag(number, type)); }
    void fixed32(std::uint32_t v);
    void fixed64(std::uint64_t v);
    // A byte count followed by the bytes.
    void lengthDelimited(std::string_view bytes);

    // A nested message is written in place and its byte count put in front of
    // it afterwards: beginNested reserves room and returns a mark for endNested.
    std::size_t beginNested();
    void endNested(std::size_t mark);

private:
    Bytes& out_;
};

}  // namespace proto
