#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "global/KWBaseData.h"
#include "net/C2SEmitter.h"
#include "net/support/BuilderTable.h"
#include "proto/Codec.h"

namespace {

using net::C2SEmitter;

std::string hex(const proto::Bytes& bytes) {
    std::string out;
    char buffer[4];
    for (auto b : bytes) {
        std::snprintf(buffer, sizeof buffer, out.empty() ? "%02X" : " %02X", static_cast<unsigned>(b));
        out += buffer;
    }
    return out;
}

struct BytesCase {
    const char* label;
    std::function<void()> call;
    const char* partBytes;  // what follows the header on the wire
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.label;
}

class RequestBytes : public nettest::SenderTest, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(RequestBytes, PartsFollowTheHeaderInFieldOrder) {
    GetParam().call();
    ASSERT_EQ(http->size(), 1u);
    const msg::VossaC2SProto envelope = http->request(0);
    msg::VossaC2SProto headerOnly;
    headerOnly.protoId = envelope.protoId;
    headerOnly.req = envelope.req;
    headerOnly.authkey = envelope.authkey;
    headerOnly.userId = envelope.userId;
    std::string header = hex(proto::encode(headerOnly));
    std::string whole = hex(http->post(0).body);
    ASSERT_EQ(whole.rfind(header, 0), 0u) << whole;
    EXPECT_EQ(whole.substr(header.size()), std::string(" ") + GetParam().partBytes);
}

const BytesCase kBytesCases[] = {
    // accept 0 is written; fields stand in number order.
    {"GuildRejection", [] { C2SEmitter::jujueBanghuiShenqing(7, 3); }, "92 03 06 08 00 10 07 18 03"},
    // banghuiId of the expel part stays absent.
    {"GuildExpel", [] { C2SEmitter::tichuBanghuiChengyuan(300); }, "9A 03 03 08 AC 02"},
    {"GuildNotice", [] { C2SEmitter::changeBanghuiGonggao(12, "abc"); }, "82 03 07 18 0C 32 03 61 62 63"},
    // 2^32 + 1 as the varint of the 64-bit integer.
    {"CardIdAbove32Bits", [] { C2SEmitter::SellCard(4294967297.0); }, "4A 06 08 81 80 80 80 10"},
    // One card element before one equipment element whose type goes out as 0.
    {"ArmEquipment", [] { C2SEmitter::zhuanbeiEquip(5001, 77); }, "4A 03 08 89 27 62 04 08 4D 10 00"},
    // A present part with no field set: its tag and the byte count 0.
    {"MineLog", [] { C2SEmitter::getJinkuangLog(); }, "E2 02 00"},
    {"FreePremiumDraw", [] { C2SEmitter::JingxuanChoose_V2(); }, "5A 02 10 00"},
    {"DevouredCards",
     [] {
         C2SEmitter::levelUpCard(1, {1001, 1002});
     },
     "7A 0F 08 01 12 0B 5B 31 30 30 31 2C 31 30 30 32 5D"},
};

INSTANTIATE_TEST_SUITE_P(Builders, RequestBytes, ::testing::ValuesIn(kBytesCases),
                         [](const auto& test) { return std::string(test.param.label); });

using HeaderOnlyBytes = nettest::SenderTest;

TEST_F(HeaderOnlyBytes, AnInitRequestIsTheHeaderAlone) {
    global::KWBaseData::author = "k";
    global::KWBaseData::userId = "7";
    C2SEmitter::startInitGame();
    ASSERT_EQ(http->size(), 1u);
    // protoId 10001, req "GetUserInitHandler", authkey "k", userId 7.
    EXPECT_EQ(hex(http->post(0).body),
              "08 91 4E 12 12 47 65 74 55 73 65 72 49 6E 69 74 48 61 6E 64 6C 65 72 1A 01 6B 20 07");
}

}  // namespace
