// Table-driven checks of the guild, social and event part messages: each case is one
// message, fully populated, checked against protoc and against the envelope field that carries it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "messages/ProtocCheck.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"
#include "proto/Codec.h"
#include "proto/Exceptions.h"

namespace socialtest {

// One message under test. `text` is a text-form instance written by hand, independently
// of our printer, that sets every field; `check` runs every comparison for it.
struct PartCase {
    std::string className;
    std::function<void()> check;
};

void runCases(const std::vector<PartCase>& cases);

// The naming rule of reply parts: each underscore dropped and the next character
// upper-cased (`modify_type` gives `modifyType`).
std::string classFieldOf(const std::string& wireName);

// The wire names of the top-level fields in protoc's text form, in their order.
std::vector<std::string> wireNamesOf(const std::string& protocText);

// Per field of a message of the test schema, in field-number order: whether it is required.
std::vector<bool> requiredFieldsOf(const std::string& file, const std::string& className);

// The bytes of one field of a message as our encoder writes it.
proto::Bytes fieldBytes(const proto::FieldInfo& field, const void* message);

// `tag`, byte count and body of a part inside an envelope field.
proto::Bytes framed(std::uint32_t envelopeField, const proto::Bytes& body);

// The request envelope's header as a new envelope writes it (every required field at 0
// or empty), before any part.
proto::Bytes emptyRequestHeader();

// The reply envelope's encoding around `parts`: its header fields come first.
proto::Bytes withReplyHeader(const proto::Bytes& parts);

// A name that the server spells so, or that breaks the naming pattern, pinned by name.
struct NamedField {
    const proto::MessageTable& (*table)();
    const char* className;
    std::uint32_t number;
    const char* wireName;
    const char* classField;
};

void expectNames(const std::vector<NamedField>& fields);

// A sample reply of the reply-envelope fuzz corpus, by its file name.
proto::Bytes replyCorpusSample(const std::string& name);

// A successful reply to `handler`, with server times and no part yet.
msg::VossaS2CProto successfulReply(const std::string& handler);

namespace detail {

// protoc's bytes of the instance must equal ours, and decoding them must give every
// field back present with the same value; the table's names must be protoc's and must
// follow the naming rule, and a field met twice must be refused under its class field name.
template <class M>
proto::Bytes checkAgainstProtoc(const std::string& file, const std::string& package,
                                const std::string& className, const std::string& text, const M& populated,
                                bool replyNaming) {
    const proto::MessageTable& table = M::table();
    EXPECT_EQ(table.className(), className);
    const std::string type = package + "." + className;
    const proto::Bytes reference = prototest::protocEncode(prototest::protoFile(file), type, text);

    EXPECT_EQ(proto::encode(populated), reference) << "encoding of " << className;

    const M decoded = proto::decode<M>(reference);
    for (const proto::FieldInfo& field : table.fields()) {
        SCOPED_TRACE(std::string(className) + "." + field.name);
        EXPECT_TRUE(field.present(&populated)) << "the instance must set every field";
        EXPECT_TRUE(field.present(&decoded));
        EXPECT_EQ(fieldBytes(field, &decoded), fieldBytes(field, &populated));
    }
    EXPECT_TRUE(decoded == populated);
    EXPECT_TRUE(decoded.unknownFields.empty());

    const std::vector<std::string> wireNames =
        wireNamesOf(prototest::protocDecode(prototest::protoFile(file), type, reference));
    EXPECT_EQ(wireNames.size(), table.fields().size()) << "the schema's field count for " << className;
    const std::vector<bool> required = requiredFieldsOf(file, className);
    if (required.size() != table.fields().size()) {
        ADD_FAILURE() << className << " is not in " << file;
        return reference;
    }
    for (std::size_t i = 0; i < table.fields().size() && i < wireNames.size(); ++i) {
        const proto::FieldInfo& field = table.fields()[i];
        EXPECT_EQ(field.number, i + 1) << className << ": field numbers run from 1 without gaps";
        EXPECT_EQ(field.wireName, wireNames[i]) << className << " field " << field.number;
        const std::string classField = replyNaming ? classFieldOf(wireNames[i]) : wireNames[i];
        EXPECT_EQ(field.name, classField) << className << " field " << field.number;
        EXPECT_TRUE(field.rule == (required[i] ? proto::Rule::Required : proto::Rule::Optional))
            << className << " field " << field.number;
        EXPECT_TRUE(field.type != proto::FieldType::Message) << "parts hold scalars only";

        proto::Bytes twice = reference;
        const proto::Bytes again = fieldBytes(field, &populated);
        twice.insert(twice.end(), again.begin(), again.end());
        const std::string expected =
            "Bad data format: " + className + "." + classField + " cannot be set twice.";
        try {
            (void)proto::decode<M>(twice);
            ADD_FAILURE() << "a second " << wireNames[i] << " was accepted";
        } catch (const proto::SetTwiceError& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
    return reference;
}

const proto::FieldInfo* envelopeField(const proto::MessageTable& envelope, std::uint32_t number,
                                      const std::string& name, proto::Rule rule,
                                      const proto::MessageTable& part);

}  // namespace detail

// A request part: cross-checked, then carried alone in a new request envelope under
// `envelopeNumber` / `envelopeName`, which must frame exactly protoc's bytes.
template <class M>
PartCase requestPart(std::string className, std::uint32_t envelopeNumber, std::string envelopeName,
                     std::optional<M> msg::VossaC2SProto::*member, std::string text, M populated) {
    return {className, [=] {
                SKIP_WITHOUT_PROTOC();
                const proto::Bytes reference = detail::checkAgainstProtoc(
                    "social_c2s.proto", "com.bramel.qor", className, text, populated, false);
                detail::envelopeField(msg::VossaC2SProto::table(), envelopeNumber, envelopeName,
                                      proto::Rule::Optional, M::table());
                msg::VossaC2SProto envelope;
                envelope.*member = populated;
                proto::Bytes expected = emptyRequestHeader();
                const proto::Bytes part = framed(envelopeNumber, reference);
                expected.insert(expected.end(), part.begin(), part.end());
                EXPECT_EQ(envelope.write(), expected) << "envelope field " << envelopeName;
            }};
}

// A single reply part: cross-checked, then decoded from a reply envelope that carries
// protoc's bytes under `envelopeNumber`.
template <class M>
PartCase replyPart(std::string className, std::uint32_t envelopeNumber, std::string envelopeName,
                   std::optional<M> msg::VossaS2CProto::*member, std::string text, M populated) {
    return {className, [=] {
                SKIP_WITHOUT_PROTOC();
                const proto::Bytes reference = detail::checkAgainstProtoc(
                    "social_s2c.proto", "com.bramel.qor.S2C", className, text, populated, true);
                detail::envelopeField(msg::VossaS2CProto::table(), envelopeNumber, envelopeName,
                                      proto::Rule::Optional, M::table());
                const proto::Bytes body = framed(envelopeNumber, reference);
                const auto envelope = proto::decode<msg::VossaS2CProto>(body);
                EXPECT_TRUE(envelope.*member == populated) << "envelope field " << envelopeName;
                EXPECT_EQ(proto::encode(envelope), withReplyHeader(body));
            }};
}

// A reply list element: as a single part, and two elements in one reply form one list
// in arrival order.
template <class M>
PartCase replyList(std::string className, std::uint32_t envelopeNumber, std::string envelopeName,
                   std::optional<std::vector<M>> msg::VossaS2CProto::*member, std::string text, M populated) {
    return {className, [=] {
                SKIP_WITHOUT_PROTOC();
                const proto::Bytes reference = detail::checkAgainstProtoc(
                    "social_s2c.proto", "com.bramel.qor.S2C", className, text, populated, true);
                detail::envelopeField(msg::VossaS2CProto::table(), envelopeNumber, envelopeName,
                                      proto::Rule::Repeated, M::table());
                proto::Bytes body = framed(envelopeNumber, reference);
                const proto::Bytes empty = framed(envelopeNumber, {});
                body.insert(body.end(), empty.begin(), empty.end());
                const auto envelope = proto::decode<msg::VossaS2CProto>(body);
                ASSERT_TRUE((envelope.*member).has_value()) << "envelope field " << envelopeName;
                ASSERT_EQ((envelope.*member)->size(), 2u);
                EXPECT_TRUE((envelope.*member)->front() == populated);
                EXPECT_TRUE((envelope.*member)->back() == M{});
                EXPECT_EQ(proto::encode(envelope), withReplyHeader(body));
            }};
}

}  // namespace socialtest
