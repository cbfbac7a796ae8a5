#include "devserver/GameServer.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/Codec.h"

namespace {

using devserver::GameServer;

std::string body(const std::string& handler, const std::string& authkey = "key") {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = authkey;
    const proto::Bytes bytes = proto::encode(request);
    return std::string(bytes.begin(), bytes.end());
}

msg::VossaS2CProto decodeReply(const devserver::BinaryReply& answer) {
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.setTimeStart(1600000000000);
        game.setClock([] { return std::uint64_t{1700000000123}; });
    }
    GameServer game;
};

TEST_F(GameServerTest, InitReplyCarriesThePlayerState) {
    const msg::VossaS2CProto reply = decodeReply(game.handle(body("GetUserInitHandler")));
    EXPECT_EQ(reply.rce, "GetUserInitHandler");
    EXPECT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.timeStamp.value(), 1700000000123u);
    EXPECT_EQ(reply.timeStart.value(), 1600000000000u);
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->userLevel, 1);
    ASSERT_TRUE(reply.cards && reply.items && reply.extrdata);
    EXPECT_EQ(reply.cards->size(), 3u);
    EXPECT_EQ(reply.cards->back().id->toNumber(), 4294967297.0);
    EXPECT_EQ(reply.items->size(), 2u);
    EXPECT_EQ(game.requests().at(0).protoId, 10001);
}

TEST_F(GameServerTest, HandlersAndScriptsDecideTheAnswer) {
    game.setOp("ItemUseHandelr",
               [](const msg::VossaC2SProto&, devserver::PlayerState& p, msg::VossaS2CProto& r) {
                   p.items.at(0).num = p.items.at(0).num - 1;
                   r.items.emplace({p.items.at(0)});
               });
    game.expectAuthkey("key");
    game.scriptReply([](msg::VossaS2CProto& r) {
        r.retCode = 5005;
        r.timeStart = proto::UInt64::fromValue(1);
    });
    game.scriptAnswer(200, std::string("\x32\x05", 2));

    const msg::VossaS2CProto scripted = decodeReply(game.handle(body("ItemUseHandelr")));
    EXPECT_EQ(scripted.retCode, 5005);
    EXPECT_EQ(scripted.timeStart.value(), 1u);
    EXPECT_EQ(scripted.items->at(0).num, 2);
    EXPECT_EQ(game.handle(body("ItemUseHandelr")).body, std::string("\x32\x05", 2));
    EXPECT_EQ(decodeReply(game.handle(body("ItemUseHandelr"))).items->at(0).num, 1);
    EXPECT_EQ(decodeReply(game.handle(body("NoSuchHandler"))).retCode, GameServer::kUnknownHandlerCode);
    EXPECT_EQ(decodeReply(game.handle(body("ItemUseHandelr", "stale"))).retCode,
              GameServer::kAuthkeyWrongCode);
    EXPECT_EQ(game.handle(std::string("\x12\x05"
                                      "ab",
                                      4))
                  .status,
              400);
    EXPECT_EQ(game.requests().size(), 5u);
}

}  // namespace
