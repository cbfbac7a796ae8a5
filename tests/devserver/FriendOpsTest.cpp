// The devserver's friends: the init reply's friends with their line-ups, the
// add by name (unknown, the other server's name, a roster player), the delete,
// the courage gift (collected today, the day's cap, the courage by level) and
// the random names in turn.
#include "devserver/FriendOps.h"

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "proto/Codec.h"

namespace {

// An id of 0 and an empty name mean "not sent". With neither, the friend part is left out
// entirely, as for the init and random name requests. The field is friend_ because friend is a C++
// keyword.
msg::VossaS2CProto send(const devserver::GameServer& game, const std::string& handler, std::int32_t id = 0,
                        const std::string& name = {}) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    if (id != 0 || !name.empty()) {
        msg::FriendC2S part;
        if (id != 0) part.id = id;
        if (!name.empty()) part.name = name;
        request.friend_ = part;
    }
    const proto::Bytes bytes = proto::encode(request);
    const devserver::BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Two friends of levels 9 and 35, a roster player who is none.
devserver::World friendWorld() {
    devserver::World world;
    world.roster.push_back({20002, "令狐冲", 35, 4, {{102, 30}, {202, 28}}, 11});
    world.roster.push_back({20020, "阿绣", 9, 0, {}, 0});
    world.roster.push_back({20013, "东方不败", 45, 8, {{103, 40}}, 0});
    // Friendship is kept apart from the roster: 20013 is listed above but not befriended, so it
    // can be added, and it is refused a gift.
    world.befriend(devserver::kEstablishedUserId, 20002);
    world.befriend(devserver::kEstablishedUserId, 20020);
    return world;
}

// The collected text is the JSON list of friend ids that today's gifts came from. The courage
// starts at 5, which the gift test counts from, and the default VIP level is below that of
// unlimited gifts.
devserver::GameServer serverWith(std::string collected = "[]", std::int32_t vip = 2) {
    devserver::PlayerState player = devserver::defaultPlayer();
    // Must be the id that friendWorld befriends the others with, or this player would have no
    // friends.
    player.userId = devserver::kEstablishedUserId;
    player.user.yongqiSendFriends = collected;
    player.user.currentYongqi = 5;
    player.user.vipLevel = vip;
    devserver::GameServer game(std::move(player), friendWorld());
    // A fixed instant, so a test can't run across midnight and begin a new day of gifts.
    game.setClock([] { return std::uint64_t{1798624800000}; });
    return game;
}

TEST(FriendOpsTest, TheRostersFriendsComeWithTheirLineups) {
    const devserver::World world = devserver::readWorld();
    const auto entries = devserver::friendEntries(devserver::kEstablishedUserId, world);
    ASSERT_EQ(entries.size(), 4u);
    // The map points into entries, which therefore has to stay unchanged while the map is used.
    // Friends of equal level would share a slot, so just the three levels checked below are read.
    std::map<std::int32_t, const msg::FriendS2C*> byLevel;
    for (const auto& e : entries) {
        EXPECT_EQ(e.modifyType.value(), 0);
        byLevel[e.userLevel.value()] = &e;
    }
    // Checked before the lookups, since operator[] would insert a null pointer for a missing level
    // and the next line would follow it.
    ASSERT_TRUE(byLevel.contains(9) && byLevel.contains(10) && byLevel.contains(35));
    EXPECT_EQ(byLevel[9]->kapais.value(), "{}");
    // The level 10 friend carries a line-up that is deliberately not JSON, and it must go out like
    // that. With exceptions off, parse returns a discarded value instead of throwing.
    EXPECT_TRUE(nlohmann::json::parse(byLevel[10]->kapais.value(), nullptr, false).is_discarded());
    const auto positions = nlohmann::json::parse(byLevel[35]->kapais.value());
    std::vector<std::string> keys;
    for (const auto& [key, value] : positions.items()) keys.push_back(key);
    // The JSON object gives its keys in text order, with "12" before "2", so they are sorted as
    // numbers before the comparison.
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); });
    EXPECT_EQ(keys, (std::vector<std::string>{"2", "5", "6", "9", "12"}));

    // A friend who typed markup into the name: it goes as typed.
    devserver::World hostile = world;
    // Changes a copy, so the first world stays as read. The name must arrive without escaping,
    // which leaves it to the receiver to show it as plain text.
    for (devserver::RosterPlayer& r : hostile.roster)
        if (r.userId == 20016) r.name = "<b>蓝凤凰</b>";
    const auto typed = devserver::friendEntries(devserver::kEstablishedUserId, hostile);
    EXPECT_TRUE(std::any_of(typed.begin(), typed.end(),
                            [](const auto& e) { return e.userName.value() == "<b>蓝凤凰</b>"; }));
}

