// Table-driven checks of the part messages of one family against protoc, and of
// the envelope fields that carry them: one case per message, every field set.
#pragma once

#include <gtest/gtest.h>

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

namespace parttest {

// Where the schemas of an envelope's parts live and the package they are in.
template <class Envelope>
struct Side;
template <>
struct Side<msg::VossaC2SProto> {
    static constexpr const char* file = "cards_c2s.proto";
    static constexpr const char* package = "com.bramel.qor.";
};
template <>
struct Side<msg::VossaS2CProto> {
    static constexpr const char* file = "cards_s2c.proto";
    static constexpr const char* package = "com.bramel.qor.S2C.";
};

// One part message: the same values once as a hand-written text form for protoc
// and once as our struct, and the envelope field that carries it.
template <class Envelope>
struct PartCase {
    std::string className;
    std::string text;
    std::string envelopeField;
    std::function<proto::Bytes()> encode;
    std::function<testing::AssertionResult(proto::ByteView)> decodesToExpected;
    std::function<std::string()> printed;
    // Puts the part into an envelope: twice into a list, once into a single field.
    std::function<void(Envelope&)> addTo;
    bool list = false;
};

std::string hex(proto::ByteView bytes);

namespace detail {

template <class T>
void place(std::optional<T>& single, const T& part, bool& list) {
    single = part;
    list = false;
}
template <class T>
void place(std::vector<T>& requestList, const T& part, bool& list) {
    requestList.push_back(part);
    requestList.push_back(part);
    list = true;
}
template <class T>
void place(std::optional<std::vector<T>>& replyList, const T& part, bool& list) {
    replyList.emplace().push_back(part);
    replyList->push_back(part);
    list = true;
}

}  // namespace detail

// `carrier` is the envelope member named `envelopeField`.
template <class Envelope, class T, class Holder>
PartCase<Envelope> part(const char* envelopeField, Holder Envelope::*carrier, T expected, std::string text) {
    PartCase<Envelope> c;
    c.className = T::table().className();
    c.text = std::move(text);
    c.envelopeField = envelopeField;
    c.encode = [expected] { return proto::encode(expected); };
    c.decodesToExpected = [expected](proto::ByteView bytes) -> testing::AssertionResult {
        const T decoded = proto::decode<T>(bytes);
        if (decoded == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "decoded:  " << proto::toText(decoded) << "\nexpected: " << proto::toText(expected);
    };
    c.printed = [expected] { return proto::toText(expected); };
    bool list = false;
    Envelope probe;
    detail::place(probe.*carrier, expected, list);
    c.list = list;
    c.addTo = [carrier, expected](Envelope& envelope) {
        bool ignored = false;
        detail::place(envelope.*carrier, expected, ignored);
    };
    return c;
}

// Our bytes equal protoc's for the hand-written text, and decoding protoc's bytes
// gives back every field; protoc also reads our own text form to the same bytes.
template <class Envelope>
void expectSameAsProtoc(const PartCase<Envelope>& c) {
    SCOPED_TRACE(c.className);
    const std::string file = prototest::protoFile(Side<Envelope>::file);
    const std::string type = std::string(Side<Envelope>::package) + c.className;
    // A protoc failure (a wire name it does not know) fails this case only.
    try {
        const proto::Bytes reference = prototest::protocEncode(file, type, c.text);
        EXPECT_EQ(hex(c.encode()), hex(reference));
        EXPECT_TRUE(c.decodesToExpected(reference));
        EXPECT_EQ(hex(prototest::protocEncode(file, type, c.printed())), hex(reference));
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

// The header fields every sample envelope carries, as text and as values.
std::string headerText(const msg::VossaC2SProto*);
std::string headerText(const msg::VossaS2CProto*);
void fillHeader(msg::VossaC2SProto& envelope);
void fillHeader(msg::VossaS2CProto& envelope);

// An envelope holding every case of a family, each in its own field.
template <class Envelope>
Envelope envelopeOf(const std::vector<PartCase<Envelope>>& cases) {
    Envelope envelope;
    fillHeader(envelope);
    for (const auto& c : cases) c.addTo(envelope);
    return envelope;
}

// The envelope of every case encodes as protoc encodes the same envelope written
// by field name, and decodes back unchanged: so each part rides on the envelope
// field of that name and number.
template <class Envelope>
void expectEnvelopeSameAsProtoc(const std::vector<PartCase<Envelope>>& cases) {
    std::string text = headerText(static_cast<const Envelope*>(nullptr));
    for (const auto& c : cases) {
        const int occurrences = c.list ? 2 : 1;
        for (int i = 0; i < occurrences; ++i) text += " " + c.envelopeField + " { " + c.text + " }";
    }
    const Envelope envelope = envelopeOf(cases);
    const std::string file = prototest::protoFile(Side<Envelope>::file);
    const std::string type = std::string(Side<Envelope>::package) + "Vossa" +
                             (std::is_same_v<Envelope, msg::VossaC2SProto> ? "C2S" : "S2C") + "Proto";
    try {
        const proto::Bytes reference = prototest::protocEncode(file, type, text);
        EXPECT_EQ(hex(proto::encode(envelope)), hex(reference));
        EXPECT_TRUE(proto::decode<Envelope>(reference) == envelope);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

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

// The reply-envelope fuzz corpus keeps one sample reply per family, made by our
// encoder. The sample must equal the current encoding of `envelope`; with the
// environment variable CLIENT_WRITE_CORPUS=1 the test writes it instead.
void expectCorpusSample(const std::string& fileName, const msg::VossaS2CProto& envelope);

}  // namespace parttest
