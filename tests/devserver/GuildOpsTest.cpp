// The devserver's guild family: the list with the membership, the details,
// applying and withdrawing with each refusal, founding with its terms and
// what it changes, the init reply's guild parts, and the named starting states.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devserver/Chapters.h"
#include "devserver/GameServer.h"
#include "devserver/GuildWorld.h"
#include "proto/Codec.h"

namespace {

using namespace devserver;

// Sends one request the way a client would: encoded to bytes, passed to handle as a string body,
// and the answer decoded back. The id goes into banghuiInfo for the details handler, even when it
// is 0; for other handlers it goes into banghuiShenqing, and 0 leaves that part out. A refusal
// arrives as a retCode inside a status 200 answer, so the status check holds for refused requests
// too. The const reference does not mean read-only: joining through it changes what later calls
// read.
msg::VossaS2CProto ask(const GameServer& game, const std::string& handler, std::int32_t guildId = 0,
                       std::int32_t userId = kEstablishedUserId) {
    msg::VossaC2SProto request;
    request.protoId = userId;
    request.req = handler;
    request.authkey = "key";
    if (handler == "GetBanghuiInfoHandler") {
        request.banghuiInfo.emplace().banghuiId = guildId;
    } else if (guildId) {
        request.banghuiShenqing.emplace().banghuiId = guildId;
    }
    const proto::Bytes bytes = proto::encode(request);
    const BinaryReply answer = game.handle(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(answer.status, 200);
    return proto::decode<msg::VossaS2CProto>(proto::asBytes(answer.body));
}

// Calls run with the request object itself, so founding skips the encoding that ask goes through.
// A nullopt name leaves the field unset while an empty string sends it empty, two inputs that both
// have to be refused. The default icon 3 is the value the founding test expects back in the reply.
msg::VossaS2CProto found(GameServer& game, std::optional<std::string> name, std::int32_t icon = 3) {
    msg::VossaC2SProto request;
    request.protoId = kEstablishedUserId;
    request.req = "BanghuiChuangjianHandler";
    request.authkey = "key";
    msg::BanghuiInfoC2S& part = request.banghuiInfo.emplace();
    if (name) part.banghuiName = *name;
    part.iconId = icon;
    return game.run(request);
}

// The defaults meet all three founding terms, so a test lowers one argument to fall short in
// exactly that term: level 19, 9999 copper or 49 cash.
PlayerState seeker(std::int32_t level = 30, std::int32_t money = 20000, std::int32_t cash = 100) {
    PlayerState player = defaultPlayer();
    player.user.userLevel = level;
    player.user.userMoney = money;
    player.user.userCash = cash;
    return player;
}

// Returns "none" when the reply has no own-data part, which keeps that apart from "[]", a part
// that is there with no applications in it.
std::string applications(const msg::VossaS2CProto& reply) {
    return reply.banghuiselfdata ? reply.banghuiselfdata->shengqingList.value() : "none";
}

TEST(GuildOpsTest, TheListShowsEveryGuildAndTheInitNeedsAMembership) {
    const GameServer game(seeker());
    // The seeker belongs to no guild, so the init is refused, while the list below still answers
    // and reports the membership as bid 0.
    EXPECT_EQ(ask(game, "GetBanghuiInitHandler").retCode, kGuildNoneCode);
    const msg::VossaS2CProto list = ask(game, "GetBanghuiListHandler");
    ASSERT_TRUE(list.banghuiliebiaos);
    // Fatal on a wrong size, because front() on an empty list would be undefined.
    ASSERT_EQ(list.banghuiliebiaos->size(), 3u);
    const msg::BanghuiliebiaoS2C& first = list.banghuiliebiaos->front();
    EXPECT_EQ(first.banghuiName.value(), "逍遥阁");
    EXPECT_EQ(first.huizhangName.value(), "风清扬");
    EXPECT_EQ(first.huizhangUid.value(), 20001);
    EXPECT_EQ(first.personNum.value(), 12);
    EXPECT_EQ(list.banghuiselfdata->bid.value(), 0);
    EXPECT_EQ(applications(list), "[]");

    const msg::VossaS2CProto details = ask(game, "GetBanghuiInfoHandler", 12);
    ASSERT_EQ(details.retCode, 1);
    EXPECT_EQ(details.banghuixiangqing->banghuiName.value(), "逍遥派");
    EXPECT_EQ(details.banghuixiangqing->banghuiIcon.value(), 3);
    EXPECT_EQ(details.banghuixiangqing->createTime.value().value(), 1701388800000u);
    EXPECT_FALSE(details.banghuixiangqing->xuanyan.value().empty());
    EXPECT_EQ(ask(game, "GetBanghuiInfoHandler", 99).retCode, kGuildNotExistCode);
}

TEST(GuildOpsTest, ApplicationsAreHeldByTheGuildsAndRefusedInOrder) {
    GameServer game(seeker());
    // Asked while no application is held, an unknown guild gets its own code; the same question
    // with three held, further down, gets the limit's code. The pair shows that the limit is
    // checked first.
    EXPECT_EQ(ask(game, "JoinBanghuiHandler", 99).retCode, kGuildNotExistCode);
    msg::VossaS2CProto reply = ask(game, "JoinBanghuiHandler", 11);
    ASSERT_EQ(reply.retCode, 1);
    EXPECT_EQ(applications(reply), "[11]");
    // Only one of the three places is taken here, so the repeat itself is refused and not the
    // limit.
    EXPECT_EQ(ask(game, "JoinBanghuiHandler", 11).retCode, kGuildAppliedCode);
    // The list is compared as text, so the order of the ids and the comma without a space both
    // count.
    EXPECT_EQ(applications(ask(game, "JoinBanghuiHandler", 12)), "[11,12]");
    EXPECT_EQ(applications(ask(game, "JoinBanghuiHandler", 13)), "[11,12,13]");
    // At the limit even a guild that does not exist gets the limit's code.
    game.editWorld([](World& world) {
        // Guild 14 exists and has no applicants yet, so the refusal that follows can come only
        // from the player's three held applications.
        Guild& g = world.guilds.emplace_back();
        g.id = 14;
        g.name = "第四帮";
    });
    reply = ask(game, "JoinBanghuiHandler", 14);
    EXPECT_EQ(reply.retCode, kGuildApplyLimitCode);
    // The refusal still carries the player's own data, with the held applications unchanged.
    EXPECT_EQ(applications(reply), "[11,12,13]");
    EXPECT_EQ(ask(game, "JoinBanghuiHandler", 99).retCode, kGuildApplyLimitCode);

    // Withdrawing frees a place; withdrawing again has nothing to withdraw.
    EXPECT_EQ(applications(ask(game, "JoinCancelBanghuiHandler", 12)), "[11,13]");
    EXPECT_EQ(ask(game, "JoinCancelBanghuiHandler", 12).retCode, kGuildNotAppliedCode);
    // A guild full of applicants.
    game.editWorld([](World& world) { world.guild(14)->applicants.assign(kGuildApplicantsMax, 20015); });
    EXPECT_EQ(ask(game, "JoinBanghuiHandler", 14).retCode, kGuildApplicantsFullCode);

    // The other account sees the applicant in the guild's list.
    game.editWorld([](World& world) {
        // Counting, where a plain search would do for presence, also shows that the refused repeat
        // application to guild 11 added no second entry.
        const std::vector<std::int32_t>& applicants = world.guild(11)->applicants;
        EXPECT_EQ(std::count(applicants.begin(), applicants.end(), kEstablishedUserId), 1);
    });
    // A member applies nowhere.
    game.editPlayer([](PlayerState& p) { p.banghuiselfdata.bid = 11; });
    // The player holds applications to 11 and 13, so neither a repeat nor the limit applies to
    // guild 12 and the membership decides.
    EXPECT_EQ(ask(game, "JoinBanghuiHandler", 12).retCode, kGuildAlreadyInCode);
}

TEST(GuildOpsTest, FoundingChecksNameAndTermsThenTheFounderLeadsAlone) {
    struct Case {
        const char* what;
        PlayerState player;
        std::optional<std::string> name;
        std::int32_t code;
    };
    // Each row breaks one rule: the name rows use a seeker who meets every term, and the term rows
    // use a valid, free name. Eight characters are refused here and seven are accepted below, so
    // length is counted in characters; in UTF-8 those seven take 21 bytes.
    const Case cases[] = {
        {"no name", seeker(), std::nullopt, kGuildNameInvalidCode},
        {"empty name", seeker(), "", kGuildNameInvalidCode},
        {"eight characters", seeker(), "一二三四五六七八", kGuildNameInvalidCode},
        {"a taken name", seeker(), "逍遥阁", kGuildNameTakenCode},
        {"level short", seeker(19), "新帮", kGuildLevelLowCode},
        {"copper short", seeker(30, 9999), "新帮", kGuildCopperShortCode},
        {"cash short", seeker(30, 20000, 49), "新帮", kGuildCashShortCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each row, so no row depends on what an earlier one left behind.
        GameServer game(c.player);
        const msg::VossaS2CProto reply = found(game, c.name);
        EXPECT_EQ(reply.retCode, c.code);
        EXPECT_FALSE(reply.gonghui);
    }

    GameServer game(seeker());
    // Applying first gives the founding something to drop, checked both in the player's list and
    // in guild 11's applicants.
    ask(game, "JoinBanghuiHandler", 11);
    const msg::VossaS2CProto reply = found(game, "七个字的帮会名");
    ASSERT_EQ(reply.retCode, 1);
    ASSERT_TRUE(reply.gonghui && reply.banghuiselfdata && reply.user);
    // The server picks the new id, so it is taken from the reply and compared wherever the guild
    // shows up afterwards.
    const std::int32_t id = reply.gonghui->bid.value();
    EXPECT_EQ(reply.banghuiselfdata->bid.value(), id);
    EXPECT_EQ(applications(reply), "[]") << "the founder's applications drop";
    EXPECT_EQ(reply.gonghui->banghuiLevel.value(), 1);
    EXPECT_EQ(reply.gonghui->personNum.value(), 1);
    EXPECT_EQ(reply.gonghui->jiangshedu.value(), 0);
    EXPECT_EQ(reply.gonghui->banghuiIcon.value(), 3);
    EXPECT_EQ(reply.gonghui->huizhangUid.value(), kEstablishedUserId);
    EXPECT_EQ(reply.gonghui->huizhangName.value(), kEstablishedName);
    EXPECT_EQ(reply.user->userMoney.value(), 20000 - kGuildFoundingCopper);
    EXPECT_EQ(reply.user->userCash.value(), 100 - kGuildFoundingCash);
    game.editWorld([id](World& world) {
        const Guild* g = world.guild(id);
        // A fatal assertion returns only from this lambda: it guards the use of g below, while the
        // test goes on after the edit.
        ASSERT_TRUE(g);
        EXPECT_EQ(g->password.size(), 6u) << "a password of its own";
        EXPECT_TRUE(world.guild(11)->applicants.empty());
    });
    // The name is new and short enough, so membership is the refusal that shows, whatever the
    // first founding left in the purse.
    EXPECT_EQ(found(game, "又一个").retCode, kGuildAlreadyInCode);
    const msg::VossaS2CProto init = ask(game, "GetBanghuiInitHandler");
    ASSERT_EQ(init.retCode, 1);
    EXPECT_EQ(init.gonghui->banghuiName.value(), "七个字的帮会名");
    EXPECT_EQ(ask(game, "GetUserInitHandler").gonghui->bid.value(), id);
    // back() relies on a founded guild being listed after the ones already there.
    EXPECT_EQ(ask(game, "GetBanghuiListHandler").banghuiliebiaos->back().huizhangName.value(),
              kEstablishedName);
}

TEST(GuildOpsTest, TheLedGuildStateAndTheChapterStartFromTheirOwnWorld) {
    GameServer game(seeker());
    // The starting state is an ordinary function over the player and the world, so it is passed
    // straight in as the edit.
    game.editPlayerAndWorld(&ledGuildState);
    game.editPlayerAndWorld([](PlayerState& p, World& world) {
        const Guild* g = ledGuild(p, world);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->level, 3);
        EXPECT_EQ(g->datingLevel, 3);
        EXPECT_EQ(g->shangchengLevel, 2);
        EXPECT_EQ(g->guangongmiaoLevel, 2);
        EXPECT_EQ(g->jiangshedu, 2500);
        EXPECT_EQ(g->members, (std::vector<std::int32_t>{kEstablishedUserId, 20013, 20014}));
        EXPECT_EQ(g->applicants, (std::vector<std::int32_t>{20015, 20016}));
        EXPECT_EQ(world.rosterPlayer(20016)->name, "蓝凤凰");
        EXPECT_FALSE(g->password.empty());
        EXPECT_EQ(p.banghuiselfdata.curGongxian.value(), 800);
    });
    const msg::VossaS2CProto init = ask(game, "GetBanghuiInitHandler");
    ASSERT_EQ(init.retCode, 1);
    EXPECT_EQ(init.gonghui->huizhangUid.value(), kEstablishedUserId);
    // A roster member does not lead it.
    game.editPlayerAndWorld([](PlayerState&, World& world) {
        // This player is built by hand and belongs to the guild without being its leader: ownGuild
        // goes by membership and finds it, ledGuild also asks for leadership and returns null.
        PlayerState member = defaultPlayer();
        member.userId = 20013;
        member.banghuiselfdata.bid = kLedGuildId;
        EXPECT_TRUE(ownGuild(member, world));
        EXPECT_FALSE(ledGuild(member, world));
    });

    // The guild chapter starts in no guild with the founding purse, whatever came before.
    ask(game, "JoinBanghuiHandler", 12);
    ASSERT_TRUE(startChapter(game, "guild", [] { return std::uint64_t{1700000000000}; }));
    game.editPlayerAndWorld([](PlayerState& p, World& world) {
        EXPECT_EQ(p.banghuiselfdata.bid.value(), 0);
        EXPECT_EQ(p.user.userLevel.value(), 30);
        EXPECT_EQ(p.user.userMoney.value(), 20000);
        EXPECT_EQ(p.user.userCash.value(), 100);
        // The led guild has to be gone from the world itself; resetting the player's bid alone
        // would leave it standing.
        EXPECT_FALSE(world.guild(kLedGuildId));
        for (const Guild& g : world.guilds) EXPECT_TRUE(g.applicants.empty()) << g.name;
    });
    // Founding succeeds straight from the chapter's start, so its level, its purse and the
    // chapter's guild name meet every check together.
    const msg::VossaS2CProto founded = found(game, kWalkGuildName);
    EXPECT_EQ(founded.retCode, 1);
}

}  // namespace
