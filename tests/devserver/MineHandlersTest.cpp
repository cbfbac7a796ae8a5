// The devserver's gold mines: the field and its empty flag, the detail's
// codes, occupation and expulsion, attaching, plunder, harvest and retreat,
// and the log paid once per entry.
#include "devserver/MineHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

namespace {

using namespace devserver;

// Both are in milliseconds. Time stands still at kNow until a test adds to now, so the produced
// amounts come out exact: five hours on mine 11 are exactly five periods.
constexpr std::uint64_t kNow = 1750000000000;
constexpr std::uint64_t kHour = 3600 * 1000;

// The mine part is optional in the message, so emplace has to come before its fields are set. The
// tests of one mine leave type at its default and vary just the handler and the mine.
msg::VossaC2SProto mineRequest(const std::string& handler, std::int32_t mine, std::int32_t type = 2) {
    msg::VossaC2SProto r;
    r.req = handler;
    r.serverKuang.emplace();
    r.serverKuang->kuangXid = mine;
    r.serverKuang->type = type;
    return r;
}

// An id of 0 leaves infoId unset, which is the form for reading the whole log; gathering an entry
// passes its id. The userKuang part is sent in both cases.
msg::VossaC2SProto logRequest(const std::string& handler, std::int32_t id = 0) {
    msg::VossaC2SProto r;
    r.req = handler;
    r.userKuang.emplace();
    if (id) r.userKuang->infoId = id;
    return r;
}

// The walk's mines: the player on mine 9 for 2 h 5 min, a friend on main
// mine 6 for 4 h, a stranger on single mine 11 for 5 h; the clock moves on demand.
struct Mines {
    Mines() {
        PlayerState player = defaultPlayer();
        addMinesChapterState(player);
        // Won as a walk asks: the holders' line-ups outmatch the player's two cards.
        player.battleWon = true;
        game = std::make_unique<GameServer>(player);
        // The clock reads now through this, so a Mines has to stay where it was built: in a moved
        // one the server would go on reading the old object's time. The tests keep it as a local
        // variable.
        game->setClock([this] { return now; });
    }
    msg::VossaS2CProto run(msg::VossaC2SProto r) { return game->run(std::move(r)); }
    // Gives a snapshot taken inside editPlayer. Changing it does not reach the server, and it goes
    // stale with the next request, so the tests call this again after each step.
    PlayerState player() {
        PlayerState copy;
        game->editPlayer([&](PlayerState& p) { copy = p; });
        return copy;
    }
    // Returns 0 for a mine nobody holds, which is why the cases below can use 0 for "no holder".
    // If a mine were listed twice, the first hold would win, so a test that changes a holder
    // erases the old hold first.
    std::int32_t holderOf(std::int32_t mine) {
        const auto holds = player().mineHolds;
        const auto it =
            std::find_if(holds.begin(), holds.end(), [&](const MineHold& h) { return h.mine == mine; });
        return it == holds.end() ? 0 : it->userId;
    }
    // Stands before game so that it is set before the server can read the clock, and is destroyed
    // after the server.
    std::uint64_t now = kNow;
    std::unique_ptr<GameServer> game;
};

TEST(MineHandlersTest, TheFieldListsTheAreasHoldersOrFlagsItEmpty) {
    Mines mines;
    const auto field = mines.run(mineRequest("GetServerKuangInfoHandler", 0, 2));
    ASSERT_TRUE(field.xitongkuangs);
    std::vector<std::int32_t> held;
    for (const auto& h : *field.xitongkuangs) held.push_back(h.xid.value());
    // Comparing vectors checks the order too: the reply has to keep 9, 6, 11.
    EXPECT_EQ(held, (std::vector<std::int32_t>{9, 6, 11}));
    ASSERT_TRUE(field.jinkuang);
    EXPECT_EQ(field.jinkuang->lastLeitaiRank.value(), 120);
    mines.game->editPlayer([](PlayerState& p) { p.mineHolds.clear(); });
    const auto empty = mines.run(mineRequest("GetServerKuangInfoHandler", 0, 2));
    // With no holder the list is absent from the reply rather than present with no entries; the
    // flag in extrdata tells the client so.
    EXPECT_FALSE(empty.xitongkuangs);
    ASSERT_TRUE(empty.extrdata);
    EXPECT_EQ(empty.extrdata->xitongkuangNull.value(), 1);
}

TEST(MineHandlersTest, TheDetailTellsFreeHeldAndAssistantsBehindAnothersMain) {
    Mines mines;
    // Mine 7 is an assistant of main mine 6, which 20002 holds. Giving it a holder of its own sets
    // up the one case where another's main stands in front of a held mine.
    mines.game->editPlayer([](PlayerState& p) { p.mineHolds.push_back({7, 20005, 0, kHour}); });
    struct Case {
        std::int32_t mine;
        std::int32_t code;
        std::int32_t uid;
        std::int32_t mainUserId;
        std::int32_t produced;
    };
    // Whole periods count: mine 9 has run 2 h 5 min and shows 2 x 200 = 400, nothing for the five
    // minutes, while mine 11 shows 5 x 250 = 1250. Mine 8 is free but still names 20002, the
    // holder of its main.
    for (const Case c :
         {Case{10, kMineFree, 0, 0, 0}, Case{8, kMineFree, 0, 20002, 0}, Case{11, 1, 20003, 0, 5 * 250},
          Case{9, 1, 10001, 0, 2 * 200}, Case{7, kMineFightMainFirst, 20005, 20002, 80}}) {
        SCOPED_TRACE(c.mine);
        const auto reply = mines.run(mineRequest("GetTargetKuangInfoHandler", c.mine));
        EXPECT_EQ(reply.retCode, c.code);
        ASSERT_TRUE(reply.xitongkuangperson);
        const auto& d = *reply.xitongkuangperson;
        // Every field, so that nothing of the mine asked before stays.
        EXPECT_EQ(d.kuangId.value(), c.mine);
        EXPECT_EQ(d.uid.value(), c.uid);
        EXPECT_EQ(d.mainUserId.value(), c.mainUserId);
        EXPECT_EQ(d.moneyTotalProduct.value(), c.produced);
        // These have to be present for the free mines as well, where there is no holder to
        // describe.
        EXPECT_TRUE(d.userName && d.kapais && d.mainUserName && d.occupiedTime && d.userLevel.has());
    }
    const auto stranger = mines.run(mineRequest("GetTargetKuangInfoHandler", 11));
    EXPECT_EQ(stranger.xitongkuangperson->userName.value(), "任盈盈");
    // The field carries the moment the occupation began, not its length.
    EXPECT_EQ(stranger.xitongkuangperson->occupiedTime->value(), kNow - 5 * kHour);
    EXPECT_NE(stranger.xitongkuangperson->kapais.value(), "{}");
    // The player's own line-up on the player's own mine.
    const auto own = mines.run(mineRequest("GetTargetKuangInfoHandler", 9));
    EXPECT_NE(own.xitongkuangperson->kapais.value(), "{}");
}

TEST(MineHandlersTest, OccupyingTakesAFreeMineAndExpellingFightsThenCoolsDown) {
    Mines mines;
    mines.game->editPlayer([](PlayerState& p) { p.user.vipLevel = 2; });
    EXPECT_EQ(mines.run(mineRequest("OccupyKuangHandler", 13)).retCode, refusal::kVipNotArchive);
    // Mine 7 has no holder at this point and is still refused: it is an assistant, and those are
    // taken through FushuKuangHandler.
    EXPECT_EQ(mines.run(mineRequest("OccupyKuangHandler", 7)).retCode, refusal::kInvalidOper);
    const auto free = mines.run(mineRequest("OccupyKuangHandler", 10));
    EXPECT_EQ(free.retCode, 1);
    ASSERT_TRUE(free.extrdata);
    // 0 tells that the mine was taken without a fight. The expulsion below gives 1 and brings a
    // battle in the reply.
    EXPECT_EQ(free.extrdata->jingkuangFight.value(), 0);
    EXPECT_EQ(mines.holderOf(10), 10001);
    EXPECT_EQ(mines.holderOf(9), 0);  // the mine held before is given up

    const auto expel = mines.run(mineRequest("OccupyKuangHandler", 11));
    EXPECT_EQ(expel.retCode, 1);
    EXPECT_EQ(expel.extrdata->jingkuangFight.value(), 1);
    EXPECT_TRUE(expel.battle);
    EXPECT_EQ(mines.holderOf(11), 10001);
    EXPECT_EQ(mines.player().mineCooldownUntil, kNow + mines.player().mineCooldownMs);
    // The clock has not moved since the expulsion, so this one falls into the cooldown. It needs a
    // held mine, as the cooldown is started by a fight.
    EXPECT_EQ(mines.run(mineRequest("OccupyKuangHandler", 6)).retCode, refusal::kInvalidOper);
    // Moves the clock exactly onto mineCooldownUntil. The next request gets through, so the end of
    // the cooldown is no longer part of it.
    mines.now += mines.player().mineCooldownMs;
    mines.game->editPlayer([](PlayerState& p) { p.battleWon = false; });
    // A lost fight still answers 1, because the request itself was carried out. The outcome shows
    // in the holder, not in the code.
    EXPECT_EQ(mines.run(mineRequest("OccupyKuangHandler", 6)).retCode, 1);
    EXPECT_EQ(mines.holderOf(6), 20002);  // a lost expulsion leaves the holder
}

TEST(MineHandlersTest, AttachingAsksForAHeldMainMineOfAFriend) {
    struct Case {
        const char* name;
        std::int32_t mainHolder;  // of main mine 6; 0: nobody, -1: the player
        std::int32_t slotHolder;  // of its assistant 8; 0: nobody
        std::int32_t code;
    };
    for (const Case c :
         {Case{"main of a friend", 20002, 0, 1}, Case{"nobody on the main", 0, 0, kMineMainNobody},
          Case{"the player's own main", -1, 0, kMineSelfAttach},
          Case{"main of a stranger", 20003, 0, kMineMainNotFriend},
          Case{"the slot taken", 20002, 20004, kMineAssistantTaken}}) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so that a slot taken in one does not decide the next.
        Mines mines;
        mines.game->editPlayer([&](PlayerState& p) {
            // The fixture already has 20002 on mine 6. That hold goes first, so that the case
            // alone decides who is on the main; with mainHolder 0 nobody is.
            std::erase_if(p.mineHolds, [](const MineHold& h) { return h.mine == 6; });
            if (c.mainHolder) p.mineHolds.push_back({6, c.mainHolder < 0 ? p.userId : c.mainHolder, 1, 0});
            if (c.slotHolder) p.mineHolds.push_back({8, c.slotHolder, 1, 0});
        });
        EXPECT_EQ(mines.run(mineRequest("FushuKuangHandler", 8)).retCode, c.code);
        // A refusal must leave the slot as it was: empty in the middle cases, with 20004 in the
        // last.
        EXPECT_EQ(mines.holderOf(8), c.code == 1 ? 10001 : c.slotHolder);
    }
    Mines mines;
    // Mine 10 is free but is no assistant, so there is no main to attach to.
    EXPECT_EQ(mines.run(mineRequest("FushuKuangHandler", 10)).retCode, refusal::kInvalidOper);
}

