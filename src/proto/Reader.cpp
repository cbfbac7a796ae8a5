#include "proto/Reader.h"

namespace proto {

VarintRead readVarintAt(const std::uint8_t* p, const std::uint8_t* end) {
    std::uint64_t value = 0;
    if (end - p >= 10) {
        // All ten bytes a varint may take are there: no end check per byte.
        for (int i = 0; i < 10; ++i) {
            const std::uint8_t byte = p[i];
            value |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
            if (byte < 0x80) return {value, p + i + 1};
        }
        throw VarintTooLongError();
    }
    for (int i = 0; i < 10; ++i) {
        if (p == end) throw EndOfBufferError();
        const std::uint8_t byte = *p++;
        value |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
        if (byte < 0x80) return {value, p};
    }
    throw VarintTooLongError();
}

std::uint64_t Reader::readVarintSlow() {
    const VarintRead r = readVarintAt(pos_, end_);
    pos_ = r.next;
    return r.value;
}

}  // namespace proto
