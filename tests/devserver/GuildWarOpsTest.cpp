// The devserver's guild-war handlers from the three starting states: the
// times settled on the first reading, the sign-up and the entry with their
// refusals in order, the board and the matches, and the claim of the band.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/GuildWorld.h"

namespace {

using namespace devserver;

// The handler's name and the user are all that these requests carry; the guild is the one the
// player belongs to, so no guild id is sent.
msg::VossaC2SProto request(const std::string& handler) {
    msg::VossaC2SProto r;
    r.protoId = kEstablishedUserId;
    r.req = handler;
    r.authkey = "key";
    return r;
}

constexpr std::uint64_t kStart = 1700000000000;
// In milliseconds like the clock, while the war's own times are in seconds; the comparisons below
// multiply by 1000 to bring the two together.
constexpr std::int64_t kHourMs = 3600 * 1000;

// A game started in one of the three war states, with a clock the test can move. Each test builds
// as many as it needs, so no war sees another's changes.
struct War {
    explicit War(void (*state)(PlayerState&, World&))
        : now(std::make_shared<std::uint64_t>(kStart)), game(defaultPlayer()) {
        // The clock reads the number that now points to, so changing *now moves the server's time
        // without setting the clock again.
        game.setClock([now = now] { return *now; });
        game.editPlayerAndWorld(state);
    }
    // Stores the whole reply in last and returns only its code; references into last do not
    // outlive the next call.
    std::int32_t run(const std::string& handler) { return (last = game.run(request(handler))).retCode; }
    // Changes the player and the led guild directly, past the handlers' checks, which is how the
    // tests reach situations that a request would refuse. The state must have put the led guild
    // into the world, since it is dereferenced here.
    void edit(const std::function<void(PlayerState&, Guild&)>& change) {
        game.editPlayerAndWorld([&](PlayerState& p, World& w) { change(p, *w.guild(kLedGuildId)); });
    }
    GuildWar war() {
        GuildWar copy;
        edit([&copy](PlayerState&, Guild& g) { copy = g.war; });
        return copy;
    }
    std::shared_ptr<std::uint64_t> now;
    GameServer game;
    msg::VossaS2CProto last;
};

TEST(GuildWarOpsTest, TheStatesTimesSettleOnTheFirstReadingInTheirPhase) {
    War signUp(&guildWarSignUpState);
    ASSERT_EQ(signUp.run("GetBanghuiInitHandler"), 1);
    const auto& g = *signUp.last.gonghui;
    // The times are copied out as plain numbers because g refers into last, and the second init
    // below replaces that reply.
    const std::uint64_t s = g.banghuizhanBaomingTime.value().value();
    const std::uint64_t b = g.banghuizhanBattleTime.value().value();
    const std::uint64_t r = g.banghuizhanRewardTime.value().value();
    // The sign-up opened an hour before the first reading: 1700000000000 - 3600000 = 1699996400000
    // ms, so s is 1699996400.
    EXPECT_EQ(s * 1000, kStart - kHourMs);
    EXPECT_EQ(b - s, static_cast<std::uint64_t>(kGuildWarSignUpHours * 3600));
    EXPECT_EQ(r - b, static_cast<std::uint64_t>(kGuildWarBattleHours * 3600));
    EXPECT_EQ(g.hasBaomingBanghuizhan.value(), 0);
    *signUp.now += kHourMs;
    // If the times were worked out anew on each reading, an hour's step of the clock would move s
    // by 3600.
    signUp.run("GetBanghuiInitHandler");
    EXPECT_EQ(signUp.last.gonghui->banghuizhanBaomingTime.value().value(), s) << "settled once";

    // Each state has its own phase open for an hour at the first reading, so it is the battle time
    // here and the reward time below that lies one hour back.
    War battle(&guildWarBattleState);
    battle.run("GetBanghuiInitHandler");
    EXPECT_EQ(battle.last.gonghui->banghuizhanBattleTime.value().value() * 1000, kStart - kHourMs);
    War reward(&guildWarRewardState);
    reward.run("GetBanghuiInitHandler");
    EXPECT_EQ(reward.last.gonghui->banghuizhanRewardTime.value().value() * 1000, kStart - kHourMs);
}

TEST(GuildWarOpsTest, SignUpRefusesInOrderThenListsTheGuild) {
    War war(&guildWarSignUpState);
    ASSERT_EQ(war.run("BanghuiBaomingListHandler"), 1);
    ASSERT_TRUE(war.last.baomingbanghuis);
    std::vector<std::int32_t> signedUp;
    // The led guild is missing from this list until it signs up, and is then added at the end.
    for (const auto& row : *war.last.baomingbanghuis) signedUp.push_back(row.bid.value());
    EXPECT_EQ(signedUp, (std::vector<std::int32_t>{11, 12, 13})) << "the guilds the board shows later";

    struct Case {
        const char* what;
        std::function<void(PlayerState&, Guild&)> change;
        std::int32_t code;
    };
    // Each row spoils one condition of a sign-up that would otherwise succeed. The window opened
    // an hour ago, so adding two hours puts its start an hour ahead, and taking off its full
    // length puts its end an hour back.
    const std::vector<Case> cases{
        {"signed up", [](PlayerState&, Guild& g) { g.war.signedUp = true; }, refusal::kGuildWarSignedUp},
        {"not the leader", [](PlayerState&, Guild& g) { g.leader = 20013; }, refusal::kGuildNotLeader},
        {"level low", [](PlayerState&, Guild& g) { g.level = kGuildWarLevel - 1; },
         refusal::kGuildWarLevelLow},
        {"before the window", [](PlayerState&, Guild& g) { g.war.signUp += 2 * 3600; },
         refusal::kGuildWarNotSignUpTime},
        {"after the window", [](PlayerState&, Guild& g) { g.war.signUp -= kGuildWarSignUpHours * 3600; },
         refusal::kGuildWarNotSignUpTime},
    };
    for (const Case& c : cases) {
        War refused(&guildWarSignUpState);
        // The first reading has to come before the edit: it settles the war's times, and the
        // window rows shift a settled signUp.
        refused.run("GetBanghuiInitHandler");
        refused.edit(c.change);
        EXPECT_EQ(refused.run("BanghuiBaomingHandler"), c.code) << c.what;
    }

    ASSERT_EQ(war.run("BanghuiBaomingHandler"), 1);
    EXPECT_EQ(war.last.gonghui->hasBaomingBanghuizhan.value(), 1);
    ASSERT_TRUE(war.last.baomingbanghuis);
    // The sign-up's own reply brings the new list, so the client needs no second request to see
    // its guild in it.
    EXPECT_EQ(war.last.baomingbanghuis->back().bid.value(), kLedGuildId);
    EXPECT_EQ(war.run("BanghuiBaomingHandler"), refusal::kGuildWarSignedUp);
}

TEST(GuildWarOpsTest, TheEntryRefusesInOrderAndMarksTheMember) {
    struct Case {
        const char* what;
        std::function<void(PlayerState&, Guild&)> change;
        std::int32_t code;
    };
    const auto signedUp = [](PlayerState&, Guild& g) { g.war.signedUp = true; };
    // The rows follow the order of the checks. The first leaves the guild unsigned and still gets
    // the joined code, so that check comes before the sign-up's; the second changes nothing; the
    // last two sign the guild up to get past it.
    const std::vector<Case> cases{
        {"entered", [](PlayerState& p, Guild&) { p.banghuiselfdata.hasChuzhan = 1; },
         refusal::kGuildWarJoined},
        {"guild not signed up", [](PlayerState&, Guild&) {}, refusal::kGuildWarNotSignedUp},
        {"outside the window",
         [](PlayerState&, Guild& g) {
             g.war.signedUp = true;
             // The window opened an hour ago, so moving its start back by its full length means it
             // closed an hour ago.
             g.war.signUp -= kGuildWarSignUpHours * 3600;
         },
         refusal::kGuildWarNotSignUpTime},
        {"no arena rank",
         [](PlayerState& p, Guild& g) {
             g.war.signedUp = true;
             // Rank 0 stands for having no arena rank.
             p.leitai.myRank = 0;
         },
         refusal::kGuildWarNoArenaRank},
    };
    for (const Case& c : cases) {
        War war(&guildWarSignUpState);
        war.run("GetBanghuiInitHandler");
        war.edit(c.change);
        EXPECT_EQ(war.run("BanghuiCanzhanHandler"), c.code) << c.what;
    }
    War war(&guildWarSignUpState);
    war.run("GetBanghuiInitHandler");
    // Signing the guild up is the only change needed for the entry to succeed, so this state
    // already gives the player an arena rank.
    war.edit(signedUp);
    ASSERT_EQ(war.run("BanghuiCanzhanHandler"), 1);
    EXPECT_EQ(war.last.banghuiselfdata->hasChuzhan.value(), 1);
    ASSERT_EQ(war.run("GetBanghuiPersonHandler"), 1);
    // Starts false, so the test also fails when the player has no row in the member list.
    bool marked = false;
    for (const auto& m : *war.last.banghuipersions)
        if (m.uid.value() == kEstablishedUserId) marked = m.banghuizhanFlag.value() == 1;
    EXPECT_TRUE(marked) << "the member list shows the player in the war";
}

TEST(GuildWarOpsTest, TheBoardAndTheMatchesOfTheBattle) {
    War war(&guildWarBattleState);
    ASSERT_EQ(war.run("BanghuiBattleListHandler"), 1);
    ASSERT_TRUE(war.last.banghuizhanjifens);
    std::vector<std::int32_t> ranks, bids;
    for (const auto& row : *war.last.banghuizhanjifens) {
        ranks.push_back(row.rank.value());
        bids.push_back(row.bid.value());
    }
    EXPECT_EQ(ranks, (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The led guild stands second, and the reward test is paid for that same place.
    EXPECT_EQ(bids[1], kLedGuildId);
    // The names are gathered now because the next request replaces last.
    std::set<std::string> boardNames;
    for (const auto& row : *war.last.banghuizhanjifens)
        if (row.bid.value() != kLedGuildId) boardNames.insert(row.banghuiName.value());

    // The report's opponents are the board's other guilds, each once, by
    // name; the fought matches come first, each won (1), lost (2) or still
    // to come (0).
    ASSERT_EQ(war.run("BanghuiDetailListHandler"), 1);
    ASSERT_TRUE(war.last.banghuizhandetails);
    std::vector<std::int32_t> results, orders;
    // A set drops repeated names. With three matches and three other guilds on the board, equal
    // sets mean that each opponent appears exactly once.
    std::set<std::string> opponents;
    for (const auto& m : *war.last.banghuizhandetails) {
        results.push_back(m.result.value());
        orders.push_back(m.order.value());
        opponents.insert(m.banghuiName.value());
    }
    EXPECT_EQ(results, (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(orders, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(opponents, boardNames);

    // Only the matches are removed; the guild and its war stay, so the reply is still given but
    // without the list.
    war.edit([](PlayerState&, Guild& g) { g.war.matches.clear(); });
    war.run("BanghuiDetailListHandler");
    EXPECT_FALSE(war.last.banghuizhandetails);
    EXPECT_EQ(war.last.extrdata->banghuizhandetailNull.value(), 1) << "an empty list goes as its flag";
}

TEST(GuildWarOpsTest, TheClaimPaysTheBandOnceInsideItsWindow) {
    War war(&guildWarRewardState);
    ASSERT_EQ(war.run("BanghuiResultListHandler"), 1);
    ASSERT_TRUE(war.last.gerenzhanjis);
    std::int32_t money = 0, cash = 0, prestige = 0;
    // The reward is added to what the player already has, so the three balances are read before
    // the claim and the checks compare the differences.
    war.edit([&](PlayerState& p, Guild&) {
        money = p.user.userMoney.value();
        cash = p.user.userCash.value();
        prestige = p.user.userShengwang.value();
    });
    ASSERT_EQ(war.run("BanghuiGetRewardHandler"), 1);
    // Second place: the band of ranks 2 to 3.
    EXPECT_EQ(war.last.user->userMoney.value(), money + 300000);
    EXPECT_EQ(war.last.user->userCash.value(), cash + 300);
    EXPECT_EQ(war.last.user->userShengwang.value(), prestige + 3000);
    ASSERT_TRUE(war.last.gerenzhanjis);
    bool claimed = false;
    for (const auto& r : *war.last.gerenzhanjis)
        if (r.uid.value() == kEstablishedUserId) claimed = r.lingjiangStatus.value() == 1;
    EXPECT_TRUE(claimed);
    // The clock has not moved and the rank is unchanged, so the earlier claim alone causes this
    // refusal.
    EXPECT_EQ(war.run("BanghuiGetRewardHandler"), refusal::kGuildWarClaimed);

    struct Case {
        const char* what;
        std::function<void(PlayerState&, Guild&)> change;
        std::int32_t code;
    };
    // The claim window opened an hour ago, so moving its start back by its full length closes it
    // an hour ago. Rank 51 lies past the last band, and rank 0 must not be taken for a place
    // better than first.
    const std::vector<Case> cases{
        {"after the window", [](PlayerState&, Guild& g) { g.war.reward -= kGuildWarClaimHours * 3600; },
         refusal::kGuildWarNotClaimTime},
        {"beyond the last band", [](PlayerState&, Guild& g) { g.war.rank = 51; },
         refusal::kGuildWarRankOutside},
        {"not on the board", [](PlayerState&, Guild& g) { g.war.rank = 0; }, refusal::kGuildWarRankOutside},
    };
    for (const Case& c : cases) {
        War refused(&guildWarRewardState);
        // The reading settles the reward time first, so the window row shifts a real start.
        refused.run("GetBanghuiInitHandler");
        refused.edit(c.change);
        EXPECT_EQ(refused.run("BanghuiGetRewardHandler"), c.code) << c.what;
    }
}

}  // namespace
