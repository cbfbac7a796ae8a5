#include "proto/Reader.h"

namespace proto {

namespace {

// Byte i of a varint whose earlier bytes all carried the continuation bit:
// adding (byte - 1) << 7i puts its seven bits in place and takes back the
// continuation bit that the byte before left at bit 7i. Bits beyond the 64th
// fall off the top, as they are dropped. Checked: byte i may lie at the end.
template <bool Checked>
[[gnu::always_inline]] inline bool addByte(const std::uint8_t* p, std::size_t avail, unsigned i,
                                           std::uint64_t& value) {
    if constexpr (Checked)
        if (i >= avail) [[unlikely]]
            throw EndOfBufferError();
    const std::uint64_t byte = p[i];
    value += i == 0 ? byte : (byte - 1) << (7 * i);
    return byte < 0x80;
}

template <bool Checked>
[[gnu::always_inline]] inline VarintRead unrolled(const std::uint8_t* p, const std::uint8_t* end) {
    const auto avail = static_cast<std::size_t>(end - p);
    std::uint64_t value = 0;
#define PROTO_VARINT_BYTE(i) \
    if (addByte<Checked>(p, avail, i, value)) return {value, p + (i) + 1};
    PROTO_VARINT_BYTE(0)
    PROTO_VARINT_BYTE(1)
    PROTO_VARINT_BYTE(2)
    PROTO_VARINT_BYTE(3)
    PROTO_VARINT_BYTE(4)
    PROTO_VARINT_BYTE(5)
    PROTO_VARINT_BYTE(6)
    PROTO_VARINT_BYTE(7)
    PROTO_VARINT_BYTE(8)
    PROTO_VARINT_BYTE(9)
#undef PROTO_VARINT_BYTE
    throw VarintTooLongError();
}

}  // namespace

VarintRead readVarintAt(const std::uint8_t* p, const std::uint8_t* end) {
    // With all ten bytes a varint may take there, no end check per byte.
    if (end - p >= 10) [[likely]]
        return unrolled<false>(p, end);
    return unrolled<true>(p, end);
}

std::uint64_t Reader::readVarintSlow() {
    const VarintRead r = readVarintAt(pos_, end_);
    pos_ = r.next;
    return r.value;
}

}  // namespace proto
