#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#include "Bytes.h"
#include "SampleMessage.h"
#include "proto/FieldTable.h"

using prototest::hex;
using prototest::Inner;
using prototest::Sample;

namespace {

std::string encodeHex(const Sample& s) {
    return hex(proto::encode(s));
}

}  // namespace

TEST(Codec, PresenceDecidesWhatIsWritten) {
    const struct {
        const char* what;
        std::function<void(Sample&)> set;
        const char* bytes;
    } cases[] = {
        {"required fields are always written", [](Sample&) {}, "08 00 12 00"},
        {"optional int32 0 is present", [](Sample& s) { s.optInt = 0; }, "08 00 12 00 18 00"},
        {"cleared int32 is absent",
         [](Sample& s) {
             s.optInt = 5;
             s.clearOptInt();
         },
         "08 00 12 00"},
        {"negative int32 takes ten bytes", [](Sample& s) { s.optInt = -1; },
         "08 00 12 00 18 ff ff ff ff ff ff ff ff ff 01"},
        {"int64 of 2^32", [](Sample& s) { s.optLong = proto::Int64::fromNumber(4294967296.0); },
         "08 00 12 00 20 80 80 80 80 10"},
        {"fixed64 little-endian",
         [](Sample& s) {
             s.optTime = proto::UInt64{1, 2};
         },
         "08 00 12 00 29 01 00 00 00 02 00 00 00"},
        {"double 0 is present", [](Sample& s) { s.optReal = 0.0; }, "08 00 12 00 31 00 00 00 00 00 00 00 00"},
        {"empty text is present", [](Sample& s) { s.optText = ""; }, "08 00 12 00 3a 00"},
        {"text set to nothing is absent",
         [](Sample& s) {
             s.optText = "x";
             s.optText = std::nullopt;
         },
         "08 00 12 00"},
        {"empty part is present", [](Sample& s) { s.part = Inner{}; }, "08 00 12 00 42 00"},
        {"list elements in order",
         [](Sample& s) {
             s.list = {Inner{.a = 1}, Inner{.a = 2}};
         },
         "08 00 12 00 4a 02 08 01 4a 02 08 02"},
        {"present empty list writes nothing", [](Sample& s) { s.replyList.emplace(); }, "08 00 12 00"},
        {"fields ascend whatever the table's order",
         [](Sample& s) {
             s.newpassword = "p";
             s.reqInt = 7;
             s.part = Inner{.a = -1};
         },
         "08 07 12 00 42 0b 08 ff ff ff ff ff ff ff ff ff 01 5a 01 70"},
    };
    for (const auto& c : cases) {
        Sample s;
        c.set(s);
        EXPECT_EQ(encodeHex(s), c.bytes) << c.what;
    }
}

TEST(Codec, FlagsAndDefaults) {
    Sample s;
    EXPECT_FALSE(s.hasOptReal());
    EXPECT_TRUE(std::isnan(s.optReal));
    s.optReal = 2.5;
    EXPECT_TRUE(s.hasOptReal());
    s.clearOptReal();
    EXPECT_FALSE(s.hasOptReal());
    EXPECT_EQ(s.optReal, 0.0);
    EXPECT_FALSE(s.hasOptInt());
    EXPECT_EQ(s.optInt, 0);
    s.part = Inner{};
    EXPECT_TRUE(s.hasPart());
    s.clearPart();
    EXPECT_FALSE(s.hasPart());
}

