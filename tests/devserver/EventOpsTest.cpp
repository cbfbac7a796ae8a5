// The devserver's events: the list with the running events, the merchant
// and the progress record; the stamina claim inside its window with each
// refusal; the worship once a local day, a row's reward when its days are
// reached and the next row after it.
#include "devserver/EventOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/ServerClock.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// The start of a local day in milliseconds: second 0 of the day that holds the given instant. It
// follows the machine's time zone, so the instants built on it hold in any zone.
const std::uint64_t kDay = localDayInstant(1700000000000, 0);

// Steps to about noon of the wanted day before taking its second, so a local day of 23 or 25 hours
// still lands on the right date. A negative days value wraps as unsigned and the sum wraps back:
// -1 gives kDay minus 24 hours plus 12 hours, which is noon of the day before.
std::uint64_t at(int hour, int minute, int second, int days = 0) {
    return localDayInstant(kDay + static_cast<std::uint64_t>(days) * 86400000 + 12 * 3600000,
                           hour * 3600 + minute * 60 + second);
}

// Goes through the encoded request and reply, so the codec is exercised along with the handler. A
// refusal also comes with status 200; it shows in retCode alone.
msg::VossaS2CProto send(const GameServer& game, const std::string& handler) {
    msg::VossaC2SProto request;
    request.protoId = 10001;
    request.req = handler;
    request.authkey = "key";
    const proto::Bytes bytes = proto::encode(request);
    const BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

TEST(EventOpsTest, TheListHasTheRunningEventsTheMerchantAndTheProgress) {
    for (const bool open : {false, true}) {
        PlayerState player = defaultPlayer();
        player.merchantOpen = open;
        const msg::VossaS2CProto reply = send(GameServer(player), "GetHuodongListHandler");
        ASSERT_TRUE(reply.huodongswitchs);
        // No clock is set here, so the windows are held against the time the same reply carries
        // and not against a fixed instant.
        const double now = reply.timeStamp.toNumber();
        const auto inside = [now](const msg::HuodongswitchS2C& s) {
            return s.startTime->toNumber() <= now && now <= s.endTime->toNumber();
        };
        std::vector<std::int32_t> ids;
        for (const auto& s : *reply.huodongswitchs) {
            ids.push_back(s.id.value());
            EXPECT_EQ(s.huodongFlag.value(), 1);
            // A closed merchant, id 10, is still listed with its flag at 1; what closes it is a
            // window that doesn't contain the present. The other ids must be inside theirs in both
            // rounds.
            EXPECT_EQ(inside(s), s.id.value() != 10 || open) << s.id.value();
        }
        EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8, 10}));
        ASSERT_TRUE(reply.huodongdetail);
        EXPECT_EQ(reply.huodongdetail->labaTimes.value(), 0);
    }
    // The init reply carries the claims and the worship.
    EXPECT_TRUE(send(GameServer(defaultPlayer()), "GetUserInitHandler").huodong);
}

TEST(EventOpsTest, AClaimInsideItsWindowGivesStaminaUpToTheLimit) {
    struct Case {
        const char* name;
        std::uint64_t now;
        std::int32_t code;
    };
    // The end minute counts in full: 14:00:59 is accepted and 14:01:00 is not, while the begin is
    // exact to the second, with 11:59:59 refused.
    for (const Case& c : {Case{"at the begin minute's first second", at(12, 0, 0), 1},
                          Case{"in the end minute's last second", at(14, 0, 59), 1},
                          Case{"the second window", at(18, 30, 0), 1},
                          Case{"a second before", at(11, 59, 59), kLingquTimeCode},
                          Case{"a minute after", at(14, 1, 0), kLingquTimeCode}}) {
        PlayerState player = defaultPlayer();
        player.user.tiliLimit = 100;
        // 30 below the limit, so a gift of 30 or more must end at exactly 100.
        player.user.currentTili = 70;
        GameServer game(player);
        game.setClock([now = c.now] { return now; });
        const msg::VossaS2CProto reply = send(game, "Lingquhandler");
        ASSERT_EQ(reply.retCode, c.code) << c.name;
        if (c.code != 1) continue;
        ASSERT_TRUE(reply.user && reply.huodong) << c.name;
        EXPECT_EQ(reply.user->currentTili.value(), 100) << c.name;
        // 15:00 lies between the two windows, so it tells which counter the claim has to raise;
        // the other must stay at 0. The 18:30 case expects 0 and 1.
        const bool noon = c.now < at(15, 0, 0);
        EXPECT_EQ(reply.huodong->linquNoonCount.value(), noon ? 1 : 0) << c.name;
        EXPECT_EQ(reply.huodong->linquAfternoonCount.value(), noon ? 0 : 1) << c.name;
    }
}

