#include "messages/PartCheck.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "proto/Exceptions.h"

namespace parttest {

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

std::string headerText(const msg::VossaC2SProto*) {
    return R"(protoId: 10001 req: "CardSellHandler" authkey: "k3y" userId: 100200)";
}

std::string headerText(const msg::VossaS2CProto*) {
    return R"(rce: "GetUserInitHandler" ret_code: 1 extr: "" time_stamp: 1735200000000 time_start: 1735100000000)";
}

void fillHeader(msg::VossaC2SProto& envelope) {
    envelope.protoId = 10001;
    envelope.req = "CardSellHandler";
    envelope.authkey = "k3y";
    envelope.userId = 100200;
}

void fillHeader(msg::VossaS2CProto& envelope) {
    envelope.rce = "GetUserInitHandler";
    envelope.retCode = 1;
    envelope.extr = "";
    envelope.timeStamp = proto::UInt64::fromValue(1735200000000);
    envelope.timeStart = proto::UInt64::fromValue(1735100000000);
}

namespace {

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
    switch (field.type) {
        case proto::FieldType::Int32:
        case proto::FieldType::Int64:
            appendVarint(out, proto::makeTag(field.number, proto::WireType::Varint));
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
            out.push_back(0);
            break;
    }
    return out;
}

bool isReplyPart(const std::string& className) {
    return className.size() >= 3 && className.compare(className.size() - 3, 3, "S2C") == 0;
}

std::string camelCase(const std::string& wireName) {
    std::string out;
    bool upper = false;
    for (char ch : wireName) {
        if (ch == '_') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        upper = false;
    }
    return out;
}

}  // namespace

void expectEveryFieldRefusedTwice(const std::vector<TableEntry>& entries,
                                  const std::map<std::string, std::string>& exceptions) {
    for (const auto& e : entries) {
        const proto::MessageTable& table = e.table();
        const std::string className = table.className();
        for (const auto& field : table.fields()) {
            const std::string wire = field.wireName;
            SCOPED_TRACE(className + "." + wire);
            std::string classField = isReplyPart(className) ? camelCase(wire) : wire;
            if (auto it = exceptions.find(className + "." + wire); it != exceptions.end())
                classField = it->second;
            EXPECT_EQ(std::string(field.name), classField);

            proto::Bytes bytes = occurrence(field);
            EXPECT_NO_THROW(e.decode(bytes));
            const proto::Bytes once = bytes;
            bytes.insert(bytes.end(), once.begin(), once.end());
            try {
                e.decode(bytes);
                ADD_FAILURE() << "a second occurrence was accepted";
            } catch (const proto::SetTwiceError& error) {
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
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->wireName, named.wireName);
    EXPECT_STREQ(field->name, named.classField);
}

void expectCorpusSample(const std::string& fileName, const msg::VossaS2CProto& envelope) {
    namespace fs = std::filesystem;
    const fs::path path =
        fs::path(CLIENT_SOURCE_DIR) / "fuzz" / "corpus" / "messages_reply_envelope" / fileName;
    const proto::Bytes bytes = proto::encode(envelope);
    if (const char* write = std::getenv("CLIENT_WRITE_CORPUS"); write && std::string(write) == "1") {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path << " is missing; run the test with CLIENT_WRITE_CORPUS=1 to write it";
    const proto::Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(hex(stored), hex(bytes)) << path << " is stale; run the test with CLIENT_WRITE_CORPUS=1";
    EXPECT_TRUE(proto::decode<msg::VossaS2CProto>(stored) == envelope);
}

}  // namespace parttest