TEST(Codec, DecodeRoundTripAndMerge) {
    Sample s;
    s.reqInt = -8008;
    s.reqText = "GetUserInitHandler";
    s.optInt = 0;
    s.optLong = proto::Int64::fromValue(-2);
    s.optTime = proto::UInt64::fromValue(1700000000123ull);
    s.optReal = 1.5;
    s.optText = "";
    s.part = Inner{};
    s.list = {Inner{.a = 3}};
    s.replyList = std::vector<Inner>{Inner{.a = 4}, Inner{}};
    const proto::Bytes bytes = proto::encode(s);
    const Sample back = proto::decode<Sample>(bytes);
    EXPECT_EQ(back, s);
    EXPECT_TRUE(back.hasOptInt());
    EXPECT_TRUE(back.part.has_value());
    EXPECT_FALSE(back.part->hasA());

    // Nothing arrived: every optional absent, every reply list absent.
    const Sample empty = proto::decode<Sample>(proto::Bytes{});
    EXPECT_EQ(empty, Sample{});
    EXPECT_FALSE(empty.replyList.has_value());

    // Merging into a message that holds values overwrites single fields and
    // appends to lists.
    Sample merged = back;
    proto::merge(merged, hex("08 05 4a 02 08 09"));
    EXPECT_EQ(merged.reqInt, 5);
    ASSERT_EQ(merged.list.size(), 2u);
    EXPECT_EQ(merged.list[1].a, 9);
}

TEST(Codec, KnownFieldsAreReadByTheirDeclaredType) {
    const struct {
        const char* bytes;
        std::function<void(const Sample&)> check;
    } cases[] = {
        // An int32 read to its end and cut to 32 bits.
        {"18 ff ff ff ff ff ff ff ff ff 01", [](const Sample& s) { EXPECT_EQ(s.optInt, -1); }},
        {"18 ff ff ff ff 0f", [](const Sample& s) { EXPECT_EQ(s.optInt, -1); }},
        {"18 80 80 80 80 10", [](const Sample& s) { EXPECT_EQ(s.optInt, 0); }},
        // Tag wire types that disagree with the declared type are not compared.
        {"1d 07", [](const Sample& s) { EXPECT_EQ(s.optInt, 7); }},
        {"38 01 41", [](const Sample& s) { EXPECT_EQ(s.optText, "A"); }},
        {"28 01 00 00 00 02 00 00 00",
         [](const Sample& s) { EXPECT_EQ(s.optTime->value(), 0x200000001ull); }},
    };
    for (const auto& c : cases) c.check(proto::decode<Sample>(hex(c.bytes)));
}

TEST(Codec, UnknownFieldsAreKeptAndWrittenBackAfterTheKnownOnes) {
    // Field 47 twice (varint), 60 fixed64, 61 bytes, 62 fixed32, between known fields.
    const proto::Bytes in =
        hex("f8 02 05 08 01 f8 02 06 e1 03 01 02 03 04 05 06 07 08 12 00 ea 03 02 68 69 f5 03 09 00 00 00");
    const Sample s = proto::decode<Sample>(in);
    EXPECT_EQ(s.reqInt, 1);
    const auto fortySeven = s.unknownFields.values(proto::makeTag(47, proto::WireType::Varint));
    ASSERT_EQ(fortySeven.size(), 2u);
    EXPECT_EQ(fortySeven[0].number, 5u);
    EXPECT_EQ(fortySeven[1].number, 6u);
    EXPECT_EQ(encodeHex(s),
              "08 01 12 00 f8 02 05 f8 02 06 e1 03 01 02 03 04 05 06 07 08 ea 03 02 68 69 f5 03 09 00 00 00");
    EXPECT_EQ(proto::encode(proto::decode<Sample>(proto::encode(s))), proto::encode(s));
}

