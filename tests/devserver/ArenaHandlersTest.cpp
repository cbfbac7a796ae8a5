// The devserver's arena and plunder: the record with five roster opponents,
// the challenge's refusals in their order and its win, the chest's refresh
// and claim, the two batches of targets and the plunder.
#include "devserver/ArenaHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"

namespace {

using namespace devserver;

// Fixed game time in milliseconds. Tests move on from it by assignment instead of waiting.
constexpr std::uint64_t kNow = 1750000000000;

msg::VossaC2SProto request(const std::string& handler) {
    msg::VossaC2SProto r;
    r.req = handler;
    return r;
}

// The rank is the one the caller believes the opponent holds, and the server compares it with the
// current one. A useCash of 1 offers to pay for a running cooldown, 0 does not.
msg::VossaC2SProto challenge(std::int32_t userId, std::int32_t rank, std::int32_t useCash) {
    msg::VossaC2SProto r = request("ChallengeLeitaiHanlder");
    r.leitai.emplace(msg::LeitaiC2S{});
    r.leitai->userId = userId;
    r.leitai->rank = rank;
    r.leitai->useCash = useCash;
    return r;
}

// A game server around one player at rank 120, with a clock the test controls. The clock callback
// holds this object's address and reads `now` at each call, so an Arena must stay where it was
// built.
struct Arena {
    explicit Arena(std::int32_t flags = 3, std::int32_t cash = 100) {
        PlayerState player = defaultPlayer();
        player.user.currentFlag = flags;
        player.user.userCash = cash;
        player.leitai.myRank = 120;
        // Won as a walk asks: the roster's line-ups outmatch the player's two cards.
        player.battleWon = true;
        game = std::make_unique<GameServer>(player);
        game->setClock([this] { return now; });
    }
    msg::VossaS2CProto run(msg::VossaC2SProto r) { return game->run(std::move(r)); }
    // Returns a snapshot taken through editPlayer. It does not follow later changes, so a copy
    // made before a request can be compared with one made after it.
    PlayerState player() {
        PlayerState copy;
        game->editPlayer([&](PlayerState& p) { copy = p; });
        return copy;
    }
    std::uint64_t now = kNow;
    std::unique_ptr<GameServer> game;
};

TEST(ArenaHandlersTest, TheArenaOffersFiveRosterOpponentsAboveTheRankOneWithThreeCards) {
    Arena arena;
    const auto reply = arena.run(request("GetLeitaiHandler"));
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.leitai);
    EXPECT_EQ(reply.leitai->myRank.value(), 120);
    EXPECT_GT(reply.leitai->fafangTime.value().value(), kNow);
    ASSERT_TRUE(reply.leitaipersions);
    ASSERT_EQ(reply.leitaipersions->size(), 5u);
    bool threeCards = false;
    for (const auto& p : *reply.leitaipersions) {
        // A smaller number is a better rank, so opponents above rank 120 hold 1 to 119.
        EXPECT_LT(p.userRank.value(), 120);
        EXPECT_GE(p.userRank.value(), 1);
        const std::string& kapais = p.kapais.value();
        // The line-up is text with one key:value pair per card, so three colons mean three cards.
        // One opponent of that kind among the five is enough.
        threeCards = threeCards || std::count(kapais.begin(), kapais.end(), ':') == 3;
    }
    EXPECT_TRUE(threeCards);
}

