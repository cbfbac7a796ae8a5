/*
 * Pins how the reply envelope is decoded from hand-written wire bytes: defaults, presence, list
 * order, duplicate and malformed fields, and unknown numbers. Most checks decode a hex string and
 * look at the resulting struct, while the error checks look at the exception's type or its exact
 * message. Encoding is covered separately, since the envelope's own write() yields nothing and
 * only the generic encoder produces bytes.
 */
#include <gtest/gtest.h>

#include "messages/VossaS2CProto.h"
#include "messages/WireDump.h"

using namespace prototest;
using msg::VossaS2CProto;

namespace {

// Returns the decoder's message, or "decoded" if nothing was thrown, so a failed comparison shows
// what happened. Exceptions outside DecodeError pass through and fail the test.
std::string errorOf(const proto::Bytes& bytes) {
    try {
        proto::decode<VossaS2CProto>(bytes);
    } catch (const proto::DecodeError& e) {
        return e.what();
    }
    return "decoded";
}

// How many fields of the table are present in the envelope.
int presentFields(const VossaS2CProto& env, proto::Rule rule) {
    int n = 0;
    // Presence is asked through the field table, with the envelope's address handed to each entry,
    // so fields added to the table are counted without touching this helper.
    for (const proto::FieldInfo& f : VossaS2CProto::table().fields())
        if (f.rule == rule && f.present(&env)) ++n;
    return n;
}

}  // namespace

TEST(ReplyEnvelope, EmptyBodyHasNoPartAndEveryListAbsent) {
    const VossaS2CProto env = proto::decode<VossaS2CProto>(proto::Bytes{});
    // Missing header fields raise no error; they read as empty or zero.
    EXPECT_EQ(env.rce, "");
    EXPECT_EQ(env.retCode, 0);
    EXPECT_EQ(env.timeStamp.value(), 0u);
    EXPECT_EQ(presentFields(env, proto::Rule::Optional), 0);
    EXPECT_EQ(presentFields(env, proto::Rule::Repeated), 0);
    EXPECT_EQ(VossaS2CProto::table().fields().size(), 74u);
}

TEST(ReplyEnvelope, HeaderValues) {
    // ret_code -1 and -8008 as ten-byte varints; time_stamp above 2^32.
    const VossaS2CProto a = proto::decode<VossaS2CProto>(hex(
        "0a 01 78 10 ff ff ff ff ff ff ff ff ff 01 21 7b 02 00 00 8c 01 00 00 29 01 00 00 00 00 00 00 00"));
    EXPECT_EQ(a.rce, "x");
    EXPECT_EQ(a.retCode, -1);
    // Fixed64 is little-endian: 7b 02 00 00 is the low word 0x27b (635) and 8c 01 00 00 the high
    // word 0x18c (396). The sum 396 * 2^32 + 635 is below 2^53, so the double comparison is exact.
    EXPECT_EQ(a.timeStamp.low, 0x27bu);
    EXPECT_EQ(a.timeStamp.high, 0x18cu);
    EXPECT_EQ(a.timeStamp.toNumber(), 396.0 * 4294967296.0 + 635.0);
    EXPECT_EQ(a.timeStart.toNumber(), 1.0);
    // The first two bytes give 0x38 + 0x41 * 128 = 8376 in the low 14 bits; all higher bits are
    // ones, so the value is 8376 - 16384 = -8008.
    EXPECT_EQ(proto::decode<VossaS2CProto>(hex("10 b8 c1 ff ff ff ff ff ff ff 01")).retCode, -8008);
}