TEST(Codec, SingularFieldsMayArriveOnce) {
    const struct {
        const char* bytes;
        const char* message;
    } cases[] = {
        {"08 01 08 02", "Bad data format: Sample.reqInt cannot be set twice."},
        {"3a 00 3a 00", "Bad data format: Sample.optText cannot be set twice."},
        {"42 00 42 00", "Bad data format: Sample.part cannot be set twice."},
        {"42 04 08 01 08 02", "Bad data format: Inner.a cannot be set twice."},
    };
    for (const auto& c : cases) {
        try {
            proto::decode<Sample>(hex(c.bytes));
            ADD_FAILURE() << c.bytes << " decoded";
        } catch (const proto::SetTwiceError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Lists take any number of occurrences, also interleaved with other fields.
    const Sample s = proto::decode<Sample>(hex("52 02 08 01 08 03 52 00 4a 00 52 02 08 02"));
    ASSERT_TRUE(s.replyList.has_value());
    ASSERT_EQ(s.replyList->size(), 3u);
    EXPECT_EQ((*s.replyList)[0].a, 1);
    EXPECT_FALSE((*s.replyList)[1].hasA());
    EXPECT_EQ((*s.replyList)[2].a, 2);
    EXPECT_EQ(s.list.size(), 1u);
}

TEST(Codec, MalformedInputEndsInATypedError) {
    const auto expectError = [](const char* bytes, auto expected) {
        using Expected = typename decltype(expected)::type;
        try {
            proto::decode<Sample>(hex(bytes));
            ADD_FAILURE() << bytes << " decoded";
        } catch (const Expected&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << bytes << " threw another error: " << e.what();
        }
    };
    expectError("08", std::type_identity<proto::EndOfBufferError>{});     // value missing
    expectError("08 80", std::type_identity<proto::EndOfBufferError>{});  // varint cut short
    expectError("08 80 80 80 80 80 80 80 80 80 80 01",
                std::type_identity<proto::VarintTooLongError>{});               // eleven bytes
    expectError("3a 05 61 62", std::type_identity<proto::EndOfBufferError>{});  // count past the end
    expectError("3a ff ff ff ff ff ff ff ff 7f",
                std::type_identity<proto::EndOfBufferError>{});                 // huge count
    expectError("29 01 02 03", std::type_identity<proto::EndOfBufferError>{});  // fixed64 cut short
    expectError("42 02 08 ff 01",
                std::type_identity<proto::EndOfBufferError>{});  // part's field ends beyond its slice
    expectError("9b 06", std::type_identity<proto::UnknownWireTypeError>{});  // unknown field, wire type 3
    expectError("9c 06", std::type_identity<proto::UnknownWireTypeError>{});  // 4
    expectError("9e 06", std::type_identity<proto::UnknownWireTypeError>{});  // 6
    expectError("9f 06", std::type_identity<proto::UnknownWireTypeError>{});  // 7
    expectError("00 00", std::type_identity<proto::InvalidTagError>{});       // field number 0
    expectError("f8 ff ff ff ff 01 00", std::type_identity<proto::InvalidTagError>{});  // tag beyond 32 bits
    expectError("fd 02 01 02", std::type_identity<proto::EndOfBufferError>{});  // unknown fixed32 cut short
}

TEST(Codec, TablesRejectProgrammingErrors) {
    struct Twice {
        PROTO_REQUIRED(std::int32_t, a);
        PROTO_REQUIRED(std::int32_t, b);
        proto::UnknownFields unknownFields;
    };
    EXPECT_THROW(proto::MessageTable::of<Twice>("Twice", {proto::detail::makeField<&Twice::a>(1, "a", "a"),
                                                          proto::detail::makeField<&Twice::b>(1, "b", "b")}),
                 std::logic_error);
    EXPECT_THROW(proto::MessageTable::of<Twice>("Twice", {proto::detail::makeField<&Twice::a>(0, "a", "a")}),
                 std::logic_error);
}

namespace {

// The Sample's fields in a table made from FieldInfos alone: decodes and
// encodes field by field through the table.
const proto::MessageTable& tablePathSample() {
    using proto::detail::makeField;
    static const proto::MessageTable table = proto::MessageTable::of<Sample>(
        "Sample", {makeField<&Sample::reqInt>(1, "req_int", "reqInt"),
                   makeField<&Sample::reqText>(2, "req_text", "reqText"),
                   makeField<&Sample::optInt>(3, "opt_int", "optInt"),
                   makeField<&Sample::optLong>(4, "opt_long", "optLong"),
                   makeField<&Sample::optTime>(5, "opt_time", "optTime"),
                   makeField<&Sample::optReal>(6, "opt_real", "optReal"),
                   makeField<&Sample::optText>(7, "opt_text", "optText"),
                   makeField<&Sample::part>(8, "part", "part"), makeField<&Sample::list>(9, "list", "list"),
                   makeField<&Sample::replyList>(10, "reply_list", "replyList"),
                   makeField<&Sample::newpassword>(11, "newpassword", "newpassword")});
    return table;
}

}  // namespace

// Each table carries a decoder generated from its field list; a table made
// from FieldInfos alone decodes field by field through the table. Both must
// read every input alike, including the inputs the generated one hands over
// to the table path part-way (unknown, out-of-order, repeated or mistyped).
TEST(Codec, GeneratedDecoderAgreesWithTheTablePath) {
    const proto::MessageTable& tablePath = tablePathSample();
    ASSERT_EQ(tablePath.fastParse(), nullptr);
    ASSERT_NE(Sample::table().fastParse(), nullptr);
    const auto run = [](const proto::MessageTable& table, const proto::Bytes& bytes) {
        Sample s;
        try {
            proto::mergeFromBytes(table, &s, bytes);
        } catch (const proto::DecodeError& e) {
            return std::string("error: ") + e.what();
        }
        return proto::toText(s) + "unknown " + std::to_string(s.unknownFields.fields().size());
    };
    const char* cases[] = {
        "",
        "08 01 12 01 41 18 05 20 80 80 80 80 10 29 01 00 00 00 00 00 00 00 42 02 08 07 4a 00 52 02 08 01 5a "
        "01 70",
        "12 01 41 08 01",                       // out of order
        "08 01 98 01 07 18 05",                 // unknown field between two known ones
        "08 01 18 05 08 02",                    // set twice after a later field
        "18 05 08 01 18 06",                    // set twice after going back
        "1d 01 00 00 00 08 01",                 // int32 field arriving as fixed32: read as a varint
        "52 00 4a 00 52 02 08 02 52 00 08 01",  // lists interleaved
        "4a 02 08 01 4a 02 08 01 4a 02 08 01",  // a run of one list
        "4a 05 08 01",                          // part cut short
        "42 02 08 01 42 00",                    // part set twice
        "08 80",                                // varint cut short
        "00 01",                                // field number 0
        "0b",                                   // unknown group
        "0a 01 41",                             // field 1 arriving length-delimited
    };
    for (const char* c : cases) EXPECT_EQ(run(Sample::table(), hex(c)), run(tablePath, hex(c))) << c;
}

// Numbers are read eight bytes at a time where eight bytes are left: every
// length of value, cut short or not, at every distance from the end of the
// bytes, reads as the table path reads it.
TEST(Codec, NumbersOfEveryLengthReadAsTheTablePathReadsThem) {
    const auto run = [](const proto::MessageTable& table, const proto::Bytes& bytes) {
        Sample s;
        try {
            proto::mergeFromBytes(table, &s, bytes);
        } catch (const proto::DecodeError& e) {
            return std::string("error: ") + e.what();
        }
        return proto::toText(s);
    };
    for (const std::uint8_t key : {std::uint8_t{0x18}, std::uint8_t{0x20}}) {  // int32, int64
        for (std::size_t length = 1; length <= 11; ++length) {
            for (const bool cut : {false, true}) {
                for (std::size_t tail = 0; tail <= 9; ++tail) {
                    // A value of `length` bytes (bits set in every group), its
                    // last byte dropped when cut, then a text of `tail` bytes.
                    proto::Bytes bytes{key};
                    for (std::size_t i = 0; i < length; ++i)
                        bytes.push_back(static_cast<std::uint8_t>((i + 1 < length ? 0x80 : 0) | (0x55 + i)));
                    if (cut) bytes.pop_back();
                    if (tail > 0) {
                        bytes.push_back(0x3a);
                        bytes.push_back(static_cast<std::uint8_t>(tail - 1));
                        bytes.insert(bytes.end(), tail - 1, 0x41);
                    }
                    EXPECT_EQ(run(Sample::table(), bytes), run(tablePathSample(), bytes))
                        << prototest::hex(bytes);
                }
            }
        }
    }
}

TEST(Codec, DecodeIntoAUsedMessageKeepsListRoom) {
    Sample s = proto::decode<Sample>(hex("08 01 3a 01 41 4a 02 08 01 4a 00 52 00 52 02 08 02 98 01 07"));
    ASSERT_EQ(s.list.size(), 2u);
    const Inner* room = s.list.data();
    const std::string second = "08 02 4a 02 08 05 18 03";
    proto::decodeInto(s, hex(second));
    EXPECT_EQ(s, proto::decode<Sample>(hex(second)));
    EXPECT_EQ(s.list.data(), room);
    EXPECT_FALSE(s.replyList.has_value()) << "a list the bytes do not hold is absent again";
    EXPECT_FALSE(s.hasOptText());
    EXPECT_TRUE(s.unknownFields.empty());

    // A text written over a text keeps its room.
    std::string bytes = "3a 28";
    for (int i = 0; i < 40; ++i) bytes += " 61";
    proto::decodeInto(s, hex(bytes));
    const char* text = s.optText->data();
    bytes = "3a 1e";
    for (int i = 0; i < 30; ++i) bytes += " 62";
    proto::decodeInto(s, hex(bytes));
    EXPECT_EQ(*s.optText, std::string(30, 'b'));
    EXPECT_EQ(s.optText->data(), text);
}

// Whatever a used message held, a decode into it gives what a decode into a
// fresh one gives: elements overwritten, added or dropped, fields and unknown
// fields the bytes do not hold reset, lists read partly by the table path.
TEST(Codec, DecodeIntoAUsedMessageReadsAsIntoAFreshOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"4a 02 08 01 4a 02 08 02 4a 02 08 03 52 02 08 09", "4a 02 08 07"},  // fewer elements
        {"4a 00", "4a 02 08 01 4a 00 4a 02 08 03"},                          // more elements
        {"4a 05 08 01 98 01 07 3a 05 68 65 6c 6c 6f 42 02 08 05 18 03", "4a 00 3a 01 41"},
        {"4a 02 08 01 4a 02 08 02 4a 02 08 03", "4a 02 08 04 08 01 4a 02 08 05 12 01 41 4a 02 08 06"},
        // field 9 under a varint key: read by the table path between runs
        {"4a 02 08 01 4a 02 08 02 4a 02 08 03 52 02 08 01",
         "4a 02 08 04 48 02 08 05 4a 02 08 06 50 02 08 02"},
        {"4a 02 08 01 4a 02 08 02 4a 02 08 03", "48 02 08 05"},
        {"12 05 68 65 6c 6c 6f 08 05 20 80 80 80 80 10 29 01 00 00 00 00 00 00 00", ""},
        {"42 05 08 05 98 01 01", "42 00"},
        {"52 02 08 01 52 02 08 02", "5a 01 41 98 01 07"},
    };
    for (const auto& [before, after] : cases) {
        Sample s = proto::decode<Sample>(hex(before));
        proto::decodeInto(s, hex(after));
        const Sample fresh = proto::decode<Sample>(hex(after));
        EXPECT_EQ(s, fresh) << before << " then " << after;
        EXPECT_EQ(s.replyList.has_value(), fresh.replyList.has_value()) << before << " then " << after;
        EXPECT_EQ(encodeHex(s), encodeHex(fresh)) << before << " then " << after;
    }
}

