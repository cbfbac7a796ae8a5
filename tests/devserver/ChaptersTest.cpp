// The walk's chapters: the control routes answer the names and set a named
// chapter's starting state, which is what the earlier chapters' requests
// leave the established player with.
#include "devserver/Chapters.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/GuildWorld.h"
#include "devserver/ServerClock.h"
#include "devserver/World.h"
#include "proto/Codec.h"

namespace {

using devserver::GameServer;
using devserver::PlayerState;

constexpr std::uint64_t kNow = 1700000000000;

std::uint64_t fixedNow() {
    return kNow;
}

PlayerState stateOf(GameServer& game) {
    PlayerState copy;
    game.editPlayer([&copy](PlayerState& p) { copy = p; });
    return copy;
}

const msg::CardS2C* card(const PlayerState& p, double id) {
    for (const auto& c : p.cards)
        if (c.id->toNumber() == id) return &c;
    return nullptr;
}

TEST(ChaptersTest, TheRoutesListTheChaptersInRoadOrderAndStartOne) {
    GameServer game;
    devserver::DevServer server;
    server.setGameHandler(game.handler());
    server.setChapterControl(devserver::chapterControl(game, fixedNow));
    ASSERT_TRUE(server.start());
    httplib::Client client("127.0.0.1", server.port());
    const auto names = client.Get("/control/chapters");
    ASSERT_TRUE(names);
    EXPECT_EQ(
        names->body,
        "main-shell\nheroines\nhome\nhome-windows\nhome-services\ncodex\nstory-map\ntower-bosses\n"
        "adventure\ncard-windows\nskills\ncard-draw\nequipment\nmail\nmounts\nchat\nchat-ban\nevents\narena\n"
        "equipment-slot\nforge\nguild\nrecharge\nevent-tiers\nmerchant\ngrowth-plan\nfurnace\nwishes\n"
        "rewards\nevent-games\nmines\nrankings\nguild-hub\nfriends\nrecruit\nguild-shop\nguild-war-signup\n"
        "guild-war-battle\nguild-war-rewards\nmarket\nchests\ntutorial\nguide-arena\nguide-skills\n"
        "guide-mines\nguide-upgrade\nguide-bond\nguide-adventure\n");

    game.editPlayer([](PlayerState& p) { p.user.userLevel = 50; });
    const auto started = client.Post("/control/chapter?name=main-shell", "", "text/plain");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->status, 200);
    // The second line tells the state the chapter starts from.
    const PlayerState shell = stateOf(game);
    EXPECT_EQ(shell.user.userLevel.value(), 9);
    EXPECT_EQ(started->body, "ok\nlevel 9, copper " + std::to_string(shell.user.userMoney.value()) +
                                 ", cash " + std::to_string(shell.user.userCash.value()) + ", VIP " +
                                 std::to_string(shell.user.vipLevel.value()) + ", no guild\n");
    // The name as a form field; the clock starts at the road's time of day.
    const auto form = client.Post("/control/chapter", httplib::Params{{"name", "tower-bosses"}});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 200);
    EXPECT_EQ(stateOf(game).user.userLevel.value(), 30);
    EXPECT_EQ(game.now(), devserver::localDayInstant(kNow, devserver::kChapterClock));

    const auto unknown = client.Post("/control/chapter?name=no-such-chapter", "", "text/plain");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    EXPECT_EQ(unknown->body, "no chapter named \"no-such-chapter\"\n");
    EXPECT_EQ(stateOf(game).user.userLevel.value(), 30) << "an unknown name changes nothing";
}

// Each chapter's requests are taken by the handlers from the state its preset
// and the chapters before leave, so every preset is what the whole walk finds.
TEST(ChaptersTest, EveryChaptersRequestsAreAcceptedOnTheStateBeforeIt) {
    GameServer game;
    ASSERT_TRUE(devserver::startChapter(game, "main-shell", fixedNow));
    for (const devserver::Chapter& chapter : devserver::chapters()) {
        if (chapter.preset) game.editPlayer(chapter.preset);
        if (chapter.sharedPreset) game.editPlayerAndWorld(chapter.sharedPreset);
        for (const msg::VossaC2SProto& request : chapter.sends) {
            SCOPED_TRACE(chapter.name + " " + request.req);
            EXPECT_GT(game.run(request).retCode, 0);
        }
    }
}

