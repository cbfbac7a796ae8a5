#include "proto/Codec.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "proto/FieldOps.h"
#include "proto/MessageTable.h"
#include "proto/Reader.h"
#include "proto/SizeCache.h"
#include "proto/Writer.h"

namespace proto {

void encodeMessage(const MessageTable& table, const void* message, Writer& out) {
    if (const MessageTable::Generated& g = table.generated(); g.size) {
        // The cache of part sizes keeps its room from one encode to the
        // next; an encode begun while it is in use (a part without generated
        // functions encoding its own parts) takes one of its own, and then
        // one size pass and one write through a pointer into room that size.
        thread_local SizeCache shared;
        thread_local bool sharedInUse = false;
        struct Claim {
            bool held = !sharedInUse;
            Claim() { sharedInUse = true; }
            ~Claim() {
                if (held) sharedInUse = false;
            }
        } claim;
        SizeCache own;
        SizeCache& cache = claim.held ? shared : own;
        cache.clear();
        if (claim.held) {
            // The fields are written in one pass into scratch room kept from
            // one encode to the next, then copied out at their exact size.
            // Room grown past the limit is given back, so the room kept
            // stays small.
            constexpr std::size_t kScratchLimit = std::size_t{1} << 20;
            thread_local GrowingRoom scratch;
            const std::uint8_t* const end = g.outerWrite(message, scratch, cache);
            const auto n = static_cast<std::size_t>(end - scratch.begin());
            if (n > scratch.capacity())
                throw std::logic_error(std::string(table.className()) + ": written past its room");
            out.append(scratch.begin(), n);
            if (scratch.capacity() > kScratchLimit) scratch.release();
            return;
        }
        const std::size_t n = g.size(message, cache);
        g.write(message, out.grow(n), cache);
        return;
    }
    for (const FieldInfo& field : table.fields()) field.write(message, field, out);
    table.unknown(message).write(out);
}

void decodeField(const MessageTable& table, void* message, std::uint64_t key, Reader& in,
                 std::uint64_t* seen) {
    if (key > std::numeric_limits<std::uint32_t>::max() || tagNumber(static_cast<std::uint32_t>(key)) == 0)
        throw InvalidTagError(key);
    const auto tag = static_cast<std::uint32_t>(key);
    const int index = table.indexOf(tagNumber(tag));
    if (index < 0) {
        table.unknown(message).read(tag, in);
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    const FieldInfo& field = table.fields()[i];
    if (field.rule != Rule::Repeated) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (seen[i / 64] & bit) throwSetTwice(table, i);
        seen[i / 64] |= bit;
    }
    field.read(message, in);
}

void throwSetTwice(const MessageTable& table, std::size_t index) {
    throw SetTwiceError(table.className(), table.fields()[index].name);
}

void decodeMessage(const MessageTable& table, void* message, Reader& in) {
    if (const MessageTable::FastParse fast = table.fastParse()) return fast(message, in);
    std::uint64_t seen[MessageTable::kSeenWords] = {};
    while (!in.atEnd()) decodeField(table, message, in.readVarint(), in, seen);
}

std::size_t messageSize(const MessageTable& table, const void* message) {
    if (const GeneratedOps::SizeOp size = table.generated().size) {
        SizeCache cache;
        return size(message, cache);
    }
    return encodeToBytes(table, message).size();
}

std::uint8_t* putMessage(const MessageTable& table, const void* message, std::uint8_t* p) {
    // The part is written one byte on, where a count below 128 leaves it, and
    // moved up when its count takes more bytes: the room was sized for that.
    std::uint8_t* const start = p + 1;
    std::uint8_t* end = nullptr;
    if (const GeneratedOps::WriteOp write = table.generated().write) {
        SizeCache cache;
        table.generated().size(message, cache);
        end = write(message, start, cache);
    } else {
        const Bytes bytes = encodeToBytes(table, message);
        end = putBytes(start, bytes.data(), bytes.size());
    }
    const auto length = static_cast<std::size_t>(end - start);
    if (length < 0x80) {
        *p = static_cast<std::uint8_t>(length);
        return end;
    }
    const std::size_t countBytes = varintSize(length);
    std::memmove(p + countBytes, start, length);
    putVarint(p, length);
    return p + countBytes + length;
}

namespace detail {

std::size_t countRun(const std::uint8_t* p, const std::uint8_t* end, std::uint64_t key) {
    // Varints here are read without throwing: a malformed value ends the count
    // and the decode that follows reports it.
    const auto varint = [&](std::uint64_t& v) {
        v = 0;
        for (int i = 0; i < 10 && p != end; ++i) {
            const std::uint8_t byte = *p++;
            v |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
            if (byte < 0x80) return true;
        }
        return false;
    };
    std::size_t count = 1;
    std::uint64_t v = 0;
    for (;;) {
        if (!varint(v) || v > static_cast<std::uint64_t>(end - p)) return count;
        p += v;
        if (p == end || !varint(v) || v != key) return count;
        ++count;
    }
}

}  // namespace detail

Bytes encodeToBytes(const MessageTable& table, const void* message) {
    Bytes out;
    Writer writer(out);
    encodeMessage(table, message, writer);
    return out;
}

void decodeIntoBytes(const MessageTable& table, void* message, ByteView bytes) {
    const MessageTable::FastParse into = table.generated().parseInto;
    if (!into)
        throw std::logic_error(std::string(table.className()) +
                               ": table made without a decoder into a used message");
    Reader reader(bytes);
    into(message, reader);
}

void mergeFromBytes(const MessageTable& table, void* message, ByteView bytes) {
    Reader reader(bytes);
    decodeMessage(table, message, reader);
}

}  // namespace proto
