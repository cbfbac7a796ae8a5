// The devserver's chat: the channel's latest lines on a first call or a
// refresh (deleted ones marked), a line spending the channel's cost and
// stamped from the player's record and the server time, the ban and the
// shortage refused, the guild's channel refused without a guild, and the
// unread-chat mark of the notice poll.
#include "devserver/ChatOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "proto/Codec.h"

namespace {

// Every stamp in these tests is this value plus or minus an offset, and serverWith sets the
// server's clock to it, so times can be compared exactly.
constexpr std::uint64_t kNow = 1798624800000;

// Encodes a request, hands the bytes straight to the server's handle without a socket, and decodes
// the answer. The status must be 200 even for a refusal, because refusals are told by retCode in
// the body.
msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler,
                        const std::string& text = {}) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    // The text is sent only for the two handlers that speak a line. For the others it is dropped,
    // which lets a test loop pass the same text to handlers that just read.
    if (handler == "ActionChatHandler") request.chat = msg::ChatC2S{.info = text};
    if (handler == "BanghuiActionChatHandler") request.banghuiChat = msg::BanghuiChatC2S{.info = text};
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Two roster players, one leading guild 11; a world line, a deleted one and
// a line of the guild's channel.
devserver::World chatWorld() {
    devserver::World world;
    // After the id and name come the level, the VIP level and, last, the guild id, where 0 means
    // no guild. Player 20016 is thus expected back with level 20 and VIP 1.
    world.roster.push_back({20001, "风清扬", 42, 6, {}, 11});
    world.roster.push_back({20016, "<b>蓝凤凰</b>", 20, 1, {}, 0});
    devserver::Guild guild;
    guild.id = 11;
    guild.name = "逍遥阁";
    guild.level = 2;
    guild.leader = 20001;
    guild.members = {20001};
    world.guilds.push_back(guild);
    // A line holds the speaker, text, time, id, guild (0 for the world channel) and deleted mark.
    // The ids run 4, 2, 3 on purpose: the next id must be 5, after the highest, while counting on
    // from the last line would give 4.
    world.chat.push_back({20016, "<i>hi</i>", kNow - 60000, 4, 0, false});
    world.chat.push_back({20001, "gone", kNow - 30000, 2, 0, true});
    world.chat.push_back({20001, "帮会", kNow - 10000, 3, 11, false});
    return world;
}

devserver::PlayerState chatPlayer(std::int32_t chatItems, std::int32_t guild = 0) {
    devserver::PlayerState player = devserver::defaultPlayer();
    player.userId = devserver::kEstablishedUserId;
    player.name = "dev";
    player.user.userLevel = 9;
    player.user.vipLevel = 2;
    // This replaces the default items, so the count of item 1007 alone decides how many lines the
    // player can pay for. Level 9 and VIP 2 differ from both roster players, so a stamp taken from
    // the wrong record would show.
    player.items = {msg::ItemS2C{.xid = 1007, .num = chatItems}};
    player.banghuiselfdata.bid = guild;
    return player;
}

devserver::GameServer serverWith(devserver::PlayerState player) {
    devserver::GameServer game(std::move(player), chatWorld());
    // The clock must be fixed before the first request, or new lines and ban checks would use
    // another time than kNow.
    game.setClock([] { return kNow; });
    return game;
}

// The line's details travel as JSON text inside one field. A missing field or malformed JSON
// throws here and so fails the calling test.
nlohmann::json infoOf(const msg::ChatS2C& line) {
    return nlohmann::json::parse(line.chatInfo.value());
}

TEST(ChatOpsTest, FirstCallAndRefreshAnswerTheChannelsLatestLines) {
    devserver::GameServer game = serverWith(chatPlayer(5));
    // Both handlers are asked on the same server, so the second pass also shows that reading the
    // lines does not use them up.
    for (const char* handler : {"FirstChatHandler", "RefreshChatHandler"}) {
        SCOPED_TRACE(handler);
        const msg::VossaS2CProto reply = send(game, handler);
        EXPECT_EQ(reply.retCode, 1);
        ASSERT_TRUE(reply.chats);
        ASSERT_EQ(reply.chats->size(), 2u);  // the guild's line is not the world's
        const msg::ChatS2C& said = reply.chats->at(0);
        EXPECT_EQ(said.id->value(), 4u);
        // 1 marks a line to show and -1 a deleted one. The deleted line is still sent, so that a
        // client already showing it can take it away.
        EXPECT_EQ(said.modifyType.value(), 1);
        const nlohmann::json info = infoOf(said);
        // The tags in the name and text are part of the check: both must come back exactly as
        // stored, neither escaped nor stripped.
        EXPECT_EQ(info["name"], "<b>蓝凤凰</b>");
        EXPECT_EQ(info["info"], "<i>hi</i>");
        EXPECT_EQ(info["uid"], 20016);
        EXPECT_EQ(info["vip"], 1);
        EXPECT_EQ(info["level"], 20);
        EXPECT_EQ(info["time"], kNow - 60000);
        EXPECT_EQ(reply.chats->at(1).modifyType.value(), -1);
    }
}

