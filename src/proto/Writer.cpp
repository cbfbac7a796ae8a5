/*
 * Encodes varints, fixed-width values and nested messages, either through a raw pointer or at the
 * end of a Writer's buffer. The raw functions return the position after what they wrote, so calls
 * chain, and they check no bounds: the room must exist first, from GrowingRoom or from
 * Writer::grow.
 */
#include "proto/Writer.h"

#include <algorithm>

namespace proto {

// Takes only values of 0x4000 and up, since the first two bytes always get the continuation bit.
// 16384 becomes 80 80 01; the largest values fill ten bytes.
std::uint8_t* putLongVarint(std::uint8_t* p, std::uint64_t v) {
    // Unrolled: each byte but the last carries the continuation bit.
    p[0] = static_cast<std::uint8_t>(v | 0x80);
    p[1] = static_cast<std::uint8_t>((v >> 7) | 0x80);
    v >>= 14;
#define PROTO_PUT_BYTE(i)                       \
    if (v < 0x80) {                             \
        p[i] = static_cast<std::uint8_t>(v);    \
        return p + (i) + 1;                     \
    }                                           \
    p[i] = static_cast<std::uint8_t>(v | 0x80); \
    v >>= 7;
    PROTO_PUT_BYTE(2)
    PROTO_PUT_BYTE(3)
    PROTO_PUT_BYTE(4)
    PROTO_PUT_BYTE(5)
    PROTO_PUT_BYTE(6)
    PROTO_PUT_BYTE(7)
    PROTO_PUT_BYTE(8)
#undef PROTO_PUT_BYTE
    p[9] = static_cast<std::uint8_t>(v);
    return p + 10;
}

// Moves the bytes written so far into a larger block. The old block is freed, so the caller must
// go on with the returned cursor.
std::uint8_t* GrowingRoom::grow(std::uint8_t* p, std::size_t n) {
    const std::size_t used = bytes_ ? static_cast<std::size_t>(p - bytes_) : 0;
    const std::size_t size = std::max({std::size_t{256}, 2 * capacity(), used + n});
    auto* bytes = new std::uint8_t[size];
    if (used) std::memcpy(bytes, bytes_, used);
    delete[] bytes_;
    bytes_ = bytes;
    limit_ = bytes + size;
    return bytes + used;
}

void GrowingRoom::release() {
    delete[] bytes_;
    bytes_ = nullptr;
    limit_ = nullptr;
}

void Writer::fixed32(std::uint32_t v) {
    putFixed32(grow(4), v);
}

void Writer::fixed64(std::uint64_t v) {
    putFixed64(grow(8), v);
}

void Writer::lengthDelimited(std::string_view bytes) {
    std::uint8_t* p = grow(varintSize(bytes.size()) + bytes.size());
    putBytes(putVarint(p, bytes.size()), bytes.data(), bytes.size());
}

// The mark is the index just after the placeholder byte. Nested messages must be ended innermost
// first, because endNested may shift everything behind its mark.
std::size_t Writer::beginNested() {
    // Nested messages are short: one byte of count is the common case.
    out_.push_back(0);
    return out_.size();
}

void Writer::endNested(std::size_t mark) {
    const std::size_t length = out_.size() - mark;
    std::uint8_t count[10];
    std::size_t n = 0;
    std::uint64_t v = length;
    while (v >= 0x80) {
        count[n++] = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    count[n++] = static_cast<std::uint8_t>(v);
    // A length of 300 takes two count bytes, AC 02: one byte is inserted at the mark, and the
    // count starts in the placeholder at mark - 1.
    if (n > 1) out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(mark), n - 1, 0);
    for (std::size_t i = 0; i < n; ++i) out_[mark - 1 + i] = count[i];
}

}  // namespace proto
