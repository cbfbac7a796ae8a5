#include "messages/WireDump.h"

#include <cstdio>

namespace prototest {

proto::Bytes hex(std::string_view text) {
    proto::Bytes out;
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

std::string hex(const proto::Bytes& bytes) {
    std::string out;
    char buf[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, out.empty() ? "%02x" : " %02x", b);
        out += buf;
    }
    return out;
}

proto::Bytes textBytes(std::string_view text) {
    return proto::Bytes(text.begin(), text.end());
}

proto::Bytes concat(std::initializer_list<proto::Bytes> parts) {
    proto::Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<std::uint32_t> fieldNumbers(const proto::Bytes& bytes) {
    std::vector<std::uint32_t> numbers;
    proto::Reader in(bytes);
    proto::UnknownFields sink;
    while (!in.atEnd()) {
        const auto tag = static_cast<std::uint32_t>(in.readVarint());
        numbers.push_back(proto::tagNumber(tag));
        sink.read(tag, in);
    }
    return numbers;
}

proto::UnknownFields marker(std::uint32_t number, std::uint64_t value) {
    proto::UnknownFields fields;
    fields.add({proto::makeTag(number, proto::WireType::Varint), value, ""});
    return fields;
}

}  // namespace prototest
