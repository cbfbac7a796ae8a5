/*
 * Builds the large answers and the archives the devserver sends. One function pads a decoded game
 * reply with filler cards up to a wanted size, measuring a card by encoding it. The others write
 * ZIP archives by hand, with entries stored uncompressed, as local headers with data, then the
 * central directory, then the end record. They share the byte writers and the header fields, so
 * both headers of an entry agree. Everything is built in memory and returned as one string.
 */
#include "devserver/FaultAnswers.h"

#include <array>
#include <string_view>

#include "messages/VossaS2CProto.h"
#include "proto/Codec.h"
#include "proto/Exceptions.h"

namespace devserver {

namespace {

// Card ids from here on all take the same number of bytes on the wire.
constexpr double kFirstCardId = 1e12;

// The number n only shifts the id, so filler cards differ from each other but not in encoded size,
// which grownGameReply relies on when it measures a single one.
msg::CardS2C filler(std::uint64_t n) {
    msg::CardS2C card;
    card.id = proto::Int64::fromNumber(kFirstCardId + static_cast<double>(n));
    card.xid = 101;
    card.level = 1;
    card.exp = 0;
    card.modifyType = 0;
    return card;
}

// The CRC-32 that ZIP uses, in its bit-reflected form. The register starts inverted and is
// inverted again at the end, so empty data gives 0.
std::uint32_t crc32(std::string_view data) {
    // Built once, on the first call, and shared by later ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    // The cast to unsigned char matters where char is signed: a byte such as 0x80 would otherwise
    // be sign-extended before the xor.
    for (const char ch : data) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes the low byte first, as ZIP requires, whatever the host's byte order: 0x0102 becomes 02
// 01. Bits above the low 16 are dropped.
void put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The fields a local and a central header share: version needed, flags, method (stored),
// time, date (1980-01-01), CRC, both sizes, name length and extra length.
void common(std::string& out, std::uint32_t crc, std::uint32_t size, std::size_t nameLength) {
    put16(out, 20);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    // The date packs years since 1980, month and day: 0 years, 1 << 5 for January, plus day 1
    // makes 0x21.
    put16(out, 0x21);
    put32(out, crc);
    // Compressed and plain size are the same because the data is stored as it is.
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<std::uint32_t>(nameLength));
    put16(out, 0);
}

}  // namespace

// Returns a game reply of about the wanted size that still decodes. With a base of 200 bytes, 20
// per card and 1000 wanted, it adds (1000 - 200) / 20 = 40 cards after the reply's own.
std::string grownGameReply(const std::string& body, std::uint64_t bytes) {
    msg::VossaS2CProto reply;
    try {
        reply = proto::decode<msg::VossaS2CProto>(
            proto::ByteView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
    } catch (const proto::DecodeError&) {
        // A body that does not decode cannot be padded, so it goes out unchanged.
        return body;
    }
    const std::size_t base = proto::encode(reply).size();
    if (!reply.cards) reply.cards.emplace();
    reply.cards->push_back(filler(0));
    // The size of one card is found by encoding the reply with a trial card and subtracting the
    // base. The trial card must come off again, or card 0 would appear twice.
    const std::size_t perCard = proto::encode(reply).size() - base;
    reply.cards->pop_back();
    // Already large enough. This also keeps the unsigned subtraction below from wrapping around.
    if (bytes <= base) return body;
    const std::uint64_t count = (bytes - base) / perCard;
    reply.cards->reserve(reply.cards->size() + count);
    for (std::uint64_t n = 0; n < count; ++n) reply.cards->push_back(filler(n));
    const proto::Bytes grown = proto::encode(reply);
    return std::string(grown.begin(), grown.end());
}

// Writes one stored entry whose XML table holds the given number of rows, with ids from 0. Table
// and archive are in memory together at the end, so the cost is about twice the table;
// Fault::rowBomb limits the rows.
std::string rowBombArchive(std::uint64_t rows) {
    static constexpr std::string_view kName = "const.xml";
    std::string table = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    // Reserves about 20 bytes a row, enough for ids of up to six digits, plus 8 for the closing
    // tag. It only saves reallocations, as the string still grows when ids are longer.
    table.reserve(table.size() + rows * 20 + 8);
    for (std::uint64_t n = 0; n < rows; ++n) table += "<node id=\"" + std::to_string(n) + "\"/>\n";
    table += "</root>\n";
    const std::uint32_t crc = crc32(table);
    const auto size = static_cast<std::uint32_t>(table.size());

    std::string zip;
    put32(zip, 0x04034b50);
    common(zip, crc, size, kName.size());
    zip += kName;
    zip += table;
    // The end record must give the position where the central directory begins, so it is noted
    // before the directory is written.
    const auto directory = static_cast<std::uint32_t>(zip.size());
    put32(zip, 0x02014b50);
    put16(zip, 20);  // made by
    common(zip, crc, size, kName.size());
    put16(zip, 0);  // comment length
    put16(zip, 0);  // disk
    put16(zip, 0);  // internal attributes
    put32(zip, 0);  // external attributes
    put32(zip, 0);  // offset of the local header
    zip += kName;
    const auto directorySize = static_cast<std::uint32_t>(zip.size() - directory);
    // End record: two disk numbers, the entry count for this disk and in total, the directory's
    // size and offset, and an empty comment.
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 1);
    put16(zip, 1);
    put32(zip, directorySize);
    put32(zip, directory);
    put16(zip, 0);
    return zip;
}

}  // namespace devserver

namespace devserver {

// Packs any list of names and contents, in the given order. No entries give just the end record,
// which is an empty archive.
std::string storedArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string zip;
    // Collected beside the entries because the directory has to follow all of them, yet needs each
    // one's CRC, size and offset.
    std::string directory;
    for (const auto& [name, contents] : entries) {
        const std::uint32_t crc = crc32(contents);
        const auto size = static_cast<std::uint32_t>(contents.size());
        // Taken before the local header is appended. A first entry named "a" with 3 bytes fills 30
        // + 1 + 3 = 34 bytes, so the second entry gets offset 34.
        const auto offset = static_cast<std::uint32_t>(zip.size());
        put32(zip, 0x04034b50);
        common(zip, crc, size, name.size());
        zip += name;
        zip += contents;
        put32(directory, 0x02014b50);
        put16(directory, 20);  // made by
        common(directory, crc, size, name.size());
        put16(directory, 0);  // comment length
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        directory += name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(zip.size());
    zip += directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, static_cast<std::uint32_t>(entries.size()));
    put16(zip, static_cast<std::uint32_t>(entries.size()));
    put32(zip, static_cast<std::uint32_t>(directory.size()));
    put32(zip, directoryOffset);
    put16(zip, 0);
    return zip;
}

}  // namespace devserver
