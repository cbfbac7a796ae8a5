#include "proto/Reader.h"

namespace proto {

std::uint64_t Reader::readVarintSlow() {
    std::uint64_t value = 0;
    for (int i = 0; i < 10; ++i) {
        if (pos_ == end_) throw EndOfBufferError();
        const std::uint8_t byte = *pos_++;
        value |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
        if (byte < 0x80) return value;
    }
    throw VarintTooLongError();
}

}  // namespace proto
