/*
 * Implements the shared harness that compares part messages and their envelopes with protoc and
 * with stored samples. Small helpers turn bytes into hex, derive names, read the schema and build
 * expected bytes; the checks combine them with the closures held in each PartCase. For an envelope
 * check, the header and all cases are put together twice, as text for protoc and as a struct for
 * our encoder, and the two results must agree. Because of this, the text and struct builders have
 * to change together.
 */
#include "messages/PartCheck.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "proto/Writer.h"

namespace parttest {

// The buffer holds two digits, a space and the terminator. Bytes 08 1a give "08 1a"; empty input
// gives an empty string, and the check before pop_back() is needed because popping from an empty
// string is undefined.
std::string hex(proto::ByteView bytes) {
    std::string out;
    char buffer[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x ", b);
        out += buffer;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

// These values must match fillHeader() one for one, or the envelope comparison fails for every
// family.
std::string headerText(bool request) {
    return request
               ? R"(protoId: 10001 req: "CardSellHandler" authkey: "k3y" userId: 100200)"
               : R"(rce: "GetUserInitHandler" ret_code: 1 extr: "" time_stamp: 1735200000000 time_start: 1735100000000)";
}

void fillHeader(msg::VossaC2SProto& envelope) {
    envelope.protoId = 10001;
    envelope.req = "CardSellHandler";
    envelope.authkey = "k3y";
    envelope.userId = 100200;
}

// These values also end up in the corpus samples built through replyEnvelopeOf(), so a change here
// makes those files stale.
void fillHeader(msg::VossaS2CProto& envelope) {
    envelope.rce = "GetUserInitHandler";
    envelope.retCode = 1;
    envelope.extr = "";
    envelope.timeStamp = proto::UInt64::fromValue(1735200000000);
    envelope.timeStart = proto::UInt64::fromValue(1735100000000);
}

// For `opt_lengque_time`, each underscore sets `upper` and is skipped, so the following l and t
// become capitals: `optLengqueTime`. Doubled underscores act as one, and a trailing one just
// disappears.
std::string classFieldOf(const std::string& wireName) {
    std::string out;
    bool upper = false;
    for (char c : wireName) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // toupper() is undefined for negative values other than EOF, hence the cast to unsigned
        // char first.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

// Expects a message of scalar fields, which protoc prints one to an unindented line; the name is
// what stands before the colon. Indented lines belong to nested messages and are skipped.
std::vector<std::string> wireNamesOf(const std::string& protocText) {
    std::vector<std::string> names;
    std::istringstream lines(protocText);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == ' ') continue;
        names.push_back(line.substr(0, line.find(':')));
    }
    return names;
}

// Reads the schema line by line and returns the rules in the order they are declared. The caller
// matches them to the table by index, so the schema must declare its fields in number order. An
// unknown class or unreadable file gives an empty vector.
std::vector<bool> requiredFieldsOf(const std::string& file, const std::string& className) {
    std::ifstream in(prototest::protoFile(file));
    std::vector<bool> required;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // The whole line must match, with one space before the brace. Any other unindented message
        // line ends the section.
        if (line.rfind("message ", 0) == 0) inside = line == "message " + className + " {";
        std::istringstream words(line);
        std::string rule;
        words >> rule;
        if (inside && (rule == "required" || rule == "optional" || rule == "repeated"))
            required.push_back(rule == "required");
    }
    return required;
}

// `message` must be of the type whose table holds `field`, as the void pointer is not checked. An
// absent field gives no bytes.
proto::Bytes fieldBytes(const proto::FieldInfo& field, const void* message) {
    proto::Bytes out;
    proto::Writer writer(out);
    if (field.present(message)) field.write(message, field, writer);
    return out;
}

// A body of 08 02 on field 44 becomes e2 02 02 08 02: two tag bytes, the length 2, then the body.
proto::Bytes framed(std::uint32_t envelopeField, const proto::Bytes& body) {
    proto::Bytes out;
    proto::Writer writer(out);
    writer.tag(envelopeField, proto::WireType::LengthDelimited);
    writer.varint(body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

proto::Bytes emptyRequestHeader() {
    // protoId 0, req "", authkey "", userId 0.
    return {0x08, 0x00, 0x12, 0x00, 0x1a, 0x00, 0x20, 0x00};
}

// `parts` must already be framed. The header comes from our own encoder, so comparisons built on
// this test the parts and their place, not the header bytes.
proto::Bytes withReplyHeader(const proto::Bytes& parts) {
    proto::Bytes out = proto::encode(msg::VossaS2CProto{});
    out.insert(out.end(), parts.begin(), parts.end());
    return out;
}

// Unlike fillHeader(), this leaves `extr` unset.
msg::VossaS2CProto successfulReply(const std::string& handler) {
    msg::VossaS2CProto reply;
    reply.rce = handler;
    reply.retCode = 1;
    reply.timeStamp = proto::UInt64::fromValue(1700000000123u);
    reply.timeStart = proto::UInt64::fromValue(1699990000000u);
    return reply;
}

namespace detail {

void expectEnvelopeField(const proto::MessageTable& envelope, std::uint32_t number, const std::string& name,
                         proto::Rule rule, const proto::MessageTable& part) {
    // A missing field ends the check here, since the lines below dereference the pointer.
    const proto::FieldInfo* field = envelope.find(number);
    if (field == nullptr) {
        ADD_FAILURE() << envelope.className() << " has no field " << number;
        return;
    }
    EXPECT_EQ(field->wireName, name) << envelope.className() << " field " << number;
    EXPECT_TRUE(field->rule == rule) << envelope.className() << "." << name << " single or list";
    EXPECT_TRUE(field->type == proto::FieldType::Message);
    // Compares addresses, not contents: the envelope must refer to the very table the part type
    // returns. `nested` is tested for null before it is called.
    EXPECT_TRUE(field->nested != nullptr && &field->nested() == &part)
        << envelope.className() << "." << name << " carries " << part.className();
}

}  // namespace detail

void runCases(const std::vector<PartCase>& cases) {
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.className);
        c.schemaAndEnvelope();
        // A skip inside the closure returns only from that closure, so the loop has to look at the
        // flag itself to stop.
        if (::testing::Test::IsSkipped()) return;
    }
}

void expectSameAsProtoc(const PartCase& c) {
    SCOPED_TRACE(c.className);
    c.sameAsProtoc();
}

msg::VossaC2SProto requestEnvelopeOf(const std::vector<PartCase>& cases) {
    msg::VossaC2SProto envelope;
    fillHeader(envelope);
    for (const auto& c : cases) {
        // addToRequest is filled only for request parts, and calling an empty std::function
        // throws, so a reply part is reported instead.
        if (c.request)
            c.addToRequest(envelope);
        else
            ADD_FAILURE() << c.className << " is not a request part";
    }
    return envelope;
}

// Two cases on the same field do not add up: the later one replaces the earlier, for single parts
// and reply lists alike.
msg::VossaS2CProto replyEnvelopeOf(const std::vector<PartCase>& cases) {
    msg::VossaS2CProto envelope;
    fillHeader(envelope);
    for (const auto& c : cases) {
        if (!c.request)
            c.addToReply(envelope);
        else
            ADD_FAILURE() << c.className << " is not a reply part";
    }
    return envelope;
}

// An empty list passes without any check. The first case decides the direction, and a case of the
// other kind is reported while the envelope is built.
void expectEnvelopeSameAsProtoc(const std::vector<PartCase>& cases, const Schema& schema) {
    if (cases.empty()) return;
    const bool request = cases.front().request;
    std::string text = headerText(request);
    for (const auto& c : cases) {
        // Must agree with detail::place(), which puts a list part into the envelope twice.
        const int occurrences = c.list ? 2 : 1;
        for (int i = 0; i < occurrences; ++i) text += " " + c.envelopeField + " { " + c.text + " }";
    }
    const std::string file = prototest::protoFile(request ? schema.requestFile : schema.replyFile);
    const std::string type = std::string(request ? kRequestPackage : kReplyPackage) +
                             (request ? ".VossaC2SProto" : ".VossaS2CProto");
    // Turns a failed protoc call or a decoding error into an ordinary test failure with its
    // message.
    try {
        const proto::Bytes reference = prototest::protocEncode(file, type, text);
        if (request) {
            const msg::VossaC2SProto envelope = requestEnvelopeOf(cases);
            EXPECT_EQ(hex(proto::encode(envelope)), hex(reference));
            EXPECT_TRUE(proto::decode<msg::VossaC2SProto>(reference) == envelope);
        } else {
            const msg::VossaS2CProto envelope = replyEnvelopeOf(cases);
            EXPECT_EQ(hex(proto::encode(envelope)), hex(reference));
            EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(reference) == envelope);
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

namespace {

// Writes seven bits at a time, lowest first, with 0x80 set on all but the last byte. For 354 the
// cast keeps e2, the shift leaves 2, and the result is e2 02. Zero gives one byte.
void appendVarint(proto::Bytes& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// One occurrence of a field with a small value of its declared type.
proto::Bytes occurrence(const proto::FieldInfo& field) {
    proto::Bytes out;
    // A field type without a case here yields no bytes, and the caller would then report the
    // second occurrence as accepted.
    switch (field.type) {
        case proto::FieldType::Int32:
        case proto::FieldType::Int64:
            appendVarint(out, proto::makeTag(field.number, proto::WireType::Varint));
            // Values below 0x80 are complete varints in one byte.
            out.push_back(5);
            break;
        case proto::FieldType::Fixed64:
        case proto::FieldType::Double:
            appendVarint(out, proto::makeTag(field.number, proto::WireType::Fixed64));
            out.insert(out.end(), {1, 0, 0, 0, 0, 0, 0, 0});
            break;
        case proto::FieldType::String:
        case proto::FieldType::Message:
            appendVarint(out, proto::makeTag(field.number, proto::WireType::LengthDelimited));
            // Length 0 is a complete value for a string and for a nested message alike.
            out.push_back(0);
            break;
    }
    return out;
}

// Looks only at the ending: "MonvS2C" matches, "MonvtaC2S" does not. The size check keeps the
// subtraction from wrapping on short names.
bool isReplyPart(const std::string& className) {
    return className.size() >= 3 && className.compare(className.size() - 3, 3, "S2C") == 0;
}

}  // namespace

// Meant for tables without repeated fields, because a list accepts a second occurrence and would
// be reported as a failure.
void expectEveryFieldRefusedTwice(const std::vector<TableEntry>& entries,
                                  const std::map<std::string, std::string>& exceptions) {
    for (const auto& e : entries) {
        const proto::MessageTable& table = e.table();
        const std::string className = table.className();
        for (const auto& field : table.fields()) {
            const std::string wire = field.wireName;
            SCOPED_TRACE(className + "." + wire);
            std::string classField = isReplyPart(className) ? classFieldOf(wire) : wire;
            if (auto it = exceptions.find(className + "." + wire); it != exceptions.end())
                classField = it->second;
            EXPECT_EQ(std::string(field.name), classField);

            proto::Bytes bytes = occurrence(field);
            // One occurrence has to decode without error, so that the later exception can only
            // come from the repetition. The other fields are absent at this point, required ones
            // included.
            EXPECT_NO_THROW(e.decode(bytes));
            // The copy is needed because inserting a vector's own range into itself is undefined.
            const proto::Bytes once = bytes;
            bytes.insert(bytes.end(), once.begin(), once.end());
            try {
                e.decode(bytes);
                ADD_FAILURE() << "a second occurrence was accepted";
            } catch (const proto::SetTwiceError& error) {
                // The full text is compared, so a change to the wording or to either name fails.
                EXPECT_EQ(std::string(error.what()),
                          "Bad data format: " + className + "." + classField + " cannot be set twice.");
            }
        }
    }
}

void expectNamed(const NamedField& named) {
    const proto::MessageTable& table = named.table();
    SCOPED_TRACE(std::string(named.className) + "." + named.wireName);
    EXPECT_STREQ(table.className(), named.className);
    const proto::FieldInfo* field = table.find(named.number);
    // Returns from this function only, so expectNames() still goes on to its next entry.
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->wireName, named.wireName);
    EXPECT_STREQ(field->name, named.classField);
}

void expectNames(const std::vector<NamedField>& fields) {
    for (const NamedField& f : fields) expectNamed(f);
}

void expectCorpusSample(const std::string& fileName, const msg::VossaS2CProto& envelope) {
    namespace fs = std::filesystem;
    const fs::path path =
        fs::path(CLIENT_SOURCE_DIR) / "fuzz" / "corpus" / "messages_reply_envelope" / fileName;
    const proto::Bytes bytes = proto::encode(envelope);
    // Only the exact value 1 selects writing. That run stores the bytes and returns without
    // comparing, so a second run without the variable is needed to check the file.
    if (const char* write = std::getenv("CLIENT_WRITE_CORPUS"); write && std::string(write) == "1") {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " is missing; run the test with CLIENT_WRITE_CORPUS=1 to write it";
    // The extra parentheses keep this from being parsed as a function declaration.
    const proto::Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(hex(stored), hex(bytes)) << path << " is stale; run the test with CLIENT_WRITE_CORPUS=1";
    // Matching bytes show that the encoder is unchanged; decoding them as well shows that no value
    // is lost on the way back.
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(stored) == envelope);
}

proto::Bytes replyCorpusSample(const std::string& name) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/fuzz/corpus/messages_reply_envelope/" + name,
                     std::ios::binary);
    // ASSERT macros need a void function, so a missing file is recorded here and the caller
    // receives empty bytes.
    EXPECT_TRUE(in.good()) << "no corpus sample " << name;
    return proto::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace parttest
