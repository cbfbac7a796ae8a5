// The devserver's guild hub handlers from the led guild: quit, the building
// level-ups, the member and applicant lists, the review and the expel, the
// disband and the password, the announcement and declaration, the hall's
// donation and the temple's worship, each with its refusals.
#include <gtest/gtest.h>

#include <string>

#include "devserver/Chapters.h"
#include "devserver/GameServer.h"
#include "devserver/GuildWorld.h"
#include "devserver/ServerClock.h"

namespace {

using namespace devserver;

// The established player's id goes out as protoId, and handlers that need no further part use this
// request as it is.
msg::VossaC2SProto request(const std::string& handler) {
    msg::VossaC2SProto r;
    r.protoId = kEstablishedUserId;
    r.req = handler;
    r.authkey = "key";
    return r;
}

// The part is taken by value so that a caller sets just the fields its handler reads; the guild id
// is filled in here and replaces one the caller may have set.
msg::VossaC2SProto info(const std::string& handler, msg::BanghuiInfoC2S part) {
    msg::VossaC2SProto r = request(handler);
    part.banghuiId = kLedGuildId;
    r.banghuiInfo = std::move(part);
    return r;
}

// An accept of 1 takes the applicant in, and 0 turns him down.
msg::VossaC2SProto review(std::int32_t uid, std::int32_t accept) {
    msg::VossaC2SProto r = request("BanghuiShenqingHandleHandler");
    r.banghuiShenqing = msg::BanghuiShenqingC2S{.accept = accept, .userId = uid, .banghuiId = kLedGuildId};
    return r;
}

// The request names just the member, not the guild he is to leave.
msg::VossaC2SProto expel(std::int32_t uid) {
    msg::VossaC2SProto r = request("DeleteBanghuiChengyuanHandler");
    r.banghuiTiren.emplace().userId = uid;
    return r;
}

msg::VossaC2SProto donate(std::int32_t kind) {
    msg::VossaC2SProto r = request("JiansheBanghuiDatingHandler");
    r.banghuiJianshe.emplace().xid = kind;
    return r;
}

// The established player leading the led guild, the clock at `secondOfDay`.
struct Led {
    // The clock is set before the guild state is applied. The default time of day lies inside the
    // temple's worship window, which the worship test relies on.
    explicit Led(std::int32_t secondOfDay = kChapterClock) : game(defaultPlayer()) {
        game.setClock(clockStartingAt(secondOfDay, [] { return std::uint64_t{1700000000000}; }));
        game.editPlayerAndWorld(&ledGuildState);
    }
    // Keeps the whole reply in `last` and returns its code. The next run overwrites `last`, so a
    // reply's parts must be checked before another request is sent.
    std::int32_t run(const msg::VossaC2SProto& r) { return (last = game.run(r)).retCode; }
    // Returns a snapshot of the led guild. When the guild no longer exists the copy stays
    // default-made, and its id of 0 is how the disband test sees that it is gone.
    Guild guild() {
        Guild copy;
        game.editPlayerAndWorld([&copy](PlayerState&, World& world) {
            if (const Guild* g = world.guild(kLedGuildId)) copy = *g;
        });
        return copy;
    }
    // A copy of the player at this moment; later requests do not change it, so it can serve as the
    // "before" side of a comparison.
    PlayerState player() {
        PlayerState copy;
        game.editPlayer([&copy](PlayerState& p) { copy = p; });
        return copy;
    }
    // Another roster player leads the guild.
    void loseTheLead() {
        // Only the leader field changes, so the established player stays a member and can then be
        // refused as a non-leader or quit. The guild must still exist, since the lookup is
        // dereferenced directly.
        game.editPlayerAndWorld([](PlayerState&, World& world) { world.guild(kLedGuildId)->leader = 20013; });
    }
    GameServer game;
    msg::VossaS2CProto last;
};

TEST(GuildHubOpsTest, TheLeaderCannotQuitAndAMemberLeaves) {
    Led led;
    EXPECT_EQ(led.run(info("QuitBanghuiHandler", {})), refusal::kGuildNotYours);
    led.loseTheLead();
    EXPECT_EQ(led.run(info("QuitBanghuiHandler", {})), 1);
    EXPECT_EQ(led.last.banghuiselfdata->bid.value(), 0);
    EXPECT_EQ(led.guild().members, (std::vector<std::int32_t>{20013, 20014}));
    // The first quit cleared his membership, so a repeat is refused for having no guild.
    EXPECT_EQ(led.run(info("QuitBanghuiHandler", {})), refusal::kNoGuild);
}

TEST(GuildHubOpsTest, LevelUpsSpendThePointsUnderTheHallsLevel) {
    Led led;
    // Hall 3, shop 2, temple 2, 2,500 points: the shop costs its level's 2,000.
    EXPECT_EQ(led.run(request("LvupBanghuiShopHandler")), 1);
    // The shop goes from 2 to 3 and the points from 2,500 to 500.
    EXPECT_EQ(led.last.gonghui->shangchengLevel.value(), 3);
    EXPECT_EQ(led.last.gonghui->jiangshedu.value(), 500);
    struct Case {
        const char* handler;
        std::int32_t code;
    };
    // The shop now equals the hall's 3 and may not pass it. The hall and the temple fail on points
    // instead: the temple's step costs 1,200 and 500 are left.
    for (const Case& c : {Case{"LvupBanghuiShopHandler", refusal::kGuildAboveHall},
                          Case{"LvupBanghuiDating", refusal::kGuildPointsShort},
                          Case{"LvupBanghuiMiaoHandler", refusal::kGuildPointsShort}})
        EXPECT_EQ(led.run(request(c.handler)), c.code) << c.handler;
    EXPECT_EQ(led.guild().jiangshedu, 500) << "refusals take nothing";
    // Ample points rule out a shortage, so the hall's refusal can come only from its top level.
    // The raised hall also leaves the temple room to grow.
    led.game.editPlayerAndWorld([](PlayerState&, World& world) {
        world.guild(kLedGuildId)->jiangshedu = 99999;
        world.guild(kLedGuildId)->datingLevel = kGuildTopLevel;
    });
    EXPECT_EQ(led.run(request("LvupBanghuiDating")), refusal::kGuildBuildingTop);
    EXPECT_EQ(led.run(request("LvupBanghuiMiaoHandler")), 1);
    EXPECT_EQ(led.guild().jiangshedu, 99999 - 1200);
    led.loseTheLead();
    EXPECT_EQ(led.run(request("LvupBanghuiMiaoHandler")), refusal::kGuildNotLeader);
}

TEST(GuildHubOpsTest, TheReviewMakesMembersAndTheListsFlagWhenEmpty) {
    Led led;
    EXPECT_EQ(led.run(info("GetBanghuiPersonHandler", {})), 1);
    ASSERT_EQ(led.last.banghuipersions->size(), 3u);
    EXPECT_EQ(led.last.banghuipersions->front().uid.value(), kEstablishedUserId);
    EXPECT_EQ(led.last.banghuipersions->at(1).userName.value(), "东方不败");
    EXPECT_EQ(led.last.banghuipersions->at(1).leitaiRank.value(), 18);
    // An applicant who typed markup into the name: it goes as typed.
    led.game.editPlayerAndWorld([](PlayerState&, World& world) {
        for (RosterPlayer& r : world.roster)
            if (r.userId == 20016) r.name = "<b>蓝凤凰</b>";
    });
    EXPECT_EQ(led.run(info("GetBanghuiShenqingHandler", {})), 1);
    ASSERT_EQ(led.last.shengqingpersions->size(), 2u);
    EXPECT_EQ(led.last.shengqingpersions->back().userName.value(), "<b>蓝凤凰</b>");

    EXPECT_EQ(led.run(review(20099, 1)), refusal::kGuildNotApplicant);
    EXPECT_EQ(led.run(review(20015, 1)), 1);
    // Accepting one of the two applicants moves him across: three members become four, and one
    // applicant remains.
    EXPECT_EQ(led.last.gonghui->personNum.value(), 4);
    EXPECT_EQ(led.last.shengqingpersions->size(), 1u);
    // Joined elsewhere meanwhile: refused and off the list.
    led.game.editPlayerAndWorld([](PlayerState&, World& world) {
        for (RosterPlayer& r : world.roster)
            if (r.userId == 20016) r.guild = 12;
    });
    EXPECT_EQ(led.run(review(20016, 1)), refusal::kGuildJoinedOther);
    // Taking the last applicant off the list sets the empty flag even though the reply is a
    // refusal; the list request below reports the same flag.
    EXPECT_EQ(led.last.extrdata->shengqingpersionNull.value(), 1);
    EXPECT_EQ(led.run(info("GetBanghuiShenqingHandler", {})), 1);
    EXPECT_TRUE(led.last.shengqingpersions->empty());
    EXPECT_EQ(led.last.extrdata->shengqingpersionNull.value(), 1);

    // The hall's cap; a rejection is no membership.
    led.game.editPlayerAndWorld([](PlayerState&, World& world) {
        Guild& g = *world.guild(kLedGuildId);
        // The member list is padded with a filler id up to the cap for the hall's level, so the
        // next acceptance has no place left.
        g.applicants = {30001, 30002};
        g.members.resize(static_cast<std::size_t>(guildMemberCap(g.datingLevel)), 39999);
    });
    EXPECT_EQ(led.run(review(30001, 1)), refusal::kGuildMembersFull);
    // This works because the refusal for a full guild left the applicant on the list, unlike the
    // one for joining elsewhere.
    EXPECT_EQ(led.run(review(30001, 0)), 1);
    EXPECT_EQ(led.guild().applicants, std::vector<std::int32_t>{30002});
    led.loseTheLead();
    EXPECT_EQ(led.run(review(30002, 0)), refusal::kGuildNotLeader);
}

TEST(GuildHubOpsTest, TheLeaderExpelsAnyMemberButHimself) {
    Led led;
    EXPECT_EQ(led.run(expel(kEstablishedUserId)), refusal::kGuildExpelSelf);
    EXPECT_EQ(led.run(expel(20099)), refusal::kGuildNotMember);
    EXPECT_EQ(led.run(expel(20014)), 1);
    ASSERT_EQ(led.last.banghuipersions->size(), 2u);
    EXPECT_EQ(led.last.gonghui->personNum.value(), 2);
    led.loseTheLead();
    // The target is now the leader, but the code returned is about the asker, who no longer leads.
    EXPECT_EQ(led.run(expel(20013)), refusal::kGuildNotLeader);
}

TEST(GuildHubOpsTest, ThePasswordGuardsTheDisbandAndChangesExactly) {
    Led led;
    // The beginning of the password is not enough, and the next attempt shows that letter case
    // counts too. Neither failure changes the guild.
    EXPECT_EQ(led.run(info("BanghuiJiesanHandler", {.password = "qlh12"})), refusal::kGuildPasswordWrong);
    EXPECT_EQ(led.guild().id, kLedGuildId);
    EXPECT_EQ(led.run(info("ChangeBanghuiPasswordHandler", {.password = "QLH123", .newpassword = "abc123"})),
              refusal::kGuildPasswordWrong);
    EXPECT_EQ(led.run(info("ChangeBanghuiPasswordHandler", {.password = "qlh123", .newpassword = "abc123"})),
              1);
    EXPECT_FALSE(led.last.gonghui) << "the password is never sent";
    // The old password must fail first, while the guild still stands; the new one then disbands
    // it.
    EXPECT_EQ(led.run(info("BanghuiJiesanHandler", {.password = "qlh123"})), refusal::kGuildPasswordWrong);
    EXPECT_EQ(led.run(info("BanghuiJiesanHandler", {.password = "abc123"})), 1);
    EXPECT_EQ(led.last.banghuiselfdata->bid.value(), 0);
    EXPECT_EQ(led.guild().id, 0) << "gone";
    // With the guild gone he leads nothing, so this handler answers "not leader", where quitting
    // without a guild answers "no guild".
    EXPECT_EQ(led.run(info("BanghuiJiesanHandler", {.password = "abc123"})), refusal::kGuildNotLeader);
}

TEST(GuildHubOpsTest, TheAnnouncementAndDeclarationKeepFiftyCharactersAtMost) {
    Led led;
    // The character takes three bytes in UTF-8, so this text is 50 characters but 150 bytes.
    // Accepting it shows that the limit counts characters; one more letter makes 51 and is
    // refused.
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "字";
    EXPECT_EQ(led.run(info("ChangeBanghuiGonggaoHandler", {.gonggao = fifty})), 1);
    EXPECT_EQ(led.last.gonghui->gonggao.value(), fifty);
    EXPECT_EQ(led.run(info("ChangeBanghuiGonggaoHandler", {.gonggao = fifty + "a"})), refusal::kInvalidOper);
    EXPECT_EQ(led.run(info("ChangeBanghuiXuanyanHandler", {.xuanyan = "<b>来</b>"})), 1);
    EXPECT_EQ(led.guild().xuanyan, "<b>来</b>");
    // The announcement has survived both its own refused change and the change of the declaration.
    EXPECT_EQ(led.guild().gonggao, fifty);
    led.loseTheLead();
    EXPECT_EQ(led.run(info("ChangeBanghuiXuanyanHandler", {.xuanyan = "x"})), refusal::kGuildNotLeader);
}

TEST(GuildHubOpsTest, ADonationOnceADayFromThePurse) {
    Led led;
    // The purse is too small for kind 1 but covers kind 2, which takes 20 of the 120 cash.
    led.game.editPlayer([](PlayerState& p) {
        p.user.userMoney = 5000;
        p.user.userCash = 120;
    });
    EXPECT_EQ(led.run(donate(1)), refusal::kUserMoneyLow);
    EXPECT_EQ(led.run(donate(7)), refusal::kInvalidOper);
    // The two refusals before this did not use up the day's donation.
    EXPECT_EQ(led.run(donate(2)), 1);
    EXPECT_EQ(led.last.user->userCash.value(), 100);
    // The donation adds 30 to both sides: the guild's points go from 2,500 to 2,530 and the
    // player's contribution from 800 to 830.
    EXPECT_EQ(led.last.gonghui->jiangshedu.value(), 2530);
    EXPECT_EQ(led.last.banghuiselfdata->juanxian.value(), 2);
    EXPECT_EQ(led.last.banghuiselfdata->curGongxian.value(), 830);
    const std::string log = led.last.gonghui->juanxianRecord.value();
    EXPECT_NE(log.find("\"东方不败\":[3,1700000300000]"), std::string::npos) << log;
    EXPECT_NE(log.find("[2,"), std::string::npos) << log;
    EXPECT_EQ(led.run(donate(3)), refusal::kGuildDonatedToday);
    // The refused second donation took nothing from the purse.
    EXPECT_EQ(led.player().user.userCash.value(), 100);
    EXPECT_EQ(led.run(info("GetBanghuiDatingHandler", {})), 1);
    EXPECT_TRUE(led.last.gonghui && led.last.banghuiselfdata);
}

TEST(GuildHubOpsTest, AWorshipInsideTheWindowPaysTheTemplesLevel) {
    Led led;
    EXPECT_EQ(led.run(request("GetBanghuiMiaoHandler")), 1);
    EXPECT_EQ(led.last.gonghui->canbaiCout.value(), 0);
    // Taken before the worship so that the rewards can be checked as differences, whatever the
    // player starts with.
    const PlayerState before = led.player();
    EXPECT_EQ(led.run(request("CanbaiBanghiuMiaoHandler")), 1);
    EXPECT_EQ(led.last.banghuiselfdata->curGongxian.value(), 780) << "temple 2 costs 20";
    EXPECT_EQ(led.last.banghuiselfdata->canbaiCount.value(), 1);
    EXPECT_EQ(led.last.gonghui->canbaiCout.value(), 1);
    EXPECT_EQ(led.last.user->userMoney.value(), before.user.userMoney.value() + 2000);
    EXPECT_EQ(led.last.user->userShengwang.value(), before.user.userShengwang.value() + 100);
    EXPECT_EQ(led.last.user->currentTili.value(), before.user.currentTili.value() + 7);
    EXPECT_EQ(led.run(request("CanbaiBanghiuMiaoHandler")), refusal::kGuildWorshippedToday);

    // Builds an edit that clears the player's own worship for the day, since that refusal would
    // otherwise hide the ones tested next. The numbers are captured by value because the edit runs
    // after this call has returned.
    const auto fresh = [](std::int32_t guildCount, std::int32_t contribution) {
        return [=](PlayerState& p, World& world) {
            p.banghuiselfdata.canbaiCount = 0;
            p.banghuiselfdata.curGongxian = contribution;
            world.guild(kLedGuildId)->canbaiCount = guildCount;
        };
    };
    led.game.editPlayerAndWorld(fresh(kGuildWorshipsPerDay, 800));
    EXPECT_EQ(led.run(request("CanbaiBanghiuMiaoHandler")), refusal::kGuildWorshipsGone);
    // A contribution of 19 is one short of the 20 that temple level 2 costs.
    led.game.editPlayerAndWorld(fresh(0, 19));
    EXPECT_EQ(led.run(request("CanbaiBanghiuMiaoHandler")), refusal::kGuildContributionLow);
    // A new Led is needed because the clock is set in its constructor. 15 * 3600 is 15:00, outside
    // the window, and this player has not worshipped yet, so the time is what refuses him.
    Led late(15 * 3600);
    EXPECT_EQ(late.run(request("CanbaiBanghiuMiaoHandler")), refusal::kGuildWorshipTimeWrong);
}

}  // namespace
