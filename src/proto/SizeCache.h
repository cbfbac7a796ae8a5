// The byte counts of the parts of one message being encoded, noted by the
// size pass and read back by the write pass in the same order: each part's
// count is then written ahead of the part, which is neither measured twice
// nor moved after it was written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace proto {

class SizeCache {
public:
    // A slot for the part about to be measured, in the order parts begin.
    std::size_t open() {
        if (used_ == sizes_.size()) grow();
        return used_++;
    }
    void close(std::size_t slot, std::size_t n) { sizes_[slot] = n; }
    // The next part's count in the write pass.
    std::size_t take() { return sizes_[next_++]; }
    // Empties it for the next message, keeping its room.
    void clear() {
        used_ = 0;
        next_ = 0;
    }

private:
    void grow() { sizes_.resize(std::max<std::size_t>(64, sizes_.size() * 2)); }

    std::vector<std::size_t> sizes_;
    std::size_t used_ = 0;
    std::size_t next_ = 0;
};

}  // namespace proto
