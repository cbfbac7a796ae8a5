// Appends the wire encoding of values to a byte buffer. Writing cannot fail:
// whatever the caller hands over is written.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "proto/Wire.h"

namespace proto {

// Raw writes through a pointer into room sized beforehand.
// Seven bits a byte: ceil(bit width / 7), at least one byte, without a loop.
constexpr std::size_t varintSize(std::uint64_t v) {
    return (static_cast<std::size_t>(std::bit_width(v | 1)) * 9 + 64) / 64;
}
// Values of three bytes and more, without a loop.
std::uint8_t* putLongVarint(std::uint8_t* p, std::uint64_t v);
// The one- and two-byte values, most of what a message holds, inline.
inline std::uint8_t* putVarint(std::uint8_t* p, std::uint64_t v) {
    if (v < 0x80) {
        *p = static_cast<std::uint8_t>(v);
        return p + 1;
    }
    if (v < 0x4000) {
        p[0] = static_cast<std::uint8_t>(v | 0x80);
        p[1] = static_cast<std::uint8_t>(v >> 7);
        return p + 2;
    }
    return putLongVarint(p, v);
}
inline std::uint8_t* putFixed64(std::uint8_t* p, std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
    return p + 8;
}
inline std::uint8_t* putFixed32(std::uint8_t* p, std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
    return p + 4;
}
// Texts are short (names, keys, JSON lists of a few ids): up to 32 bytes are
// copied inline as two overlapping moves of a fixed size, without a call;
// longer ones by memcpy. Writes only the n bytes from p on.
inline std::uint8_t* putBytes(std::uint8_t* p, const void* bytes, std::size_t n) {
    const auto* s = static_cast<const std::uint8_t*>(bytes);
    const auto pair = [&]<std::size_t K>() {
        std::uint8_t head[K], tail[K];
        std::memcpy(head, s, K);
        std::memcpy(tail, s + n - K, K);
        std::memcpy(p, head, K);
        std::memcpy(p + n - K, tail, K);
    };
    if (n > 32)
        std::memcpy(p, s, n);
    else if (n >= 16)
        pair.template operator()<16>();
    else if (n >= 8)
        pair.template operator()<8>();
    else if (n >= 4)
        pair.template operator()<4>();
    else if (n > 0) {
        p[0] = s[0];
        p[n / 2] = s[n / 2];
        p[n - 1] = s[n - 1];
    }
    return p + n;
}

// Room written through a pointer that grows on demand: a writer makes room
// for the most bytes a field may take before writing it. Keeps its bytes
// from one use to the next.
class GrowingRoom {
public:
    std::uint8_t* begin() const { return bytes_; }
    // A cursor at which n bytes may be written: p itself, or where p stands
    // once the room has grown (the bytes before it moved along).
    [[gnu::always_inline]] std::uint8_t* ensure(std::uint8_t* p, std::size_t n) {
        return static_cast<std::size_t>(limit_ - p) >= n ? p : grow(p, n);
    }
    std::size_t capacity() const { return static_cast<std::size_t>(limit_ - bytes_); }
    // Gives the bytes back.
    void release();

    GrowingRoom() = default;
    GrowingRoom(const GrowingRoom&) = delete;
    GrowingRoom& operator=(const GrowingRoom&) = delete;
    ~GrowingRoom() { release(); }

private:
    std::uint8_t* grow(std::uint8_t* p, std::size_t n);

    std::uint8_t* bytes_ = nullptr;
    std::uint8_t* limit_ = nullptr;
};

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

    // n bytes written elsewhere, at the end.
    void append(const std::uint8_t* bytes, std::size_t n) { out_.insert(out_.end(), bytes, bytes + n); }
    // Room for n more bytes at the end, to be written through the pointer.
    std::uint8_t* grow(std::size_t n) {
        const std::size_t at = out_.size();
        out_.resize(at + n);
        return out_.data() + at;
    }

private:
    Bytes& out_;
};

}  // namespace proto
