#include <gtest/gtest.h>

#include "messages/ProtocCheck.h"
#include "messages/VossaC2SProto.h"
#include "messages/VossaS2CProto.h"

TEST(Smoke, RoundTrip) {
    msg::VossaC2SProto env;
    env.yinDao = msg::XinshouYinDaoC2S{.step = -1};
    auto b = env.write();
    proto::Bytes want{0x08, 0x00, 0x12, 0x00, 0x1a, 0x00, 0x20, 0x00, 0xd2, 0x01, 0x0b,
                      0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
    EXPECT_EQ(b, want);
    auto d = proto::decode<msg::VossaC2SProto>(b);
    EXPECT_EQ(d, env);
    msg::VossaS2CProto r;
    r.items.emplace().push_back(msg::ItemS2C{.xid = 3, .num = 0});
    EXPECT_TRUE(r.write().empty());
    EXPECT_EQ(proto::decode<msg::VossaS2CProto>(proto::encode(r)), r);
    std::cout << proto::toText(r) << proto::toText(env);
}