TEST(MineHandlersTest, APlunderWinsTheShareOfWhatTheMineMadeAndWaitsForTheMainFirst) {
    Mines mines;
    mines.game->editPlayer([](PlayerState& p) { p.mineHolds.push_back({7, 20005, 0, kHour}); });
    // The holder of main mine 6 stands in front of mine 7, so the plunder is refused before any
    // fight. Mine 10 below is refused for another reason: nobody holds it.
    EXPECT_EQ(mines.run(mineRequest("LveduoKuangHandler", 7)).retCode, kMinePlunderMainFirst);
    EXPECT_EQ(mines.run(mineRequest("LveduoKuangHandler", 10)).retCode, refusal::kInvalidOper);
    const std::int32_t money = mines.player().user.userMoney.value();
    const auto won = mines.run(mineRequest("LveduoKuangHandler", 11));
    ASSERT_EQ(won.retCode, 1);
    EXPECT_EQ(won.extrdata->jingkuangFight.value(), 1);
    // The sum is 5 x 250 = 1250, and 0.2 of that is 250. That it equals the yield of one period is
    // chance.
    EXPECT_EQ(won.extrdata->xitongkuangMoney.value(), 250);  // 5 periods of 250, a share of 0.2
    EXPECT_EQ(mines.player().user.userMoney.value(), money + 250);
    EXPECT_EQ(mines.run(mineRequest("LveduoKuangHandler", 11)).retCode, refusal::kInvalidOper);
}