TEST(EventOpsTest, AClaimIsRefusedAtTheWindowsCountThenAtFullStamina) {
    PlayerState player = defaultPlayer();
    player.user.tiliLimit = 100;
    player.user.currentTili = 10;
    GameServer game(player);
    game.setClock([] { return at(12, 30, 0); });
    EXPECT_EQ(send(game, "Lingquhandler").retCode, 1);
    // The same instant and window again: the first claim has used up the window's count, and that
    // code comes out.
    EXPECT_EQ(send(game, "Lingquhandler").retCode, kLingquMaxCode);
    // Raising the limit to 5 gets the next claim past the count check, so the full stamina is what
    // refuses it.
    game.editPlayer([](PlayerState& p) {
        p.events.lingquLimit = 5;
        p.user.currentTili = 100;
    });
    EXPECT_EQ(send(game, "Lingquhandler").retCode, kLingquFullCode);
    // A window across midnight never opens.
    game.editPlayer([](PlayerState& p) { p.events.noonWindow = "22:00~01:00"; });
    // 23:00 would lie inside 22:00~01:00 if the window wrapped. The stamina is still 100 from
    // above, so the time code also shows that the window is checked before the fullness.
    game.setClock([] { return at(23, 0, 0); });
    EXPECT_EQ(send(game, "Lingquhandler").retCode, kLingquTimeCode);
}

TEST(EventOpsTest, WorshipOnceALocalDayPaysTheRowWhenItsDaysAreReached) {
    PlayerState player = defaultPlayer();
    player.user.userMoney = 100;
    // Two days are done and the last was yesterday, so this worship is the third, the one that
    // reaches row 1.
    player.events.huodong.canbaiDay = 2;
    player.events.huodong.canbaiTime = proto::UInt64::fromValue(at(12, 0, 0, -1));
    const auto items = [](const PlayerState& p, std::int32_t xid) {
        for (const auto& item : p.items)
            if (item.xid.value() == xid) return item.num.value();
        return 0;
    };
    const std::int32_t before = items(player, 1005);
    GameServer game(player);
    // The clock holds a reference to this variable, so assigning to it later moves the server's
    // time without another setClock.
    std::uint64_t now = at(23, 59, 0);
    game.setClock([&now] { return now; });

    msg::VossaS2CProto reply = send(game, "CanBaihandler");
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.huodong && reply.user);
    EXPECT_EQ(reply.huodong->canbaiDay.value(), 3);
    EXPECT_EQ(reply.huodong->canbaiXid.value(), 1) << "the row reached stays";
    EXPECT_EQ(reply.huodong->canbaiTime->value(), now);
    // Row 1 pays 1000 copper: 100 + 1000 = 1100.
    EXPECT_EQ(reply.user->userMoney.value(), 1100);
    ASSERT_TRUE(reply.items);
    // editPlayer serves as a read here: it shows that the item reached the server's own state as
    // well as the reply.
    game.editPlayer([&](PlayerState& p) { EXPECT_EQ(items(p, 1005), before + 1); });

    EXPECT_EQ(send(game, "CanBaihandler").retCode, kCanbaiDoneCode);
    // Midnight: a new local day starts the next row.
    now = at(0, 0, 0, 1);
    // One minute has passed since the last worship, not 24 hours; the change of local date is what
    // counts. The finished row gives way now, so the day count restarts at 1.
    reply = send(game, "CanBaihandler");
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(reply.huodong->canbaiXid.value(), 2);
    EXPECT_EQ(reply.huodong->canbaiDay.value(), 1);
    // Row 2 pays its 2000 copper on its first day already, 1100 + 2000 = 3100, while its skill
    // waits for the days to be reached.
    EXPECT_EQ(reply.user->userMoney.value(), 3100);
    EXPECT_FALSE(reply.skills) << "row 2's skill comes on its fifth day";
}

}  // namespace