TEST(ReplyEnvelope, ListsStartAbsentAndGrowInArrivalOrder) {
    // Items 11 interleaved with notices 23 and the user part 6.
    const VossaS2CProto env = proto::decode<VossaS2CProto>(
        hex("5a 04 08 01 10 02 ba 01 02 08 09 32 02 20 05 5a 04 08 03 10 00 ba 01 00 5a 00"));
    ASSERT_TRUE(env.items.has_value());
    // The three items arrive apart from each other, as the 5a entries; the last, 5a 00, has length
    // zero and still adds an element.
    ASSERT_EQ(env.items->size(), 3u);
    EXPECT_EQ((*env.items)[0].xid, 1);
    EXPECT_EQ((*env.items)[1].xid, 3);
    // The bytes 10 00 send num as 0, which is present, unlike the xid that the third item never
    // received.
    EXPECT_TRUE((*env.items)[1].hasNum());
    EXPECT_FALSE((*env.items)[2].hasXid());
    ASSERT_EQ(env.tongzhis->size(), 2u);
    EXPECT_EQ((*env.tongzhis)[0].id, 9);
    ASSERT_TRUE(env.hasUser());
    EXPECT_EQ(env.user->userCash, 5);
    EXPECT_FALSE(env.user->hasUserLevel());
    // A list that never arrived is nullopt and not an empty vector, so callers can tell the two
    // apart.
    EXPECT_FALSE(env.cards.has_value());
    EXPECT_FALSE(env.hongbaos.has_value());
    // Field 8 any number of times: one card each.
    EXPECT_EQ(proto::decode<VossaS2CProto>(hex("42 00 42 00 42 00")).cards->size(), 3u);
}

TEST(ReplyEnvelope, SingularFieldsTwiceEndTheDecode) {
    // Even an empty part counts as set: 32 00 twice is refused.
    EXPECT_EQ(errorOf(hex("32 00 32 00")), "Bad data format: VossaS2CProto.user cannot be set twice.");
    // Repeating the very same value is no excuse either.
    EXPECT_EQ(errorOf(hex("10 01 10 01")), "Bad data format: VossaS2CProto.retCode cannot be set twice.");
    EXPECT_EQ(errorOf(hex("21 00 00 00 00 00 00 00 00 21 00 00 00 00 00 00 00 00")),
              "Bad data format: VossaS2CProto.timeStamp cannot be set twice.");
    EXPECT_EQ(errorOf(hex("29 00 00 00 00 00 00 00 00 29 00 00 00 00 00 00 00 00")),
              "Bad data format: VossaS2CProto.timeStart cannot be set twice.");
    EXPECT_EQ(errorOf(hex("82 02 00 82 02 00")),
              "Bad data format: VossaS2CProto.extrdata cannot be set twice.");
    // Inside a part the part's class and class field are named, not the wire name.
    EXPECT_EQ(errorOf(hex("32 04 08 01 08 02")), "Bad data format: UserS2C.userLevel cannot be set twice.");
    EXPECT_EQ(errorOf(hex("82 02 04 40 01 40 01")),
              "Bad data format: ExtrdataS2C.jingkuangLogNull cannot be set twice.");
    // Items may repeat in the envelope, but xid may not repeat within one item.
    EXPECT_EQ(errorOf(hex("5a 04 08 01 08 01")), "Bad data format: ItemS2C.xid cannot be set twice.");
}

TEST(ReplyEnvelope, MalformedBodiesEndInTypedErrors) {
    // The length says 5 while only two bytes follow.
    EXPECT_THROW(proto::decode<VossaS2CProto>(hex("32 05 08 01")),
                 proto::EndOfBufferError);  // count past end
    // The part is two bytes long, 08 ff. The ff asks for another varint byte, and the 01 that
    // would finish it lies outside the part.
    EXPECT_THROW(proto::decode<VossaS2CProto>(hex("32 02 08 ff 01")),
                 proto::EndOfBufferError);                                                  // beyond slice
    EXPECT_THROW(proto::decode<VossaS2CProto>(hex("21 00 00")), proto::EndOfBufferError);   // cut short
    EXPECT_THROW(proto::decode<VossaS2CProto>(hex("db 04")), proto::UnknownWireTypeError);  // 75, wire type 3
    // Ten continuation bytes and an eleventh; a varint has at most ten.
    EXPECT_THROW(proto::decode<VossaS2CProto>(hex("10 ff ff ff ff ff ff ff ff ff ff 01")),
                 proto::VarintTooLongError);
}