TEST(MineHandlersTest, HarvestAndRetreatPayTheOwnMineOnly) {
    Mines mines;
    // One code serves both kinds of mine that are not the player's: 11 belongs to a stranger, 10
    // to nobody.
    EXPECT_EQ(mines.run(mineRequest("GainKuangHandler", 11)).retCode, kMineNotYours);
    EXPECT_EQ(mines.run(mineRequest("RetreatKuangHandler", 10)).retCode, kMineNotYours);
    const auto gain = mines.run(mineRequest("GainKuangHandler", 9));
    ASSERT_EQ(gain.retCode, 1);
    // Two whole periods of 200 from 2 h 5 min.
    EXPECT_EQ(gain.extrdata->xitongkuangMoney.value(), 400);
    // The harvest starts the count again.
    const auto again = mines.run(mineRequest("GainKuangHandler", 9));
    EXPECT_EQ(again.extrdata->xitongkuangMoney.value(), 0);
    mines.now += kHour;
    const auto retreat = mines.run(mineRequest("RetreatKuangHandler", 9));
    ASSERT_EQ(retreat.retCode, 1);
    // One hour after the harvest makes one period of 200, so a retreat pays what has gathered
    // since the last harvest and not since the occupation.
    EXPECT_EQ(retreat.extrdata->xitongkuangMoney.value(), 200);
    EXPECT_EQ(mines.holderOf(9), 0);
    // The retreat removed the hold, so a repeated request finds no mine of the player's and cannot
    // pay twice.
    EXPECT_EQ(mines.run(mineRequest("RetreatKuangHandler", 9)).retCode, kMineNotYours);
}

