// Table-driven checks of the part messages of one family against protoc, and of
// the envelope fields that carry them: one case per message, every field set.
// One harness for every family; the family's schema files are its parameter.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "messages/ProtocCheck.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"
#include "proto/Codec.h"
#include "proto/Exceptions.h"

namespace parttest {

// Where the schemas of a family's parts live: request parts in the package
// com.bramel.qor, reply parts in com.bramel.qor.S2C.
struct Schema {
    const char* requestFile;
    const char* replyFile;
};
inline constexpr Schema kCards{"cards_c2s.proto", "cards_s2c.proto"};
inline constexpr Schema kSocial{"social_c2s.proto", "social_s2c.proto"};
inline constexpr const char* kRequestPackage = "com.bramel.qor";
inline constexpr const char* kReplyPackage = "com.bramel.qor.S2C";

// One part message: the same values once as a hand-written text form for protoc
// (independent of our printer, every field set) and once as our struct, and the
// envelope field that carries it.
struct PartCase {
    std::string className;
    std::string text;
    std::string envelopeField;
    bool request = false;
    // Carried as a list: twice in a request, as a list of two in a reply.
    bool list = false;
    // Our bytes equal protoc's for the text, decoding protoc's bytes gives back
    // every field, and protoc reads our own text form to the same bytes.
    std::function<void()> sameAsProtoc;
    // The field table against the schema (names, numbers, rules, a field met twice
    // refused under its class field name), then the part alone in its envelope.
    std::function<void()> schemaAndEnvelope;
    std::function<void(msg::VossaC2SProto&)> addToRequest;
    std::function<void(msg::VossaS2CProto&)> addToReply;
};

std::string hex(proto::ByteView bytes);

// The naming rule of reply parts: each underscore dropped and the next character
// upper-cased (`modify_type` gives `modifyType`); request parts use the wire name.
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

// A successful reply to `handler`, with server times and no part yet.
msg::VossaS2CProto successfulReply(const std::string& handler);

// The header fields every sample envelope carries, as text and as values.
std::string headerText(bool request);
void fillHeader(msg::VossaC2SProto& envelope);
void fillHeader(msg::VossaS2CProto& envelope);

namespace detail {

template <class T>
void place(std::optional<T>& single, const T& part) {
    single = part;
}
template <class T>
void place(std::vector<T>& requestList, const T& part) {
    requestList.push_back(part);
    requestList.push_back(part);
}
template <class T>
void place(std::optional<std::vector<T>>& replyList, const T& part) {
    replyList.emplace().push_back(part);
    replyList->push_back(part);
}

template <class Holder>
constexpr bool isSingle = false;
template <class T>
constexpr bool isSingle<std::optional<T>> = true;
template <class T>
constexpr bool isSingle<std::optional<std::vector<T>>> = false;

// The envelope's field `number` is named `name`, has `rule` and carries `part`.
void expectEnvelopeField(const proto::MessageTable& envelope, std::uint32_t number, const std::string& name,
                         proto::Rule rule, const proto::MessageTable& part);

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

// Our bytes against protoc's for the hand-written text, and protoc reading our printer.
template <class T>
void expectSameAsProtoc(const std::string& file, const std::string& type, const std::string& text,
                        const T& expected) {
    // A protoc failure (a wire name it does not know) fails this case only.
    try {
        const proto::Bytes reference = prototest::protocEncode(file, type, text);
        EXPECT_EQ(hex(proto::encode(expected)), hex(reference));
        const T decoded = proto::decode<T>(reference);
        EXPECT_TRUE(decoded == expected)
            << "decoded:  " << proto::toText(decoded) << "\nexpected: " << proto::toText(expected);
        EXPECT_EQ(hex(prototest::protocEncode(file, type, proto::toText(expected))), hex(reference));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

// The part alone on its envelope field, against protoc's bytes of the part:
// a request frames exactly them after the empty header; a reply decodes them
// into its member (a list keeps two elements in arrival order) and writes them back.
template <class Envelope, class T, class Holder>
void expectAloneInEnvelope(std::uint32_t number, const std::string& name, Holder Envelope::*carrier,
                           const T& populated, const proto::Bytes& reference) {
    constexpr bool single = isSingle<Holder>;
    expectEnvelopeField(Envelope::table(), number, name,
                        single ? proto::Rule::Optional : proto::Rule::Repeated, T::table());
    if constexpr (std::is_same_v<Envelope, msg::VossaC2SProto>) {
        msg::VossaC2SProto envelope;
        place(envelope.*carrier, populated);
        proto::Bytes expected = emptyRequestHeader();
        const proto::Bytes part = framed(number, reference);
        for (int i = 0; i < (single ? 1 : 2); ++i) expected.insert(expected.end(), part.begin(), part.end());
        EXPECT_EQ(envelope.write(), expected) << "envelope field " << name;
    } else if constexpr (single) {
        const proto::Bytes body = framed(number, reference);
        const auto envelope = proto::decode<msg::VossaS2CProto>(body);
        EXPECT_TRUE(envelope.*carrier == populated) << "envelope field " << name;
        EXPECT_EQ(proto::encode(envelope), withReplyHeader(body));
    } else {
        proto::Bytes body = framed(number, reference);
        const proto::Bytes empty = framed(number, {});
        body.insert(body.end(), empty.begin(), empty.end());
        const auto envelope = proto::decode<msg::VossaS2CProto>(body);
        ASSERT_TRUE((envelope.*carrier).has_value()) << "envelope field " << name;
        ASSERT_EQ((envelope.*carrier)->size(), 2u);
        EXPECT_TRUE((envelope.*carrier)->front() == populated);
        EXPECT_TRUE((envelope.*carrier)->back() == T{});
        EXPECT_EQ(proto::encode(envelope), withReplyHeader(body));
    }
}

}  // namespace detail

// A part of `schema`'s family carried by the envelope member `carrier`, named
// `envelopeField` on the wire; `className` is what its table must be called
// (empty: whatever its table says), `envelopeNumber` the envelope field's
// number (0: whatever number has that name).
template <class Envelope, class T, class Holder>
PartCase part(const Schema& schema, std::string className, std::uint32_t envelopeNumber,
              const char* envelopeField, Holder Envelope::*carrier, T expected, std::string text) {
    constexpr bool request = std::is_same_v<Envelope, msg::VossaC2SProto>;
    PartCase c;
    c.className = className.empty() ? std::string(T::table().className()) : std::move(className);
    c.text = std::move(text);
    c.envelopeField = envelopeField;
    c.request = request;
    c.list = !detail::isSingle<Holder>;
    const std::string file = request ? schema.requestFile : schema.replyFile;
    const std::string package = request ? kRequestPackage : kReplyPackage;
    c.sameAsProtoc = [file, package, name = c.className, text = c.text, expected] {
        detail::expectSameAsProtoc(prototest::protoFile(file), package + "." + name, text, expected);
    };
    c.schemaAndEnvelope = [file, package, name = c.className, text = c.text, field = c.envelopeField,
                           envelopeNumber, carrier, expected] {
        SKIP_WITHOUT_PROTOC();
        const proto::Bytes reference =
            detail::checkAgainstProtoc(file, package, name, text, expected, !request);
        std::uint32_t number = envelopeNumber;
        for (const proto::FieldInfo& f : Envelope::table().fields())
            if (number == 0 && field == f.wireName) number = f.number;
        detail::expectAloneInEnvelope(number, field, carrier, expected, reference);
    };
    if constexpr (request)
        c.addToRequest = [carrier, expected](msg::VossaC2SProto& e) { detail::place(e.*carrier, expected); };
    else
        c.addToReply = [carrier, expected](msg::VossaS2CProto& e) { detail::place(e.*carrier, expected); };
    return c;
}

// A part of the card family (cards_c2s.proto, cards_s2c.proto).
template <class Envelope, class T, class Holder>
PartCase part(const char* envelopeField, Holder Envelope::*carrier, T expected, std::string text) {
    return part(kCards, "", 0, envelopeField, carrier, std::move(expected), std::move(text));
}

// A part of the guild, social and event family (social_c2s.proto, social_s2c.proto),
// with the class name and envelope field number it must have.
template <class M, class Envelope, class Holder>
PartCase socialPart(std::string className, std::uint32_t envelopeNumber, const char* envelopeField,
                    Holder Envelope::*carrier, std::string text, M populated) {
    return part(kSocial, std::move(className), envelopeNumber, envelopeField, carrier, std::move(populated),
                std::move(text));
}

// Runs each case's schema and envelope check; stops when protoc is missing.
void runCases(const std::vector<PartCase>& cases);

// Each case's comparison with protoc.
void expectSameAsProtoc(const PartCase& c);

// An envelope holding every case of a family, each in its own field.
msg::VossaC2SProto requestEnvelopeOf(const std::vector<PartCase>& cases);
msg::VossaS2CProto replyEnvelopeOf(const std::vector<PartCase>& cases);

// The envelope of every case (all requests or all replies of one family) encodes
// as protoc encodes the same envelope written by field name, and decodes back
// unchanged: so each part rides on the envelope field of that name and number.
void expectEnvelopeSameAsProtoc(const std::vector<PartCase>& cases, const Schema& schema = kCards);

// One message's table and a decoder of its type, for checks that walk every field.
struct TableEntry {
    const proto::MessageTable& (*table)();
    std::function<void(proto::ByteView)> decode;
};
template <class T>
TableEntry entry() {
    return {&T::table, [](proto::ByteView bytes) { (void)proto::decode<T>(bytes); }};
}

// Every field of every table, met twice, fails with the protocol's text naming
// its class field. The class field is derived from the wire name (reply parts
// drop each underscore and upper-case the next character; request parts use the
// wire name itself) unless `exceptions` maps "Class.wire_name" to another.
void expectEveryFieldRefusedTwice(const std::vector<TableEntry>& entries,
                                  const std::map<std::string, std::string>& exceptions = {});

// A name as it stands in the protocol: the field of this number has this wire
// name and class field.
struct NamedField {
    const proto::MessageTable& (*table)();
    const char* className;
    std::uint32_t number;
    const char* wireName;
    const char* classField;
};
void expectNamed(const NamedField& named);
void expectNames(const std::vector<NamedField>& fields);

// The reply-envelope fuzz corpus keeps one sample reply per family, made by our
// encoder. The sample must equal the current encoding of `envelope`; with the
// environment variable CLIENT_WRITE_CORPUS=1 the test writes it instead.
void expectCorpusSample(const std::string& fileName, const msg::VossaS2CProto& envelope);

// A sample reply of the reply-envelope fuzz corpus, by its file name.
proto::Bytes replyCorpusSample(const std::string& name);

}  // namespace parttest
