#include "proto/Codec.h"

#include <bitset>
#include <limits>

#include "proto/MessageTable.h"
#include "proto/Reader.h"
#include "proto/Writer.h"

namespace proto {

void encodeMessage(const MessageTable& table, const void* message, Writer& out) {
    for (const FieldInfo& field : table.fields()) field.write(message, field, out);
    table.unknown(message).write(out);
}

void decodeMessage(const MessageTable& table, void* message, Reader& in) {
    std::bitset<MessageTable::kMaxFields> seen;
    while (!in.atEnd()) {
        const std::uint64_t key = in.readVarint();
        if (key > std::numeric_limits<std::uint32_t>::max() ||
            tagNumber(static_cast<std::uint32_t>(key)) == 0)
            throw InvalidTagError(key);
        const auto tag = static_cast<std::uint32_t>(key);
        const int index = table.indexOf(tagNumber(tag));
        if (index < 0) {
            table.unknown(message).read(tag, in);
            continue;
        }
        const FieldInfo& field = table.fields()[static_cast<std::size_t>(index)];
        if (field.rule != Rule::Repeated) {
            if (seen.test(static_cast<std::size_t>(index)))
                throw SetTwiceError(table.className(), field.name);
            seen.set(static_cast<std::size_t>(index));
        }
        field.read(message, in);
    }
}

Bytes encodeToBytes(const MessageTable& table, const void* message) {
    Bytes out;
    Writer writer(out);
    encodeMessage(table, message, writer);
    return out;
}

void mergeFromBytes(const MessageTable& table, void* message, ByteView bytes) {
    Reader reader(bytes);
    decodeMessage(table, message, reader);
}

}  // namespace proto
