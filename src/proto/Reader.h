// A cursor over untrusted bytes that never reads past its end: every read
// checks the bytes left first and throws a proto::DecodeError otherwise.
#pragma once

#include <cstdint>
#include <cstring>

#include "proto/Exceptions.h"
#include "proto/Wire.h"

namespace proto {

// Invariants: begin <= pos <= end at all times; a read either consumes bytes
// that lie before end or throws without moving pos past end. Nothing is
// allocated on the strength of a count read from the input before the count
// has been checked against the bytes left.
class Reader {
public:
    explicit Reader(ByteView bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool atEnd() const { return pos_ == end_; }
    std::size_t remaining() const { return static_cast<std::size_t>(end_ - pos_); }

    // A varint of at most ten bytes; bits beyond the 64th are dropped.
    // Throws EndOfBufferError or VarintTooLongError.
    std::uint64_t readVarint() {
        if (pos_ != end_ && *pos_ < 0x80) return *pos_++;
        return readVarintSlow();
    }

    // Four or eight bytes, little-endian. Throws EndOfBufferError.
    std::uint32_t readFixed32() {
        need(4);
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | pos_[i];
        pos_ += 4;
        return v;
    }
    std::uint64_t readFixed64() {
        need(8);
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | pos_[i];
        pos_ += 8;
        return v;
    }

    // A varint byte count and that many bytes, as a view into the input.
    // Throws EndOfBufferError when the count runs past the end.
    ByteView readLengthDelimited() {
        const std::uint64_t length = readVarint();
        if (length > remaining()) throw EndOfBufferError();
        ByteView view(pos_, static_cast<std::size_t>(length));
        pos_ += length;
        return view;
    }

    // Skips n bytes. Throws EndOfBufferError.
    void skip(std::size_t n) {
        need(n);
        pos_ += n;
    }

private:
    void need(std::size_t n) const {
        if (n > remaining()) throw EndOfBufferError();
    }
    std::uint64_t readVarintSlow();

    const std::uint8_t* pos_;
    const std::uint8_t* end_;
};

}  // namespace proto
