/*
 * Sends encoded requests through GameServer's byte interface and checks the decoded replies. Each
 * request is built as a message, encoded, handed to handle() as a string and read back from the
 * answer's body, so the codec is exercised along with the handlers. The fixture pins the clock and
 * the start time, which makes the stamps in the replies predictable. Requests within a test share
 * one game, so player state and the request log carry over from call to call and their order
 * matters.
 */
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
    // GoogleTest builds a new fixture for each test, so edits to the player and installed scripts
    // do not leak from one test into the next.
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
    EXPECT_EQ(reply.user->userLevel, 9);
    ASSERT_TRUE(reply.cards && reply.items && reply.extrdata);
    const devserver::PlayerState player = devserver::defaultPlayer();
    EXPECT_EQ(reply.cards->size(), player.cards.size());
    // 4294967297 is 2^32 + 1, so this id needs more than 32 bits; keeping just the low half would
    // give 1.
    EXPECT_EQ(reply.cards->back().id->toNumber(), 4294967297.0);
    EXPECT_EQ(reply.items->size(), player.items.size());
    ASSERT_TRUE(reply.equips && reply.skills && reply.pets && reply.copys);
    EXPECT_EQ(reply.equips->size(), player.equips.size());
    EXPECT_EQ(reply.skills->size(), player.skills.size());
    EXPECT_EQ(reply.pets->size(), player.pets.size());
    EXPECT_EQ(reply.copys->size(), player.copys.size());
    ASSERT_TRUE(reply.chuzhen && reply.nvpu && reply.yunshi);
    EXPECT_EQ(reply.chuzhen->chuzhenData, player.chuzhen.chuzhenData);
    EXPECT_EQ(game.requests().at(0).protoId, 10001);
}

// The war flags are due for a refresh at the start; the refresh fills them
// up and leaves no refresh pending, in the reply and in the player state.
TEST_F(GameServerTest, WarFlagRefreshFillsTheFlags) {
    const msg::UserS2C& start = devserver::defaultPlayer().user;
    ASSERT_GT(start.flagRefreshTime->value(), 0u);
    EXPECT_LT(start.flagRefreshTime->value(), 1700000000123u);
    EXPECT_LT(start.currentFlag.value(), start.flagLimit.value());

    const msg::VossaS2CProto reply = decodeReply(game.handle(body("GetUserFlagHandler")));
    EXPECT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.user);
    EXPECT_EQ(reply.user->currentFlag.value(), start.flagLimit.value());
    EXPECT_EQ(reply.user->flagLimit.value(), start.flagLimit.value());
    EXPECT_EQ(reply.user->flagRefreshTime->value(), 0u);
    EXPECT_FALSE(reply.user->hasUserLevel());
    // A second request reads the player state again, which shows that the refresh was stored and
    // not merely written into the first reply.
    EXPECT_EQ(decodeReply(game.handle(body("GetUserInitHandler"))).user->currentFlag.value(),
              start.flagLimit.value());
}

TEST_F(GameServerTest, HandlersAndScriptsDecideTheAnswer) {
    game.setOp("ItemUseHandelr",
               [](const msg::VossaC2SProto&, devserver::PlayerState& p, msg::VossaS2CProto& r) {
                   p.items.at(0).num = p.items.at(0).num - 1;
                   r.items.emplace({p.items.at(0)});
               });
    game.expectAuthkey("key");
    // The script edits the reply the handler has already filled: the first answer has the scripted
    // code and still lists the item at stack - 1.
    game.scriptReply([](msg::VossaS2CProto& r) {
        r.retCode = 5005;
        r.timeStart = proto::UInt64::fromValue(1);
    });
    game.scriptAnswer(200, std::string("\x32\x05", 2));

    const std::int32_t stack = devserver::defaultPlayer().items.at(0).num;
    const msg::VossaS2CProto scripted = decodeReply(game.handle(body("ItemUseHandelr")));
    EXPECT_EQ(scripted.retCode, 5005);
    EXPECT_EQ(scripted.timeStart.value(), 1u);
    EXPECT_EQ(scripted.items->at(0).num, stack - 1);
    EXPECT_EQ(game.handle(body("ItemUseHandelr")).body, std::string("\x32\x05", 2));
    // Three requests have named this handler, but the stack is down by two: the scripted raw
    // answer took the handler's place for the second one.
    EXPECT_EQ(decodeReply(game.handle(body("ItemUseHandelr"))).items->at(0).num, stack - 2);
    EXPECT_EQ(decodeReply(game.handle(body("NoSuchHandler"))).retCode, GameServer::kUnknownHandlerCode);
    EXPECT_EQ(decodeReply(game.handle(body("ItemUseHandelr", "stale"))).retCode,
              GameServer::kAuthkeyWrongCode);
    // The literal is split because a hex escape takes in every hex digit after it, so "ab" would
    // otherwise join the \x05.
    EXPECT_EQ(game.handle(std::string("\x12\x05"
                                      "ab",
                                      4))
                  .status,
              400);
    // Six bodies were sent and five are logged: refused requests count, while the body answered
    // with 400 never became a request.
    EXPECT_EQ(game.requests().size(), 5u);
}

}  // namespace