TEST(Codec, GeneratedEncoderWritesWhatTheTablePathWrites) {
    Sample s;
    s.reqInt = -5;
    s.reqText = std::string(300, 'x');  // a count of two bytes
    s.optTime = proto::UInt64::fromValue(0x0102030405060708ull);
    s.optReal = -0.5;
    s.optLong = proto::Int64::fromValue(-2);
    s.part = Inner{.a = 7};
    for (int i = 0; i < 3; ++i) s.list.push_back(Inner{.a = i});
    s.replyList.emplace().push_back(Inner{});
    s.newpassword = "secret";
    proto::mergeFromBytes(s.table(), &s, hex("98 01 07 a2 01 02 08 01"));  // unknown fields
    const proto::Bytes fast = proto::encode(s);
    proto::Bytes slow;
    proto::Writer w(slow);
    for (const proto::FieldInfo& f : tablePathSample().fields()) f.write(&s, f, w);
    s.unknownFields.write(w);
    EXPECT_EQ(hex(fast), hex(slow));
    EXPECT_EQ(proto::decode<Sample>(fast), s);
}

// The encoder measures every part once and writes its byte count ahead of it:
// parts of one and two count bytes, empty parts and parts that carry unknown
// fields of their own must each get their own count, in field order (the
// table is declared out of order), on both sides of a long part.
TEST(Codec, PartCountsFollowEachPartWhateverItsSize) {
    const auto inner = [](int a, std::size_t unknownBytes) {
        Inner part;
        if (a >= 0) part.a = a;
        if (unknownBytes > 0) {
            proto::Bytes raw = hex("12");  // field 2, length-delimited: unknown to Inner
            proto::Writer w(raw);
            w.varint(unknownBytes);
            raw.insert(raw.end(), unknownBytes, 0x41);
            proto::merge(part, raw);
        }
        return part;
    };
    const struct {
        const char* what;
        std::vector<std::size_t> listUnknown;  // one list element per entry
        std::size_t partUnknown;
    } cases[] = {
        {"short parts only", {0, 3, 0}, 1},
        {"a long element between short ones", {0, 200, 2}, 0},
        {"long elements and a long single part", {130, 0, 5000}, 300},
        {"an empty list and a long single part", {}, 127},
    };
    for (const auto& c : cases) {
        Sample s;
        s.reqText = "t";
        s.part = inner(1, c.partUnknown);
        for (std::size_t i = 0; i < c.listUnknown.size(); ++i)
            s.list.push_back(inner(i == 0 ? -1 : static_cast<int>(i), c.listUnknown[i]));
        s.replyList.emplace().push_back(inner(9, c.partUnknown));
        const proto::Bytes fast = proto::encode(s);
        proto::Bytes slow;
        proto::Writer w(slow);
        for (const proto::FieldInfo& f : tablePathSample().fields()) f.write(&s, f, w);
        EXPECT_EQ(hex(fast), hex(slow)) << c.what;
        EXPECT_EQ(proto::decode<Sample>(fast), s) << c.what;
        EXPECT_EQ(proto::messageSize(Sample::table(), &s), fast.size()) << c.what;
    }
}