TEST(FriendOpsTest, AddingAnswersEachKindOfName) {
    struct Case {
        std::string name;
        std::int32_t code;
        bool befriended;
    };
    // Each name gets a fresh server, so an added friend doesn't carry over to the next case.
    for (const Case& c : {Case{"无名氏", devserver::kFriendUnknownCode, false},
                          Case{devserver::kOtherServerName, devserver::refusal::kFriendOtherServer, false},
                          Case{"东方不败", 1, true}}) {
        SCOPED_TRACE(c.name);
        devserver::GameServer game = serverWith();
        const msg::VossaS2CProto reply = send(game, "AddFriendHandler", 0, c.name);
        EXPECT_EQ(reply.retCode, c.code);
        // A refusal has no friends part at all, not an empty one.
        ASSERT_EQ(reply.friends.has_value(), c.befriended);
        if (!c.befriended) continue;
        ASSERT_EQ(reply.friends->size(), 1u);
        EXPECT_EQ((*reply.friends)[0].uid.value(), 20013);
        EXPECT_EQ((*reply.friends)[0].modifyType.value(), 1);
        // The add reply has just the new friend, marked 1; the init reply proves that it was
        // stored: 2 + 1 = 3.
        EXPECT_EQ(send(game, "GetUserInitHandler").friends->size(), 3u);
    }
}

TEST(FriendOpsTest, DeletingSendsTheFriendAsDeletedAndDropsIt) {
    devserver::GameServer game = serverWith();
    const msg::VossaS2CProto reply = send(game, "DeleteFriendHandler", 20002);
    EXPECT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.friends && reply.friends->size() == 1u);
    // The deleted friend is still sent, marked -1, so the client can tell which one to remove.
    EXPECT_EQ((*reply.friends)[0].modifyType.value(), -1);
    EXPECT_EQ(send(game, "GetUserInitHandler").friends->size(), 1u);
    // After the delete the id counts as unknown, the same answer as for a player who never was a
    // friend.
    EXPECT_EQ(send(game, "DeleteFriendHandler", 20002).retCode, devserver::kFriendUnknownCode);
}

TEST(FriendOpsTest, TheGiftGivesCourageByLevelOncePerFriendUpToTheDaysCap) {
    struct Case {
        std::int32_t uid;
        std::int32_t courage;
    };
    // Level 35 gives 3 + 3, level 9 gives 3.
    for (const Case& c : {Case{20002, 11}, Case{20020, 8}}) {
        SCOPED_TRACE(c.uid);
        // One gift is on the list already, so the new id has to be appended and not replace it.
        // The lists are compared as parsed JSON, so spacing doesn't matter.
        devserver::GameServer game = serverWith("[10002]");
        const msg::VossaS2CProto reply = send(game, "AttachFriendHandler", c.uid);
        EXPECT_EQ(reply.retCode, 1);
        ASSERT_TRUE(reply.user);
        EXPECT_EQ(reply.user->currentYongqi.value(), c.courage);
        EXPECT_EQ(nlohmann::json::parse(reply.user->yongqiSendFriends.value()),
                  nlohmann::json::array({10002, c.uid}));
        EXPECT_EQ(send(game, "AttachFriendHandler", c.uid).retCode, devserver::refusal::kFriendGiftCollected);
    }
    // Ten other ids, without 20002, so the day's cap is what refuses and not the rule of one gift
    // per friend.
    const std::string ten = "[1,2,3,4,5,6,7,8,9,10]";
    EXPECT_EQ(send(serverWith(ten), "AttachFriendHandler", 20002).retCode,
              devserver::refusal::kFriendGiftCapReached);
    // From the VIP level of unlimited gifts, one per friend, past ten.
    EXPECT_EQ(send(serverWith(ten, 6), "AttachFriendHandler", 20002).retCode, 1);
    // 20013 is in the roster but no friend, and that alone isn't enough for a gift.
    EXPECT_EQ(send(serverWith(), "AttachFriendHandler", 20013).retCode, devserver::kFriendUnknownCode);
}

TEST(FriendOpsTest, RandomNamesComeInTurnThenNull) {
    // One server for the four calls, because the turn is kept in its state.
    devserver::GameServer game = serverWith();
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i)
        names.push_back(send(game, "GetFriendNameHandler").extrdata->rndFriend.value());
    // The two friends aren't offered. The end of the round is the text "null", not a missing
    // field, and the fourth call starts again from the first name.
    EXPECT_EQ(names, (std::vector<std::string>{"东方不败", devserver::kOtherServerName, "null", "东方不败"}));
}

}  // namespace
