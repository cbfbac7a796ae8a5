#include "proto/Writer.h"

namespace proto {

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
    if (n > 1) out_.insert(out_.begin() + static_cast<std::ptrdiff_t>(mark), n - 1, 0);
    for (std::size_t i = 0; i < n; ++i) out_[mark - 1 + i] = count[i];
}

}  // namespace proto