// Each step removes the ground of the last refusal and runs into the next: a changed rank, the
// cooldown, too little cash, too few flags. Only then does the challenge go through.
TEST(ArenaHandlersTest, AChallengeIsRefusedInOrderThenTakesFlagsAndCashAndSwapsTheRankOnAWin) {
    Arena arena(1, 1);
    // Kept as a copy because the reply is a temporary. `first` refers into it and so still shows
    // the opponent's old rank after the win.
    auto offered = *arena.run(request("GetLeitaiHandler")).leitaipersions;
    const auto& first = offered.front();
    // The rank sent is no longer the opponent's; an unknown opponent too.
    EXPECT_EQ(arena.run(challenge(first.uid.value(), first.userRank.value() + 1, 0)).retCode,
              kArenaRankChangedCode);
    EXPECT_EQ(arena.run(challenge(99999, first.userRank.value(), 0)).retCode, kArenaRankChangedCode);
    arena.game->editPlayer(
        [](PlayerState& p) { p.leitai.lenqueTime = proto::UInt64::fromValue(kNow + 61000); });
    EXPECT_EQ(arena.run(challenge(first.uid.value(), first.userRank.value(), 0)).retCode, kArenaCoolingCode);
    // 61 s at 60 s a cash: 2, above the 1 held.
    EXPECT_EQ(arena.run(challenge(first.uid.value(), first.userRank.value(), 1)).retCode,
              kArenaCashShortCode);
    // 5 cash covers the price of 2 for the cooldown, which leaves the missing flag as the ground
    // for refusal.
    arena.game->editPlayer([](PlayerState& p) {
        p.user.userCash = 5;
        p.user.currentFlag = 0;
    });
    EXPECT_EQ(arena.run(challenge(first.uid.value(), first.userRank.value(), 1)).retCode,
              kArenaFlagsShortCode);
    arena.game->editPlayer([](PlayerState& p) { p.user.currentFlag = 2; });
    // The win takes one of the 2 flags and 2 of the 5 cash, hands over the opponent's rank and
    // starts a new cooldown of ten minutes.
    const auto won = arena.run(challenge(first.uid.value(), first.userRank.value(), 1));
    ASSERT_EQ(won.retCode, 1);
    EXPECT_TRUE(won.battle);
    EXPECT_EQ(won.leitai->myRank.value(), first.userRank.value());
    EXPECT_EQ(won.leitai->lenqueTime.value().value(), kNow + 10 * 60 * 1000);
    EXPECT_EQ(won.user->currentFlag.value(), 1);
    EXPECT_EQ(won.user->userCash.value(), 3);
    ASSERT_TRUE(won.leitaipersions);
    // The list is drawn up again for the new rank, so the beaten opponent no longer leads it.
    EXPECT_NE(won.leitaipersions->front().uid.value(), first.uid.value());

    // Below a whole second of cooldown nothing is paid; a lost battle keeps the rank.
    arena.now = kNow + 10 * 60 * 1000 - 500;
    arena.game->editPlayer([](PlayerState& p) { p.battleWon = false; });
    const auto next = won.leitaipersions->front();
    // Passes with useCash 0 although 500 ms of cooldown remain, and uses the last flag.
    const auto lost = arena.run(challenge(next.uid.value(), next.userRank.value(), 0));
    // The code says that the request was served, not that the battle was won.
    ASSERT_EQ(lost.retCode, 1);
    EXPECT_EQ(lost.leitai->myRank.value(), first.userRank.value());
    EXPECT_EQ(lost.user->userCash.value(), 3);
}

TEST(ArenaHandlersTest, TheChestIsHandedOutOnceDueAndClaimedOnce) {
    Arena arena;
    arena.run(request("GetLeitaiHandler"));
    EXPECT_EQ(arena.run(request("RefreshBoxLeitaiHandler")).retCode, kArenaChestNotDueCode);
    EXPECT_EQ(arena.run(request("GetBoxLeitaiHandler")).retCode, kArenaChestNotDueCode);
    // Three hours on, the chest is due. The refresh records the rank it is paid for and sets the
    // status to 0, unclaimed; the claim turns that to 1.
    arena.now = kNow + 3 * 60 * 60 * 1000;
    const auto refreshed = arena.run(request("RefreshBoxLeitaiHandler"));
    ASSERT_EQ(refreshed.retCode, 1);
    EXPECT_EQ(refreshed.leitai->lastRank.value(), 120);
    EXPECT_EQ(refreshed.leitai->baoxiangStatus.value(), 0);
    EXPECT_GT(refreshed.leitai->fafangTime.value().value(), arena.now);
    // The rewards are checked as differences, so the test does not depend on what the default
    // player owns.
    const auto before = arena.player();
    const auto claimed = arena.run(request("GetBoxLeitaiHandler"));
    ASSERT_EQ(claimed.retCode, 1);
    EXPECT_EQ(claimed.leitai->baoxiangStatus.value(), 1);
    // Rank 120 lies in the band up to 500.
    EXPECT_EQ(claimed.user->userMoney.value(), before.user.userMoney.value() + 8333);
    EXPECT_EQ(claimed.user->userShengwang.value(), before.user.userShengwang.value() + 333);
    ASSERT_TRUE(claimed.items);
    EXPECT_EQ(claimed.items->front().xid.value(), 1001);
    // A second claim gets the same code as one made before the chest was due.
    EXPECT_EQ(arena.run(request("GetBoxLeitaiHandler")).retCode, kArenaChestNotDueCode);
}