// The guild war's three chapters, walked in order, show one war: each
// starts an hour into its phase, and the times of sign-up, battle and
// rewards they tell are the same and in that order.
TEST(ChaptersTest, TheGuildWarsChaptersShowOneWarInItsOrder) {
    GameServer game;
    struct Times {
        std::int64_t signUp, battle, reward;
        std::uint64_t now;
    };
    std::vector<Times> seen;
    for (const char* name : {"guild-war-signup", "guild-war-battle", "guild-war-rewards"}) {
        ASSERT_TRUE(devserver::startChapter(game, name, fixedNow)) << name;
        msg::VossaC2SProto list;
        list.req = "BanghuiBaomingListHandler";
        const msg::VossaS2CProto reply = game.run(list);
        ASSERT_GT(reply.retCode, 0) << name;
        Times t{};
        t.now = static_cast<std::uint64_t>(reply.timeStamp.value());
        game.editPlayerAndWorld([&t](PlayerState&, devserver::World& world) {
            const devserver::Guild* led = world.guild(devserver::kLedGuildId);
            ASSERT_TRUE(led);
            t.signUp = led->war.signUp;
            t.battle = led->war.battle;
            t.reward = led->war.reward;
        });
        seen.push_back(t);
    }
    ASSERT_EQ(seen.size(), 3u);
    const Times& first = seen[0];
    EXPECT_LT(first.signUp, first.battle);
    EXPECT_LT(first.battle, first.reward);
    const std::int64_t phases[] = {first.signUp, first.battle, first.reward};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].signUp, first.signUp);
        EXPECT_EQ(seen[i].battle, first.battle);
        EXPECT_EQ(seen[i].reward, first.reward);
        EXPECT_EQ(static_cast<std::int64_t>(seen[i].now / 1000), phases[i] + 3600);
    }
}

// The world outlives a chapter's start; the player's own lines in it are
// said again by the replay of the chapters before, once each and under the
// ids the client already holds.
TEST(ChaptersTest, APlayersChatLineStandsOnceInEveryLaterChapter) {
    GameServer game;
    ASSERT_TRUE(devserver::startChapter(game, "chat", fixedNow));
    msg::VossaC2SProto line;
    line.req = "ActionChatHandler";
    line.chat.emplace().info = "大家好，一起打魔女塔吧";
    ASSERT_GT(game.run(line).retCode, 0);
    const auto linesOfPlayer = [&game] {
        std::vector<std::uint64_t> ids;
        game.editPlayerAndWorld([&ids](PlayerState& p, devserver::World& world) {
            for (const devserver::ChatLine& said : world.chat)
                if (said.from == p.userId) ids.push_back(said.id);
        });
        return ids;
    };
    const std::vector<std::uint64_t> live = linesOfPlayer();
    ASSERT_EQ(live.size(), 1u);
    for (const char* later : {"chat-ban", "chat-ban", "events"}) {
        ASSERT_TRUE(devserver::startChapter(game, later, fixedNow));
        EXPECT_EQ(linesOfPlayer(), live) << later;
    }
    ASSERT_TRUE(devserver::startChapter(game, "chat", fixedNow));
    EXPECT_TRUE(linesOfPlayer().empty()) << "the chapter that says it starts without it";
}