TEST(ReplyEnvelope, UnknownNumbersAreKeptAndPrinted) {
    // Field 75 with wire types 0, 1, 2 and 5 around known fields, and field 3
    // unknown inside an item.
    const VossaS2CProto env = proto::decode<VossaS2CProto>(
        hex("d8 04 07 10 01 d9 04 01 00 00 00 00 00 00 00 da 04 01 41 dd 04 02 00 00 00 5a 04 08 04 18 09"));
    EXPECT_EQ(env.retCode, 1);
    // One number arriving four times is kept as four entries, not merged or refused as a
    // duplicate.
    EXPECT_EQ(env.unknownFields.fields().size(), 4u);
    ASSERT_EQ(env.items->size(), 1u);
    EXPECT_EQ((*env.items)[0].xid, 4);
    // The print form follows the wire type: varints in decimal, fixed64 as 16 hex digits, fixed32
    // as 8, and length-delimited data as a quoted string. Unknown fields come after the known ones
    // of their own message, so the item's 3: 9 stays inside its braces.
    EXPECT_EQ(proto::toText(env),
              "rce: \"\"\n"
              "ret_code: 1\n"
              "extr: \"\"\n"
              "time_stamp: 0\n"
              "time_start: 0\n"
              "items {\n"
              "  xid: 4\n"
              "  3: 9\n"
              "}\n"
              "75: 7\n"
              "75: 0x0000000000000001\n"
              "75: \"A\"\n"
              "75: 0x00000002\n");
}

TEST(ReplyEnvelope, WriteYieldsZeroBytesWhileTheGenericEncoderEncodes) {
    VossaS2CProto env;
    // The envelope's write() stays empty whether or not fields are set; the second check below
    // repeats this on a filled one. Code that needs reply bytes has to call proto::encode.
    EXPECT_TRUE(env.write().empty());
    env.rce = "GetUserInitHandler";
    env.retCode = 1;
    env.user = msg::UserS2C{.userLevel = 3};
    env.items.emplace().push_back(msg::ItemS2C{.xid = 1, .num = 2});
    env.unknownFields = marker(80, 1);
    EXPECT_TRUE(env.write().empty());
    const proto::Bytes bytes = proto::encode(env);
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(proto::decode<VossaS2CProto>(bytes), env);

    // A part can be dropped by assigning nullopt or through its clear method; both must make the
    // has method false.
    env.user = std::nullopt;
    EXPECT_FALSE(env.hasUser());
    env.extrdata = msg::ExtrdataS2C{};
    env.clearExtrdata();
    EXPECT_FALSE(env.hasExtrdata());
}

TEST(ReplyEnvelope, PartsCarryOnlyWhatArrived) {
    // An empty user part, a fixed64 time, a double restock time, a present empty text.
    const VossaS2CProto env = proto::decode<VossaS2CProto>(
        hex("32 00 7a 09 19 7b 02 00 00 8c 01 00 00 b2 02 09 09 00 00 00 00 00 00 f0 3f 82 04 02 0a 00"));
    ASSERT_TRUE(env.hasUser());
    EXPECT_EQ(env.user, msg::UserS2C{});
    ASSERT_TRUE(env.hasTuangou());
    EXPECT_EQ(env.tuangou->freshTime->toNumber(), 396.0 * 4294967296.0 + 635.0);
    EXPECT_FALSE(env.tuangou->hasId());
    // The bytes 00 00 00 00 00 00 f0 3f are the little-endian double 1.0.
    EXPECT_EQ(env.shenmishangdian->refreshTime, 1.0);
    // 0a 00 is a string of length zero: rewards is present and empty, while name is absent.
    ASSERT_TRUE(env.cdkey->hasRewards());
    EXPECT_EQ(*env.cdkey->rewards, "");
    EXPECT_FALSE(env.cdkey->hasName());
}