TEST(MineHandlersTest, TheLogPaysEachEntryOnceAndFlagsAnEmptyLog) {
    Mines mines;
    const auto log = mines.run(logRequest("GetUserInfoKuangHandler"));
    ASSERT_TRUE(log.jinkuanglogs);
    EXPECT_EQ(log.jinkuanglogs->size(), 3u);
    const auto first = mines.run(logRequest("GatherUserInfoKuangHandler", 7));
    ASSERT_EQ(first.retCode, 1);
    EXPECT_EQ(first.extrdata->xitongkuangMoney.value(), 320);
    const auto second = mines.run(logRequest("GatherUserInfoKuangHandler", 7));
    // Gathering an entry again is no refusal: the code stays 1 and the sum is 0. An id that is not
    // in the log is refused.
    EXPECT_EQ(second.retCode, 1);
    EXPECT_EQ(second.extrdata->xitongkuangMoney.value(), 0);
    EXPECT_EQ(mines.run(logRequest("GatherUserInfoKuangHandler", 99)).retCode, refusal::kInvalidOper);
    mines.game->editPlayer([](PlayerState& p) { p.mineLogs.clear(); });
    const auto empty = mines.run(logRequest("GetUserInfoKuangHandler"));
    EXPECT_FALSE(empty.jinkuanglogs);
    EXPECT_EQ(empty.extrdata->jingkuangLogNull.value(), 1);
}

}  // namespace
