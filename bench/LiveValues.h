// Values spread as a live game's replies hold them, for the benches of the
// codec and the store: ids and counters of one to five varint bytes, times in
// present-day milliseconds, texts of 2 to 60 bytes (JSON lists of ids, of the
// length they have), -1 in the fields that mark a deleted element or an unset
// step. A fixed seed gives the same values on every run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bench {

class LiveValues {
public:
    explicit LiveValues(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // An id or counter of one to five varint bytes, about as many of each length.
    std::uint32_t count() {
        const unsigned bytes = 1 + static_cast<unsigned>(next() % 5);
        const std::uint64_t low = bytes == 1 ? 0 : std::uint64_t{1} << (7 * (bytes - 1));
        const std::uint64_t high = bytes == 5 ? 0x7fffffffull : (std::uint64_t{1} << (7 * bytes)) - 1;
        return static_cast<std::uint32_t>(low + next() % (high - low + 1));
    }

    // The value of an int32 field of this class field name: -1 in one of four
    // deleted markers and steps, a count otherwise.
    std::int32_t int32(std::string_view name) {
        if ((name == "modifyType" || name == "step") && next() % 4 == 0) return -1;
        return static_cast<std::int32_t>(count());
    }

    // A 64-bit id: one to five varint bytes, as ids of cards and mails are.
    std::int64_t id64() { return count(); }

    // A server time in milliseconds, within three months of late 2023.
    std::uint64_t timeMs() { return 1700000000000ull + next() % 7776000000ull; }

    // A text of 2 to 60 bytes: a JSON list of ids of that length.
    std::string text() {
        const std::size_t length = 2 + next() % 59;
        std::string out = "[";
        while (out.size() + 1 < length) {
            if (out.size() > 1) out += ',';
            out += std::to_string(10000 + next() % 90000);
        }
        out.resize(length - 1);
        if (out.back() == ',') out.back() = '0';
        out += ']';
        return out;
    }

private:
    std::uint64_t next() {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace bench