TEST(ChaptersTest, EachPresetHoldsWhatTheEarlierChaptersDid) {
    GameServer game;
    const auto at = [&game](const char* name) {
        EXPECT_TRUE(devserver::startChapter(game, name, fixedNow));
        return stateOf(game);
    };
    // The first chapter finds the established player as it enters, the
    // story map's script set up, the war flags due.
    PlayerState p = at("main-shell");
    EXPECT_EQ(p.user.userLevel.value(), 9);
    EXPECT_EQ(p.user.currentFlag.value(), 2);
    EXPECT_EQ(p.stageWins, (std::deque<bool>{true, false}));
    EXPECT_EQ(p.chuzhen.chuzhenData.value(), R"({"1001":"1","1002":"2"})");

    p = at("home");
    EXPECT_EQ(p.chuzhen.chuzhenData.value(), R"({"1001":"1","1002":"2","1005":"3"})");
    EXPECT_EQ(p.usertree.usableTreeCount.value(), 5);

    p = at("home-services");
    EXPECT_EQ(p.usertree.usableTreeCount.value(), 4);
    EXPECT_TRUE(p.giftCodes.redeemed.contains("vossa2026"));
    EXPECT_EQ(p.user.userLevel.value(), 9);

    // The pills' level; the story map's gain to 30 comes with its chapter.
    p = at("story-map");
    EXPECT_EQ(p.user.userLevel.value(), 10);
    EXPECT_EQ(p.tujians.size(), 2u);
    p = at("tower-bosses");
    EXPECT_EQ(p.user.userLevel.value(), 30);
    EXPECT_TRUE(p.stageWins.empty());

    // The card windows find card 1001 ready to evolve; their evolution and
    // deletions are no later chapter's.
    p = at("card-windows");
    ASSERT_TRUE(card(p, 1001));
    EXPECT_EQ(card(p, 1001)->modifyType.value(), 0);
    ASSERT_TRUE(card(p, 4294967297.0));
    EXPECT_EQ(p.monv.resetCount.value(), 1);
    EXPECT_TRUE(p.skillUpgradeFails.empty()) << "the skills' preset is theirs";

    // The skills find their spare skills beside the established player's and
    // a second upgrade scripted to fail.
    p = at("skills");
    for (const std::int32_t id : {3, 5, 6, 7, 8, 9}) {
        const auto s = std::find_if(p.skills.begin(), p.skills.end(),
                                    [id](const msg::SkillS2C& skill) { return skill.id.value() == id; });
        ASSERT_NE(s, p.skills.end()) << id;
        EXPECT_FALSE(s->cardId && s->cardId->toNumber() > 0) << id << " is spare";
    }
    EXPECT_EQ(p.skillUpgradeFails, (std::deque<bool>{false, true}));

    // The card draw finds no pick and the free premium draw due, copper for a
    // new batch at its level and the open-audition ten-draw, and cash short of
    // the premium ten-draw's constant (2580).
    p = at("card-draw");
    EXPECT_EQ(p.newxuanxiu.haixuanChosenid.value(), -1);
    EXPECT_EQ(p.newxuanxiu.jingxuanFreshTime.value().value(), 0u);
    EXPECT_GE(p.user.userMoney.value(),
              p.haixuanFeePerLevel * p.user.userLevel.value() + p.newxuanxiu.haixuanLianxuanCost.value());
    EXPECT_LT(p.user.userCash.value(), 2580);
    EXPECT_TRUE(p.equipRules.outcomes.empty()) << "the equipment's preset is theirs";

    // The equipment finds the weapon worn at level 3 by the card 1001 evolved
    // into, the spare level-1 pieces 2007 and 2008, and a success then a
    // six-level crit scripted.
    p = at("equipment");
    const auto piece = [&p](std::int32_t id) {
        const auto e = std::find_if(p.equips.begin(), p.equips.end(),
                                    [id](const msg::EquipS2C& equip) { return equip.id.value() == id; });
        return e == p.equips.end() ? nullptr : &*e;
    };
    ASSERT_TRUE(piece(1) && piece(7) && piece(8));
    EXPECT_EQ(piece(1)->level.value(), 3);
    ASSERT_TRUE(piece(1)->cardId);
    const msg::CardS2C* wearer = card(p, piece(1)->cardId->toNumber());
    ASSERT_TRUE(wearer);
    EXPECT_EQ(wearer->xid.value(), 102) << "1001's evolved form";
    EXPECT_FALSE(card(p, 1001));
    for (const std::int32_t id : {7, 8}) {
        EXPECT_EQ(piece(id)->level.value(), 1) << id;
        EXPECT_FALSE(piece(id)->cardId && piece(id)->cardId->toNumber() > 0) << id << " is spare";
    }
    EXPECT_EQ(piece(7)->xid.value(), 2007);
    EXPECT_EQ(piece(8)->xid.value(), 2008);
    ASSERT_EQ(p.equipRules.outcomes.size(), 2u);
    EXPECT_EQ(p.equipRules.outcomes[0].modifyType, 12);
    EXPECT_EQ(p.equipRules.outcomes[1].modifyType, 13);
    EXPECT_EQ(p.equipRules.outcomes[1].levels, 6);
    EXPECT_GE(p.user.userMoney.value(), 2250) << "copper for the first step";
    EXPECT_TRUE(p.petRules.levelUpOutcomes.empty()) << "the mounts' preset is theirs";

    // The mounts find 赤兔 in slot 1, 白马 and 绝影 spare, slots 1 and 2
    // open, cash for slot 3, and a failure then a success scripted.
    p = at("mounts");
    EXPECT_EQ(p.user.userLevel.value(), 30);
    EXPECT_GE(p.user.userCash.value(), 100);
    EXPECT_EQ(p.user.jieshuoLanwei.value(), "[1,2]");
    ASSERT_GE(p.pets.size(), 3u);
    const auto pet = [&p](std::int32_t id) {
        const auto m = std::find_if(p.pets.begin(), p.pets.end(),
                                    [id](const msg::PetS2C& record) { return record.id.value() == id; });
        return m == p.pets.end() ? nullptr : &*m;
    };
    ASSERT_TRUE(pet(1) && pet(2) && pet(3));
    EXPECT_EQ(pet(1)->posId.value(), 1);
    EXPECT_EQ(pet(1)->level.value(), 2);
    EXPECT_EQ(pet(2)->posId.value(), 0);
    EXPECT_EQ(pet(3)->xid.value(), 4);
    EXPECT_EQ(pet(3)->level.value(), 3);
    EXPECT_EQ(pet(3)->posId.value(), 0);
    EXPECT_EQ(p.petRules.levelUpOutcomes, (std::deque<bool>{false, true}));

    // The events find stamina to claim inside the noon window and the worship a day short of its row's.
    p = at("events");
    EXPECT_EQ(p.user.currentTili.value(), p.user.tiliLimit.value() - 60);
    EXPECT_EQ(p.events.huodong.linquNoonCount.value(), 0);
    EXPECT_EQ(p.events.huodong.canbaiXid.value(), 1);
    EXPECT_EQ(p.events.huodong.canbaiDay.value(), 2);
    EXPECT_EQ(devserver::openClaimWindow(p.events,
                                         devserver::localDayInstant(fixedNow(), devserver::kChapterClock)),
              1);

    // The arena finds level 30 with flags and cash, rank 120 with its chest
    // waiting, a cooldown to start with the first arena reply, and the
    // third fragment of the composable skills missing.
    p = at("arena");
    EXPECT_EQ(p.user.userLevel.value(), 30);
    EXPECT_GE(p.user.currentFlag.value(), 2);
    EXPECT_GE(p.user.userCash.value(), 10);
    EXPECT_EQ(p.leitai.myRank.value(), 120);
    EXPECT_EQ(p.leitai.baoxiangStatus.value(), 0);
    EXPECT_EQ(p.arenaPendingCooldownMs, 10u * 60 * 1000);
    EXPECT_TRUE(std::none_of(p.items.begin(), p.items.end(), [](const msg::ItemS2C& i) {
        return i.xid.value() == 3003 && i.num.value() > 0;
    }));
    EXPECT_TRUE(std::any_of(p.items.begin(), p.items.end(), [](const msg::ItemS2C& i) {
        return i.xid.value() == 3001 && i.num.value() > 0;
    }));
    // Its battles are won as the walk asks; the chapter after it fights by strength again.
    EXPECT_EQ(p.battleWon, std::optional<bool>{true});
    EXPECT_EQ(at("equipment-slot").battleWon, std::nullopt);

    // The equipment slot finds a weapon on each deployed card (1002 and
    // 1005), bonuses on 1002's, the stones of a few re-rolls and the copper
    // of the copper way at level 9.
    p = at("equipment-slot");
    ASSERT_TRUE(piece(1) && piece(4));
    EXPECT_EQ(piece(1)->cardId->toNumber(), 1005);
    EXPECT_EQ(piece(4)->cardId->toNumber(), 1002);
    EXPECT_GT(piece(4)->hpXilian.value(), 0);
    EXPECT_EQ(p.user.userLevel.value(), 9);
    const auto stones = std::find_if(p.items.begin(), p.items.end(),
                                     [](const msg::ItemS2C& item) { return item.xid.value() == 1004; });
    ASSERT_NE(stones, p.items.end());
    EXPECT_GE(stones->num.value(), 9);
    EXPECT_GE(p.user.userMoney.value(), 4500);

    // The rewards find 蔡文姬 (7001) moved to element 1 by the wishes' second
    // conversion, the first having kept element 2, and both conversions paid.
    const std::int32_t cashBefore = at("wishes").user.userCash.value();
    p = at("rewards");
    const auto converted = std::find_if(p.cards.begin(), p.cards.end(), [](const msg::CardS2C& card) {
        return card.id && card.id->toNumber() == 7001;
    });
    ASSERT_NE(converted, p.cards.end());
    EXPECT_EQ(converted->wuxing.value(), 1);
    EXPECT_TRUE(p.attrChangeOutcomes.empty());
    EXPECT_EQ(p.user.userCash.value(), cashBefore - 2 * p.attrChangeCost);
}

