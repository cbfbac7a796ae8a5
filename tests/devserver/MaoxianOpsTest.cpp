// The devserver's adventure handlers: the init request answers with the
// player's adventure records.
#include "devserver/MaoxianOps.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/Codec.h"

namespace {

msg::VossaS2CProto ask(const devserver::GameServer& game, const std::string& handler) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

TEST(MaoxianOpsTest, InitAnswersTheAdventureRecords) {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.maoxians.clear();
    {
        const msg::VossaS2CProto reply = ask(devserver::GameServer(player), "GetMaoxianInitHandler");
        EXPECT_EQ(reply.retCode, 1);
        EXPECT_TRUE(!reply.maoxians.has_value() || reply.maoxians->empty());
    }
    msg::MaoxianS2C middle;
    middle.tag = 2;
    middle.currentGuanka = 5;
    player.maoxians = {middle};
    const msg::VossaS2CProto reply = ask(devserver::GameServer(player), "GetMaoxianInitHandler");
    ASSERT_TRUE(reply.maoxians.has_value());
    ASSERT_EQ(reply.maoxians->size(), 1u);
    EXPECT_EQ(reply.maoxians->front().tag.value(), 2);
    EXPECT_EQ(reply.maoxians->front().currentGuanka.value(), 5);
}

}  // namespace
