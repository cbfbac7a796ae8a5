/*
 * Feeds fixed inputs to the JSON, Base64, SHA-256, URL variable and XML helpers and compares the
 * results exactly. Malformed JSON, Base64 and XML must come back as a result that tests false,
 * while malformed URL variables are read as far as they go. The tests share no state and can run
 * in any order. Most walk a table of cases and print the failing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Base64.h"
#include "runtime/JsonValue.h"
#include "runtime/Sha256.h"
#include "runtime/UrlVariables.h"
#include "runtime/XmlDocument.h"

namespace {

using rt::Json;

TEST(Json, ParseFailureIsReportedNeverThrown) {
    // Besides plain syntax errors there are a second value after a complete one, a byte that is
    // not UTF-8, and 100000 open brackets, which would exhaust the stack of a parser that recurses
    // without a limit.
    const std::vector<std::string> texts{"",
                                         "{",
                                         "{\"a\":}",
                                         "[1,2",
                                         "nul",
                                         "{} {}",
                                         "\"\xff\"",
                                         std::string(100000, '['),
                                         std::string(300, '{') + "}"};
    for (const auto& text : texts) {
        // Cut to 16 characters, or the nested cases would flood the report.
        SCOPED_TRACE(text.substr(0, 16));
        // Declared outside the macro, which runs its statement in a block of its own.
        rt::JsonParseResult result;
        EXPECT_NO_THROW(result = rt::parseJson(text));
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
    }
    auto ok = rt::parseJson(R"({"z":1,"a":"1","m":[true,null]})");
    ASSERT_TRUE(ok) << ok.error;
    EXPECT_EQ(ok.value->begin().key(), "z") << "objects keep their insertion order";
    // The parser keeps 1 and "1" apart; treating them alike is left to the loose helpers tested
    // below.
    EXPECT_TRUE((*ok.value)["z"].is_number());
    EXPECT_TRUE((*ok.value)["a"].is_string());
}

TEST(Json, CompactOutputWithIntegralNumbers) {
    Json obj = Json::object();
    obj["12"] = "1";
    obj["57"] = "2";
    EXPECT_EQ(rt::dumpJson(obj), R"({"12":"1","57":"2"})");
    // The numbers go in as doubles and come out without a fraction: 101.0 prints as 101, not
    // 101.0.
    EXPECT_EQ(rt::dumpJson(Json::array({rt::jsonNumber(101.0), rt::jsonNumber(102.0)})), "[101,102]");

    struct Case {
        double value;
        std::string text;
    };
    // Whole values print as integers, and minus zero loses its sign. 9007199254740993 is 2^53 + 1,
    // which no double can hold, so the literal is already ...992 before the call. 1e300 is whole
    // too but far beyond 64 bits, so it keeps its exponent. NaN has no JSON form and becomes null.
    const std::vector<Case> cases{
        {1.0, "1"},
        {-0.0, "0"},
        {1234567890123456.0, "1234567890123456"},
        {9007199254740993.0, "9007199254740992"},
        {1e18, "1000000000000000000"},
        {0.5, "0.5"},
        {12.5, "12.5"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::dumpJson(rt::jsonNumber(c.value)), c.text) << c.value;
    // The lone byte 0xFF turns into EF BF BD, the UTF-8 form of U+FFFD, so the output stays valid.
    EXPECT_EQ(rt::dumpJson(Json(std::string("a\xff"))), "\"a\xef\xbf\xbd\"") << "invalid UTF-8 is replaced";
}

TEST(Json, LooseNumbers) {
    struct Case {
        Json value;
        std::optional<double> number;
    };
    // A text counts as a number when all of it, apart from outer spaces, is a decimal with an
    // optional sign. Hex, "inf" and "nan", which strtod would take, are refused, and so are
    // booleans, null and arrays, even one holding a number.
    const std::vector<Case> cases{
        {1, 1.0},
        {"1", 1.0},
        {" 1 ", 1.0},
        {"1.0", 1.0},
        {"+1", 1.0},
        {"-2.5", -2.5},
        {"0", 0.0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"1a", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {true, std::nullopt},
        {nullptr, std::nullopt},
        {Json::array({1}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(rt::looseNumber(c.value), c.number);
    }
    EXPECT_TRUE(rt::looseEquals(Json("1"), 1));
    EXPECT_TRUE(rt::looseEquals(Json(0), 0));
    EXPECT_FALSE(rt::looseEquals(Json(""), 0)) << "an empty text is not 0";
}

TEST(Base64, CodecAgainstKnownTexts) {
    // Lengths of one to six bytes pass twice through each padding case: one byte left over gives
    // "==", two give "=", none gives no padding. The bytes FF FE FD split into 63, 63, 59, 61 and
    // so reach the "/" of the standard alphabet.
    const std::vector<std::pair<std::string, std::string>> vectors{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
        {"http://cdn/x.zip@code:7", "aHR0cDovL2Nkbi94LnppcEBjb2RlOjc="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(rt::Base64::encode(plain), encoded);
        auto back = rt::Base64::decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
    // Padding may be left off altogether, but the list below shows that half of it, as in "Zg=",
    // is an error.
    EXPECT_EQ(rt::Base64::decode("Zm8"), rt::Base64::decode("Zm8="));
    // "Z" carries six bits, too few for a byte. "Zm-_" uses the URL alphabet. "Zh==" differs from
    // "Zg==" only in the four spare bits after the byte, which must be zero so that each content
    // has one padded spelling.
    for (const std::string bad : {"Zg=", "Z", "Zm9v\n", "Zm 9v", "Zm9v====", "Z===", "Zm-_", "Zh=="})
        EXPECT_FALSE(rt::Base64::decode(bad)) << bad;
}

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(rt::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(rt::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The explicit length keeps the zero byte inside the text. A digest is 32 bytes, so its hex
    // form has 64 digits whatever the input.
    EXPECT_EQ(rt::sha256Hex(std::string("a\0b", 3)).size(), 64u);
}

TEST(UrlVariables, EncodeAndDecode) {
    // The second "op" replaces the first value but keeps its place, so "op" still comes before
    // "name".
    rt::UrlVariables vars{{"op", "unionlogin"}, {"name", "张 三&x=1"}, {"op", "newenter"}};
    // A space is written as %20, and each UTF-8 byte is escaped by itself. Unescaped, the "&" and
    // "=" inside the value would split it on the way back.
    EXPECT_EQ(vars.toString(), "op=newenter&name=%E5%BC%A0%20%E4%B8%89%26x%3D1");
    EXPECT_EQ(rt::UrlVariables::decode(vars.toString()), vars);
    // Reading is more lenient than writing: "+" means a space, an empty pair does no harm, a name
    // without "=" has an empty value, a broken escape stays as it is, and even an empty name is
    // kept.
    auto loose = rt::UrlVariables::decode("a=1+2&&b&c=%zz&=e");
    EXPECT_EQ(loose.get("a"), "1 2");
    EXPECT_EQ(loose.get("b"), "");
    EXPECT_EQ(loose.get("c"), "%zz");
    EXPECT_EQ(loose.get(""), "e");
}

TEST(XmlDocument, TableRowsAndDescriptor) {
    // The "other" element and the loose text between the rows are there to be passed over, which
    // leaves two rows.
    auto table = rt::XmlDocument::parse(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<root><node id=\"1\" name=\"A &amp; B &#x4E2D;\" tip=\"&lt;b&gt;\"/><other id=\"x\"/>"
        "text<node id=\"2\" name=\"second\"/></root>");
    ASSERT_TRUE(table.ok()) << table.error();
    auto rows = table.nodes();
    ASSERT_EQ(rows.size(), 2u);
    // The named entity and the numeric one, &#x4E2D;, are both decoded, the latter into UTF-8.
    EXPECT_EQ(rows[0].attribute("name"), "A & B 中");
    EXPECT_EQ(rows[0].attribute("tip"), "<b>");
    EXPECT_EQ(rows[0].attributes(), (std::vector<std::pair<std::string, std::string>>{
                                        {"id", "1"}, {"name", "A & B 中"}, {"tip", "<b>"}}));
    EXPECT_EQ(rows[1].attribute("id"), "2");
    // The second row has no "tip"; a missing attribute tests false.
    EXPECT_FALSE(rows[1].attribute("tip"));

    // The visiting forms see the same rows and attributes, in order, in place.
    std::vector<std::string> seen;
    table.root().forEachChild("node", [&](const rt::XmlElement& row) {
        row.forEachAttribute([&](std::string_view name, std::string_view value) {
            seen.push_back(std::string(name) + "=" + std::string(value));
        });
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"id=1", "name=A & B 中", "tip=<b>", "id=2", "name=second"}));

    // The root and "id" carry a prefix and versionNumber does not. Lookup by local name ignores
    // the difference.
    auto descriptor = rt::XmlDocument::parse(
        "<a:application "
        "xmlns:a=\"urn:x\"><a:id>com.x</a:id><versionNumber>1.0.5</versionNumber></a:application>");
    ASSERT_TRUE(descriptor.ok());
    EXPECT_EQ(descriptor.root().localName(), "application");
    EXPECT_EQ(descriptor.root().childByLocalName("id").text(), "com.x");
    EXPECT_EQ(descriptor.root().childByLocalName("versionNumber").text(), "1.0.5");
    EXPECT_FALSE(descriptor.root().childByLocalName("name"));

    // Each failure also has to leave a message. The last text fails because a document needs a
    // root element.
    for (const std::string bad : {"", "<root>", "<a></b>", "just text"}) {
        auto doc = rt::XmlDocument::parse(bad);
        EXPECT_FALSE(doc.ok()) << bad;
        EXPECT_FALSE(doc.error().empty());
    }
    // A declared external entity is neither fetched nor expanded.
    auto external =
        rt::XmlDocument::parse("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r a=\"&e;\"/>");
    // The declaration does not make the document fail; the reference simply stays in the value as
    // written.
    ASSERT_TRUE(external.ok());
    EXPECT_EQ(external.root().attribute("a"), "&e;");
}

}  // namespace
