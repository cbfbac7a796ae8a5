/*
 * Pins the exact text produced for a message and for single values. The first test fills a
 * message, adds unknown fields and compares the whole output, so field order, indentation and line
 * ends all count. The second calls the escaping function and the writer directly for edge cases.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SampleMessage.h"
#include "proto/TextWriter.h"

using prototest::Inner;
using prototest::Sample;

TEST(TextFormat, FieldsUnderWireNamesPartsNestedUnknownsByNumber) {
    Sample s;
    s.reqInt = -1;
    s.reqText = "ItemSellHandler";
    s.optLong = proto::Int64::fromValue(-5);
    s.optTime = proto::UInt64::fromValue(1700000000123ull);
    s.optReal = 1.5;
    // Present but empty still prints its braces, whereas the unset opt_int and opt_text print
    // nothing.
    s.part = Inner{};
    s.list = {Inner{.a = 1}, Inner{.a = 2}};
    // A list that is present but has no elements leaves no line in the output.
    s.replyList.emplace();
    s.newpassword = "hunter2";
    // The wire type in the tag picks the form: varint 3 prints in decimal, while 10 prints as 16
    // hex digits for fixed64 and 8 for fixed32.
    s.unknownFields.add({proto::makeTag(47, proto::WireType::Varint), 3, ""});
    s.unknownFields.add({proto::makeTag(48, proto::WireType::Fixed64), 10, ""});
    s.unknownFields.add({proto::makeTag(49, proto::WireType::Fixed32), 10, ""});
    s.unknownFields.add({proto::makeTag(50, proto::WireType::LengthDelimited), 0, "ab"});
    EXPECT_EQ(proto::toText(s),
              "req_int: -1\n"
              "req_text: \"ItemSellHandler\"\n"
              "opt_long: -5\n"
              "opt_time: 1700000000123\n"
              "opt_real: 1.5\n"
              "part {\n"
              "}\n"
              "list {\n"
              "  a: 1\n"
              "}\n"
              "list {\n"
              "  a: 2\n"
              "}\n"
              "newpassword: \"***\"\n"
              "47: 3\n"
              "48: 0x000000000000000a\n"
              "49: 0x0000000a\n"
              "50: \"ab\"\n");
}

TEST(TextFormat, TextsAndRealsAsTheStandardPrintsThem) {
    EXPECT_EQ(proto::escapeText("a\"b\\\n\t\r'"), "a\\\"b\\\\\\n\\t\\r\\'");
    EXPECT_EQ(proto::escapeText("\x01\x7f"), "\\001\\177");
    EXPECT_EQ(proto::escapeText("战友招募"), "战友招募");
    // Bytes that form no valid character become three octal digits each: 0xff is 377.
    EXPECT_EQ(proto::escapeText("\xff\xe6\x88"), "\\377\\346\\210");  // not UTF-8, or cut short
    EXPECT_EQ(proto::escapeText("\xed\xa0\x80"), "\\355\\240\\200");  // a lone surrogate

    proto::TextWriter t;
    t.real("a", 1700000000000.0);
    t.real("b", 1e+20);
    t.real("c", std::numeric_limits<double>::quiet_NaN());
    t.real("d", -std::numeric_limits<double>::infinity());
    t.real("e", 0.1);
    EXPECT_EQ(t.str(), "a: 1700000000000\nb: 1e+20\nc: nan\nd: -inf\ne: 0.1\n");
}
