#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>

#include "Bytes.h"
#include "proto/Reader.h"
#include "proto/Writer.h"

using prototest::hex;

TEST(Writer, VarintsFixedAndNested) {
    const struct {
        std::uint64_t value;
        const char* bytes;
    } varints[] = {
        {0, "00"},
        {127, "7f"},
        {128, "80 01"},
        {4294967296ull, "80 80 80 80 10"},
        {std::numeric_limits<std::uint64_t>::max(), "ff ff ff ff ff ff ff ff ff 01"},
    };
    for (const auto& c : varints) {
        proto::Bytes out;
        proto::Writer(out).varint(c.value);
        EXPECT_EQ(hex(out), c.bytes) << c.value;
    }

    proto::Bytes out;
    proto::Writer w(out);
    w.fixed32(0x01020304u);
    w.fixed64(0x0102030405060708ull);
    EXPECT_EQ(hex(out), "04 03 02 01 08 07 06 05 04 03 02 01");

    // A nested body of 200 bytes needs a two-byte count put in front of it.
    out.clear();
    const std::size_t mark = w.beginNested();
    for (int i = 0; i < 200; ++i) out.push_back(static_cast<std::uint8_t>(i));
    w.endNested(mark);
    ASSERT_EQ(out.size(), 202u);
    EXPECT_EQ(out[0], 0xc8);
    EXPECT_EQ(out[1], 0x01);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[201], 199);
}

// Short texts are copied inline in pieces of fixed size: every length writes
// exactly its bytes, and nothing on either side of them.
TEST(Writer, PutBytesWritesExactlyItsBytesAtEveryLength) {
    std::uint8_t text[64];
    for (std::size_t i = 0; i < sizeof text; ++i) text[i] = static_cast<std::uint8_t>(i + 1);
    for (std::size_t n = 0; n <= sizeof text; ++n) {
        std::uint8_t room[80];
        std::fill(std::begin(room), std::end(room), std::uint8_t{0xee});
        const std::uint8_t* end = proto::putBytes(room + 8, text, n);
        EXPECT_EQ(end, room + 8 + n);
        for (std::size_t i = 0; i < sizeof room; ++i) {
            const bool inside = i >= 8 && i < 8 + n;
            EXPECT_EQ(room[i], inside ? text[i - 8] : 0xee) << "length " << n << ", byte " << i;
        }
    }
}

TEST(Reader, NeverReadsPastItsEnd) {
    {
        const proto::Bytes in = hex("ff ff ff ff ff ff ff ff ff 01");
        proto::Reader r(in);
        EXPECT_EQ(r.readVarint(), std::numeric_limits<std::uint64_t>::max());
        EXPECT_TRUE(r.atEnd());
    }
    {
        const proto::Bytes in = hex("80 80 80 80 80 80 80 80 80 80 01");
        proto::Reader r(in);
        EXPECT_THROW(r.readVarint(), proto::VarintTooLongError);
    }
    // Each read stops at a view that ends one byte short of what it needs,
    // although the buffer behind the view goes on.
    const proto::Bytes buffer = hex("80 03 01 02 03 04 05 06 07 08 09");
    const proto::ByteView whole(buffer);
    EXPECT_THROW(proto::Reader(whole.first(1)).readVarint(), proto::EndOfBufferError);
    EXPECT_THROW(proto::Reader(whole.first(3)).readFixed32(), proto::EndOfBufferError);
    EXPECT_THROW(proto::Reader(whole.first(7)).readFixed64(), proto::EndOfBufferError);
    EXPECT_THROW(proto::Reader(whole.subspan(1, 3)).readLengthDelimited(), proto::EndOfBufferError);
    proto::Reader r(whole.subspan(1, 4));
    const proto::ByteView body = r.readLengthDelimited();
    EXPECT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0], 0x01);
    EXPECT_TRUE(r.atEnd());
}
