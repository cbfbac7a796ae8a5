// A cursor over untrusted bytes that never reads past its end: every read
// checks the bytes left first and throws a proto::DecodeError otherwise.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "proto/Exceptions.h"
#include "proto/Wire.h"

namespace proto {

// Little-endian loads of bytes known to be there.
inline std::uint32_t loadLittle32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}
inline std::uint64_t loadLittle64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// A varint read from its first byte on: the value and the byte after it.
struct VarintRead {
    std::uint64_t value;
    const std::uint8_t* next;
};
// The general case of any length; throws EndOfBufferError or VarintTooLongError.
VarintRead readVarintAt(const std::uint8_t* p, const std::uint8_t* end);

// Invariants: begin <= pos <= end at all times; a read either consumes bytes
// that lie before end or throws without moving pos past end. Nothing is
// allocated on the strength of a count read from the input before the count
// has been checked against the bytes left.
class Reader {
public:
    explicit Reader(ByteView bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    Reader(const std::uint8_t* pos, const std::uint8_t* end) : pos_(pos), end_(end) {}

    const std::uint8_t* position() const { return pos_; }
    const std::uint8_t* end() const { return end_; }

    bool atEnd() const { return pos_ == end_; }
    std::size_t remaining() const { return static_cast<std::size_t>(end_ - pos_); }

    // A varint of at most ten bytes; bits beyond the 64th are dropped.
    // Throws EndOfBufferError or VarintTooLongError.
    std::uint64_t readVarint() {
        if (end_ - pos_ >= 2) {
            const std::uint64_t b0 = pos_[0];
            if (b0 < 0x80) {
                pos_ += 1;
                return b0;
            }
            const std::uint64_t b1 = pos_[1];
            if (b1 < 0x80) {
                pos_ += 2;
                return (b0 & 0x7f) | (b1 << 7);
            }
        }
        return readVarintSlow();
    }

    // Four or eight bytes, little-endian. Throws EndOfBufferError.
    std::uint32_t readFixed32() {
        need(4);
        const std::uint32_t v = loadLittle32(pos_);
        pos_ += 4;
        return v;
    }
    std::uint64_t readFixed64() {
        need(8);
        const std::uint64_t v = loadLittle64(pos_);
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