// A level guide's chapter starts the player short of the guide's level by
// less than the won fight of stage 1010 brings: its experience crosses into
// the level, with what is left over kept.
TEST(ChaptersTest, AGuidesWonFightCrossesIntoItsLevelByExperience) {
    struct Case {
        const char* chapter;
        std::int32_t level;
    };
    for (const Case& c : {Case{"guide-skills", 8}, Case{"guide-mines", 20}, Case{"guide-bond", 15},
                          Case{"guide-adventure", 5}}) {
        SCOPED_TRACE(c.chapter);
        GameServer game;
        ASSERT_TRUE(devserver::startChapter(game, c.chapter, fixedNow));
        const PlayerState before = stateOf(game);
        EXPECT_EQ(before.user.userLevel.value(), c.level - 1);
        msg::VossaC2SProto fight;
        fight.req = "ChallengeCopyHandler";
        fight.copy.emplace().xid = 1010;
        const msg::VossaS2CProto reply = game.run(fight);
        ASSERT_EQ(reply.retCode, 1);
        const PlayerState after = stateOf(game);
        EXPECT_EQ(after.user.userLevel.value(), c.level);
        const std::int32_t gained = 40;  // stage 1010's experience
        EXPECT_EQ(after.user.userExp.value(),
                  before.user.userExp.value() + gained - devserver::playerLevelExp(c.level - 1));
    }
}

}  // namespace