TEST(ChatOpsTest, ALineSpendsTheCostAndIsStampedFromThePlayer) {
    // With a single chat item the first line takes the count from 1 to 0, and the second line
    // below meets the shortage.
    devserver::GameServer game = serverWith(chatPlayer(1));
    const msg::VossaS2CProto reply = send(game, "ActionChatHandler", " 你好 ");
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.items);
    // The spent item is reported with count 0 instead of being left out, so the reply itself tells
    // the new count.
    EXPECT_EQ(reply.items->at(0).num.value(), 0);
    ASSERT_TRUE(reply.chats);
    const msg::ChatS2C& said = reply.chats->back();
    EXPECT_EQ(said.id->value(), 5u);  // after the highest id
    const nlohmann::json info = infoOf(said);
    // The spaces around the text survive, so the server must not trim what was said.
    EXPECT_EQ(info["info"], " 你好 ");
    EXPECT_EQ(info["name"], "dev");
    EXPECT_EQ(info["uid"], devserver::kEstablishedUserId);
    EXPECT_EQ(info["level"], 9);
    EXPECT_EQ(info["vip"], 2);
    EXPECT_EQ(info["time"], kNow);

    // Out of chat items now.
    EXPECT_EQ(send(game, "ActionChatHandler", "again").retCode, devserver::kChatItemsShortCode);
}

TEST(ChatOpsTest, ABanRunningRefusesWithItsRecord) {
    // Five items are plenty, so the refusal can come only from the ban, whose window reaches from
    // one second before kNow to one second after it.
    devserver::PlayerState player = chatPlayer(5);
    player.jinyan.startTime = proto::UInt64::fromValue(kNow - 1000);
    player.jinyan.endTime = proto::UInt64::fromValue(kNow + 1000);
    player.jinyan.desc = std::string("刷屏");
    devserver::GameServer game = serverWith(player);
    const msg::VossaS2CProto refused = send(game, "ActionChatHandler", "hi");
    EXPECT_EQ(refused.retCode, devserver::kChatMutedCode);
    ASSERT_TRUE(refused.jinyan);
    EXPECT_EQ(refused.jinyan->desc.value(), "刷屏");
    // An end that is now lets the line through.
    game.editPlayer([](devserver::PlayerState& p) { p.jinyan.endTime = proto::UInt64::fromValue(kNow); });
    // Only the end was moved and the start still lies in the past, so this pins the end as
    // exclusive: a ban ending at kNow no longer holds at kNow.
    EXPECT_EQ(send(game, "ActionChatHandler", "hi").retCode, 1);
}

TEST(ChatOpsTest, TheGuildsChannelNeedsAGuildAndMarksItsLeader) {
    // The guild defaults to 0 here, and reading is refused just as speaking is.
    devserver::GameServer none = serverWith(chatPlayer(5));
    for (const char* handler :
         {"BanghuiFirstChatHandler", "BanghuiRefreshChatHandler", "BanghuiActionChatHandler"})
        EXPECT_EQ(send(none, handler, "x").retCode, devserver::kChatNoGuildCode) << handler;

    devserver::GameServer member = serverWith(chatPlayer(5, 11));
    const msg::VossaS2CProto lines = send(member, "BanghuiRefreshChatHandler");
    ASSERT_TRUE(lines.banghuichats);
    // Of the three stored lines only the one with guild 11 belongs here, the mirror of the world
    // channel's two.
    ASSERT_EQ(lines.banghuichats->size(), 1u);
    // The speaker, 20001, is the leader of guild 11, which gives pos 1. The player's own line
    // below gets 0 for a plain member.
    EXPECT_EQ(nlohmann::json::parse(lines.banghuichats->at(0).chatInfo.value())["pos"], 1);
    // Guild lines come in their own list, and the world list must stay unset.
    EXPECT_FALSE(lines.chats);
    const msg::VossaS2CProto said = send(member, "BanghuiActionChatHandler", "帮会好");
    ASSERT_EQ(said.retCode, 1);
    ASSERT_EQ(said.banghuichats->size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(said.banghuichats->back().chatInfo.value())["pos"], 0);
    // A guild line costs one item like a world line, so 5 becomes 4.
    EXPECT_EQ(said.items->at(0).num.value(), 4);
}

TEST(ChatOpsTest, TheNoticePollTellsOfLinesSinceTheLastAsk) {
    devserver::GameServer game = serverWith(chatPlayer(5));
    const auto unread = [&] { return send(game, "GetServerNoticeHandler").extrdata->hasNewChat.value(); };
    // The world's lines count as unread until the player first asks for the channel.
    EXPECT_EQ(unread(), 1);
    send(game, "RefreshChatHandler");
    EXPECT_EQ(unread(), 0);
    // A line of another guild's channel is none of the player's.
    game.editWorld([](devserver::World& world) { world.say(20001, "帮会", kNow, 11); });
    EXPECT_EQ(unread(), 0);
    // With no guild given the line goes to the world channel. Its time equals that of the refresh,
    // since the clock stands still, so a test for strictly later times would miss it.
    game.editWorld([](devserver::World& world) { world.say(20016, "世界", kNow); });
    EXPECT_EQ(unread(), 1);
}

}  // namespace