// Lists of parts that hold values only are written in one loop into room of a
// bound on their size: values of the most bytes they can take (a negative
// int32 takes ten), elements whose count takes two bytes, a message beyond the
// room kept between encodes, and bytes already in the buffer written to.
TEST(Codec, ListsOfValueOnlyPartsWriteWhatTheTablePathWrites) {
    const auto withUnknown = [](int a, std::size_t unknownBytes) {
        Inner part;
        part.a = a;
        proto::Bytes raw = hex("12");
        proto::Writer w(raw);
        w.varint(unknownBytes);
        raw.insert(raw.end(), unknownBytes, 0x42);
        proto::merge(part, raw);
        return part;
    };
    const struct {
        const char* what;
        std::vector<Inner> list;
        std::size_t textBytes;
    } cases[] = {
        {"ten-byte values",
         {Inner{.a = -1}, Inner{.a = std::numeric_limits<std::int32_t>::min()}, Inner{}},
         1},
        {"counts of two and three bytes", {withUnknown(-7, 127), withUnknown(1, 20000), Inner{.a = 0}}, 0},
        {"beyond the room kept", {Inner{.a = -1}, withUnknown(3, 200)}, std::size_t{1} << 21},
    };
    for (const auto& c : cases) {
        Sample s;
        s.reqText = std::string(c.textBytes, 't');
        s.list = c.list;
        s.replyList = c.list;
        proto::Bytes slow = hex("ff 01");
        proto::Writer w(slow);
        for (const proto::FieldInfo& f : tablePathSample().fields()) f.write(&s, f, w);
        proto::Bytes fast = hex("ff 01");
        proto::Writer out(fast);
        proto::encodeMessage(Sample::table(), &s, out);
        EXPECT_EQ(hex(fast), hex(slow)) << c.what;
        EXPECT_EQ(proto::decode<Sample>(proto::ByteView(fast).subspan(2)), s) << c.what;
    }
}
