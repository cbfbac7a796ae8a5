#include "messages/SocialPartCheck.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "proto/Writer.h"

namespace socialtest {

void runCases(const std::vector<PartCase>& cases) {
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.className);
        c.check();
        if (::testing::Test::IsSkipped()) return;
    }
}

std::string classFieldOf(const std::string& wireName) {
    std::string out;
    bool upper = false;
    for (char c : wireName) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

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

std::vector<bool> requiredFieldsOf(const std::string& file, const std::string& className) {
    std::ifstream in(prototest::protoFile(file));
    std::vector<bool> required;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("message ", 0) == 0) inside = line == "message " + className + " {";
        std::istringstream words(line);
        std::string rule;
        words >> rule;
        if (inside && (rule == "required" || rule == "optional" || rule == "repeated"))
            required.push_back(rule == "required");
    }
    return required;
}

proto::Bytes fieldBytes(const proto::FieldInfo& field, const void* message) {
    proto::Bytes out;
    proto::Writer writer(out);
    if (field.present(message)) field.write(message, field, writer);
    return out;
}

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

proto::Bytes withReplyHeader(const proto::Bytes& parts) {
    proto::Bytes out = proto::encode(msg::VossaS2CProto{});
    out.insert(out.end(), parts.begin(), parts.end());
    return out;
}

void expectNames(const std::vector<NamedField>& fields) {
    for (const NamedField& f : fields) {
        const proto::MessageTable& table = f.table();
        EXPECT_EQ(table.className(), std::string(f.className));
        const proto::FieldInfo* field = table.find(f.number);
        if (field == nullptr) {
            ADD_FAILURE() << f.className << " has no field " << f.number;
            continue;
        }
        EXPECT_EQ(field->wireName, std::string(f.wireName)) << f.className << " field " << f.number;
        EXPECT_EQ(field->name, std::string(f.classField)) << f.className << " field " << f.number;
    }
}

proto::Bytes replyCorpusSample(const std::string& name) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/fuzz/corpus/messages_reply_envelope/" + name,
                     std::ios::binary);
    EXPECT_TRUE(in.good()) << "no corpus sample " << name;
    return proto::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

msg::VossaS2CProto successfulReply(const std::string& handler) {
    msg::VossaS2CProto reply;
    reply.rce = handler;
    reply.retCode = 1;
    reply.timeStamp = proto::UInt64::fromValue(1700000000123u);
    reply.timeStart = proto::UInt64::fromValue(1699990000000u);
    return reply;
}

namespace detail {

const proto::FieldInfo* envelopeField(const proto::MessageTable& envelope, std::uint32_t number,
                                      const std::string& name, proto::Rule rule,
                                      const proto::MessageTable& part) {
    const proto::FieldInfo* field = envelope.find(number);
    if (field == nullptr) {
        ADD_FAILURE() << envelope.className() << " has no field " << number;
        return nullptr;
    }
    EXPECT_EQ(field->wireName, name) << envelope.className() << " field " << number;
    EXPECT_TRUE(field->rule == rule) << envelope.className() << "." << name << " single or list";
    EXPECT_TRUE(field->type == proto::FieldType::Message);
    EXPECT_TRUE(field->nested != nullptr && &field->nested() == &part)
        << envelope.className() << "." << name << " carries " << part.className();
    return field;
}

}  // namespace detail

}  // namespace socialtest
