// The stand-in's accounts: the first card a new account takes makes a new
// player of its own, the established player keeps its account and state, and
// what one account changes of what players share the other sees.
#include <gtest/gtest.h>

#include <string>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/HomeOps.h"
#include "devserver/NewenterScripts.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::Json;
using devserver::Params;
using devserver::PlayerState;

std::string body(const std::string& handler, std::int32_t userId) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.userId = userId;
    const proto::Bytes bytes = proto::encode(request);
    return std::string(bytes.begin(), bytes.end());
}

msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, std::int32_t userId) {
    const devserver::BinaryReply answer = game.handle(body(handler, userId));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Naming and the first card of init row `card` through the account server's
// ops, as the login road sends them; the user id answered.
std::int32_t createAccount(devserver::DevServer& server, const std::string& name, int card) {
    const auto op = [&server](const std::string& opName) { return *server.account().find(opName); };
    const Params account{{"aid", "7"}, {"sid", "7"}, {"un", name}};
    EXPECT_EQ(op("registeruser")(account)["result"], 1);
    Params first = account;
    first["cid"] = std::to_string(card);
    const Json made = op("inituser")(first);
    EXPECT_EQ(made["result"], 1);
    return std::stoi(made["id"].get<std::string>());
}

class AccountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        devserver::addNewPlayers(server, game);
    }
    devserver::DevServer server;
    GameServer game;
};

TEST_F(AccountsTest, ANewAccountIsANewPlayerAndTheEstablishedOneKeepsItsState) {
    const msg::VossaS2CProto before = ask(game, "GetUserInitHandler", devserver::kEstablishedUserId);
    const std::int32_t userId = createAccount(server, "新玩家", 2);
    ASSERT_NE(userId, devserver::kEstablishedUserId);
    ASSERT_TRUE(game.hasPlayer(userId));

    // Level 1 at the tutorial table's first step (the row after its skip
    // warning), the init row's card alone and in the line-up's second slot
    // (the tutorial fills the first), nothing past the tutorial.
    const msg::VossaS2CProto fresh = ask(game, "GetUserInitHandler", userId);
    ASSERT_EQ(fresh.retCode, 1);
    EXPECT_EQ(fresh.user->userLevel.value(), 1);
    EXPECT_EQ(fresh.user->step.value(), 1001);
    EXPECT_EQ(fresh.user->vipLevel.value(), 0);
    ASSERT_EQ(fresh.cards->size(), 1u);
    EXPECT_EQ(fresh.cards->front().xid.value(), 201);
    EXPECT_EQ(fresh.chuzhen->chuzhenData.value(), R"({"90001":"2"})");
    EXPECT_TRUE(fresh.equips->empty());
    EXPECT_TRUE(fresh.skills->empty());
    EXPECT_TRUE(fresh.pets->empty());
    EXPECT_TRUE(fresh.copys->empty());
    EXPECT_TRUE(fresh.tujians->empty());

    // The new player's changes are its own.
    EXPECT_EQ(ask(game, "YaoqianHandler", userId).retCode, 1);
    const msg::VossaS2CProto after = ask(game, "GetUserInitHandler", devserver::kEstablishedUserId);
    EXPECT_EQ(proto::encode(after.user.value()), proto::encode(before.user.value()));
    EXPECT_EQ(after.user->userLevel.value(), 9);
    EXPECT_EQ(after.user->step.value(), 1041);
    EXPECT_EQ(after.cards->size(), devserver::defaultPlayer().cards.size());
    EXPECT_EQ(proto::encode(after.usertree.value()), proto::encode(before.usertree.value()));
    // A request without a user id is the established player's; an unknown one is refused.
    EXPECT_EQ(ask(game, "GetUserInitHandler", 0).user->userLevel.value(), 9);
    EXPECT_EQ(ask(game, "GetUserInitHandler", 4242).retCode, GameServer::kNoAccountCode);
}

TEST_F(AccountsTest, WhatOnePlayerChangesOfWhatTheyShareTheOtherSees) {
    const std::int32_t userId = createAccount(server, "新玩家", 1);
    const std::int32_t established = devserver::kEstablishedUserId;
    // The roster's two letters to the established player; none to the new one.
    EXPECT_EQ(ask(game, "GetServerNoticeHandler", established).extrdata->mailCount.value(), 2);
    EXPECT_EQ(ask(game, "GetServerNoticeHandler", userId).extrdata->mailCount.value(), 0);
    const auto guildSize = [&](std::int32_t asker) {
        return ask(game, "GetBanghuiListHandler", asker).banghuiliebiaos->at(0).personNum.value();
    };
    EXPECT_EQ(guildSize(established), 12);

    // The new player writes, speaks and joins the roster's guild.
    game.editWorld([userId](devserver::World& world) {
        world.sendMail(userId, devserver::kEstablishedUserId, "你好", "请多指教");
        world.say(userId, "大家好", 1700000000000);
        world.join(11, userId);
    });
    game.editPlayer(userId, [](PlayerState& p) { p.banghuiselfdata.bid = 11; });
    const msg::VossaS2CProto poll = ask(game, "GetServerNoticeHandler", established);
    EXPECT_EQ(poll.extrdata->mailCount.value(), 3);
    EXPECT_EQ(poll.extrdata->hasNewChat.value(), 1);
    EXPECT_EQ(ask(game, "GetUserInitHandler", established).extrdata->mailCount.value(), 3);
    EXPECT_EQ(guildSize(established), 13);
    EXPECT_EQ(ask(game, "GetBanghuiInitHandler", userId).retCode, 1);
    EXPECT_EQ(ask(game, "GetBanghuiInitHandler", established).retCode, devserver::kGuildNoneCode);
}

}  // namespace