TEST(ArenaHandlersTest, TargetsComeInTwoBatchesOfPlayersAndRobotsOverEveryLabel) {
    Arena arena;
    std::vector<double> chances;
    std::vector<std::int32_t> firstIds;
    // The third request is there to show the rotation: its ids must equal the first batch's, in
    // the same order.
    for (int batch = 0; batch < 3; ++batch) {
        const auto reply = arena.run(request("GetRobTargetHandler"));
        ASSERT_TRUE(reply.lueduopersions);
        bool player = false, robot = false;
        std::vector<std::int32_t> ids;
        for (const auto& t : *reply.lueduopersions) {
            player = player || t.personType.value() == 1;
            robot = robot || t.personType.value() == 2;
            // The third batch repeats the first, so its chances would add nothing.
            if (batch < 2) chances.push_back(t.proReward.value());
            ids.push_back(t.uid.value());
        }
        EXPECT_TRUE(player && robot);
        if (batch == 0) firstIds = ids;
        if (batch == 1) {
            EXPECT_NE(ids, firstIds);
        } else if (batch == 2) {
            EXPECT_EQ(ids, firstIds);
        }
    }
    // The dev data's labels from 0.8, 0.5, 0.2 and 0 each get a target.
    for (const auto& [low, high] :
         std::vector<std::pair<double, double>>{{0.8, 1}, {0.5, 0.8}, {0.2, 0.5}, {0, 0.2}})
        EXPECT_TRUE(std::any_of(chances.begin(), chances.end(), [&](double c) {
            // The lower bound belongs to the band and the upper one does not: 0.5 counts for 0.5
            // to 0.8, not for 0.2 to 0.5.
            return c >= low && c < high;
        })) << low;
}

// A robot target is its row of the dev data's robot table: the name, the
// level and the monsters by slot that the client's own table shows.
TEST(ArenaHandlersTest, RobotTargetsAreTheirRobotTableRows) {
    std::map<std::int32_t, devserver::DevRow> rows;
    for (const devserver::DevRow& row :
         devserver::readDevRows(devserver::defaultDevdataSource() / "robot.xml"))
        rows[devserver::rowNumber(row, "id")] = row;
    Arena arena;
    std::set<std::int32_t> seen;
    // Two requests are enough, since a third would bring the first batch again.
    for (int batch = 0; batch < 2; ++batch) {
        const auto reply = arena.run(request("GetRobTargetHandler"));
        ASSERT_TRUE(reply.lueduopersions);
        for (const auto& t : *reply.lueduopersions) {
            if (t.personType.value() != 2) continue;
            SCOPED_TRACE(t.uid.value());
            // Stops here for an unknown id, because at() on the next line would throw.
            ASSERT_TRUE(rows.count(t.uid.value()));
            const devserver::DevRow& row = rows.at(t.uid.value());
            seen.insert(t.uid.value());
            EXPECT_EQ(t.userName.value(), row.at("name"));
            EXPECT_EQ(t.userLevel.value(), devserver::rowNumber(row, "lv"));
            // Compared as exact text, so slot order and spacing count: monsters 5, 6 and 7 must
            // give {"1":5,"2":6,"3":7}.
            EXPECT_EQ(t.kapais.value(), "{\"1\":" + row.at("monster1") + ",\"2\":" + row.at("monster2") +
                                            ",\"3\":" + row.at("monster3") + "}");
        }
    }
    // Each id seen was found in the table, so equal sizes mean that no robot was left out.
    EXPECT_EQ(seen.size(), rows.size()) << "each robot of the table is a target of one batch";
}

TEST(ArenaHandlersTest, APlunderNeedsAFlagAndAWinAddsTheFragment) {
    Arena arena(0);
    msg::VossaC2SProto rob = request("RobUserHandler");
    rob.rob.emplace(msg::RobC2S{});
    rob.rob->userId = 2;
    rob.rob->itemId = 3003;
    rob.rob->userType = 2;
    EXPECT_EQ(arena.run(rob).retCode, kArenaFlagsShortCode);
    arena.game->editPlayer([](PlayerState& p) { p.user.currentFlag = 2; });
    const auto before = arena.player();
    // Gives 0 when the player holds none of the fragment, so the count also works before the first
    // one is won.
    const auto held = [](const PlayerState& p) {
        for (const auto& i : p.items)
            if (i.xid.value() == 3003) return i.num.value();
        return 0;
    };
    const auto won = arena.run(rob);
    ASSERT_EQ(won.retCode, 1);
    EXPECT_EQ(won.extrdata->hasRewardSuipian.value(), 1);
    EXPECT_TRUE(won.battle);
    EXPECT_EQ(won.user->currentFlag.value(), 1);
    EXPECT_EQ(held(arena.player()), held(before) + 1);
    arena.game->editPlayer([](PlayerState& p) { p.battleWon = false; });
    // The same request again, paid with the flag left over from the win. The count stays at one
    // above the start, so the lost battle added nothing.
    const auto lost = arena.run(rob);
    EXPECT_EQ(lost.extrdata->hasRewardSuipian.value(), 0);
    EXPECT_EQ(held(arena.player()), held(before) + 1);
}

}  // namespace
