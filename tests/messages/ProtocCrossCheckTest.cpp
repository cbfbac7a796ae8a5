#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "messages/ProtocCheck.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"
#include "messages/WireDump.h"

using namespace prototest;

namespace {

std::string readSample(const std::string& name) {
    std::ifstream in(protoFile(name));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// protoc encodes a sample holding every field of every player-state part; the
// codec must decode it to the same text, encode it to the same bytes, and
// protoc must read the codec's bytes back as the same sample.
template <class Envelope>
void crossCheck(const std::string& schema, const std::string& sample, const std::string& type) {
    const std::string text = readSample(sample);
    const proto::Bytes fromProtoc = protocEncode(protoFile(schema), type, text);
    const Envelope env = proto::decode<Envelope>(fromProtoc);
    EXPECT_TRUE(env.unknownFields.empty());
    EXPECT_EQ(proto::toText(env), text);
    const proto::Bytes ours = proto::encode(env);
    EXPECT_EQ(hex(ours), hex(fromProtoc));
    EXPECT_EQ(protocDecode(protoFile(schema), type, ours), text);
}

}  // namespace

TEST(ProtocCrossCheck, RequestEnvelopeWithEveryPlayerPart) {
    SKIP_WITHOUT_PROTOC();
    // The sample's auth key is "***" so that the masked text form is also the
    // true one.
    crossCheck<msg::VossaC2SProto>("player.proto", "player_sample.txt", "com.bramel.qor.VossaC2SProto");
}

TEST(ProtocCrossCheck, ReplyEnvelopeWithEveryPlayerPart) {
    SKIP_WITHOUT_PROTOC();
    crossCheck<msg::VossaS2CProto>("player_s2c.proto", "player_s2c_sample.txt",
                                   "com.bramel.qor.S2C.VossaS2CProto");
}

TEST(ProtocCrossCheck, EdgeCasesAsProtocReadsThem) {
    SKIP_WITHOUT_PROTOC();
    const std::string schema = protoFile("player.proto");
    msg::VossaC2SProto env;
    env.protoId = 10001;
    env.req = "ItemSellHandler";
    env.authkey = "***";
    env.userId = -1;
    env.accountId = "";
    env.yinDao = msg::XinshouYinDaoC2S{.step = -1};
    env.libao = msg::LibaoC2S{};
    env.items.push_back(msg::ItemC2S{.xid = 5});
    env.promoterInfo = msg::PromoterInfoC2S{.cdkey = "战友"};
    EXPECT_EQ(hex(env.write()),
              hex(protocEncode(schema, "com.bramel.qor.VossaC2SProto", proto::toText(env))));

    // A retained field 47 goes out after field 59.
    env.huodongVersion = "20";
    msg::VossaC2SProto withUnknown =
        proto::decode<msg::VossaC2SProto>(concat({env.write(), hex("f8 02 05")}));
    const std::string raw = protocDecodeRaw(proto::decode<msg::VossaC2SProto>(withUnknown.write()).write());
    EXPECT_NE(raw.find("59: \"20\"\n47: 5\n"), std::string::npos) << raw;
}
