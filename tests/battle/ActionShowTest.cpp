// The action animations on a live battle screen: the class each action gets,
// the schedule of every animation (its pieces with their start and end, and
// its length) and what the pieces do when they play.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "battle/AShow_Baoji.h"
#include "battle/AShow_Baoyi.h"
#include "battle/AShow_Beidong.h"
#include "battle/AShow_Birth.h"
#include "battle/AShow_Die.h"
#include "battle/AShow_GainAttr.h"
#include "battle/AShow_Gongji.h"
#include "battle/AShow_KongxueFanji.h"
#include "battle/AShow_Meihuo.h"
#include "battle/AShow_Rebirth.h"
#include "battle/AShow_Sanbi.h"
#include "battle/AShow_Shixue.h"
#include "battle/AShow_Shuaijian.h"
#include "battle/AShow_Tuxi.h"
#include "battle/AShow_Xixue.h"
#include "battle/ActionShow.h"
#include "battle/AttrText.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BattleAction.h"
#include "battle/BattleEnity.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleManager.h"
#include "battle/BattleSkill.h"
#include "battle/SceneFightProxy.h"
#include "battle/SkillBagProxyNew.h"
#include "battle/SkillText.h"
#include "battle/TuyiMovieControl.h"
#include "core/Music.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/SoundManager.h"
#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/Button.h"
#include "ui/GradualText.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "xmldata/tables/CampaignTables.h"

namespace battletest {
namespace {

using battle::ActionShow;
using battle::BattleAction;
// Lengths that follow the battle's speed are written as multiples of this. Some totals further
// down are bare numbers that fit a value near 0.8333, so a change of the scale means working those
// out again.
constexpr double TS = ActionShow::TimeScale;

// A clip of `frames` frames: it lasts frames / 24 x TS when played over a card.
std::string clipJson(int frames) {
    // The clip does not play by itself; whoever shows it has to drive it. The rectangle belongs to
    // the clip as a whole, and the frames are empty objects that serve to be counted.
    std::string json =
        R"({"width": 40, "height": 40, "autoplay": false, "graphics": [)"
        R"({"op": "rect", "x": 0, "y": 0, "width": 40, "height": 40, "fill": "#ff8800"}], "frames": [)";
    // The comma goes before each frame but the first: 3 frames give {},{},{} and 0 frames an empty
    // list.
    for (int i = 0; i < frames; ++i) json += i ? ",{}" : "{}";
    return json + "]}";
}

// A stretch of a timeline, in seconds from the timeline's own start.
struct Piece {
    double start, end;
};

// Builds shows by hand on a real battle screen whose own step is held. Each test then reads a
// show's timeline straight after creation, or runs frames and looks at the cards, the panels and
// the effect layer.
class AnimationTest : public FightScreenTest {
protected:
    // The two clips differ in length so that a schedule tells them apart: 6 frames last 0.25 TS,
    // 24 frames last 1 TS.
    static constexpr int kHitFrames = 6;     // "AnimGongji"
    static constexpr int kSkillFrames = 24;  // every skill clip of these tests

    // The clips are defined before the battle starts, so that they are known by the time anything
    // is laid out.
    void SetUp() override {
        FightScreenTest::SetUp();
        rt::ClipLibrary::define("AnimGongji", clipJson(kHitFrames));
        rt::ClipLibrary::define("FxSkill", clipJson(kSkillFrames));
        start("stage_won");
        // Once the first step (the two entries) has ended, the screen's next
        // step is emptied and held, so the cards stand still at their places.
        ASSERT_TRUE(runUntil([&] { return screen() && screen()->stepsLaidOut() >= 2; }));
        fight = screen();
        fight->stepTimeline()->clear();
        fight->stepTimeline()->pause();
        ASSERT_TRUE(fight->curDownKapai());
        ASSERT_TRUE(fight->curUpKapai());
    }

    static double clipLength(int frames) { return frames / 24.0 * TS; }

    // Filled by hand, with no table behind it. Every id gets the same clip, so differences between
    // two schedules come from the id and not from the art. The plain green is what the projectile
    // test looks for.
    std::shared_ptr<battle::BattleSkill> skill(std::int32_t id) {
        auto s = std::make_shared<battle::BattleSkill>();
        s->xid = id;
        s->movieName = "FxSkill";
        s->music = "skill_sound";
        s->type = "gongji";
        s->color = 0x00ff00;
        return s;
    }

    // An action of the bottom card (or the top card) against the other one.
    std::shared_ptr<BattleAction> action(std::int32_t kind, std::shared_ptr<const battle::BattleSkill> s,
                                         bool bottomActs = true, std::int32_t hpChange = -120) {
        // Both the state before and the state after are taken from the cards as they stand now, so
        // the change is not worked into them. It is written separately at the end, on the card
        // that is acted upon.
        auto a = std::make_shared<BattleAction>(kind, std::move(s));
        auto down = fight->curDownKapai()->enityData();
        auto up = fight->curUpKapai()->enityData();
        a->setInitAttr(bottomActs ? down : up, bottomActs ? up : down);
        a->setFinallyAttr(bottomActs ? down : up, bottomActs ? up : down);
        a->derMinorKapaiAttr->xueliang = hpChange;
        return a;
    }

    // One piece for each direct child; a nested timeline counts as a single piece. The total
    // duration is used, so repeats are part of the length.
    static std::vector<Piece> pieces(const rt::Timeline& tl) {
        std::vector<Piece> out;
        for (const auto& c : tl.children())
            out.push_back({c->startTime(), c->startTime() + c->totalDuration()});
        return out;
    }

    // Every expected piece lies on the timeline, at the first frame's precision.
    static void expectPieces(const rt::Timeline& tl, const std::vector<Piece>& expected, double length,
                             const std::string& what) {
        // The check goes one way: each expected piece must be found, while further pieces on the
        // timeline are allowed. The expected lists can therefore name just the pieces that matter.
        // The 1 ms tolerance leaves room for figures rounded to four places, such as 0.2183.
        const auto have = pieces(tl);
        for (const auto& e : expected) {
            bool found = false;
            for (const auto& h : have)
                if (std::abs(h.start - e.start) < 1e-3 && std::abs(h.end - e.end) < 1e-3) found = true;
            EXPECT_TRUE(found) << what << ": no piece from " << e.start << " to " << e.end;
        }
        // The total is checked as well, so an unlisted piece that runs past the expected end is
        // still noticed.
        EXPECT_NEAR(tl.duration(), length, 1e-3) << what;
    }

    // Borrowed from the battle and not owned: it must not be used after the battle has been
    // removed.
    battle::SceneFightProxy* fight = nullptr;
};

// Shows are built one after another and no frame is run between them, so the cards are in the same
// state for every row.
TEST_F(AnimationTest, CreateShowPicksTheClassByKindAndSkill) {
    struct Case {
        std::int32_t kind;
        std::int32_t skillId;
        // Made with dynamic_cast, which also accepts a class derived from the one named.
        bool (*is)(const ActionShow&);
    };
    // Marks the rows that must give no show. It is recognised by comparing the pointer and is not
    // called, as there would be no object to pass to it.
    auto none = [](const ActionShow&) { return false; };
    const std::vector<Case> cases = {
        {BattleAction::AT_Skill, 0,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Gongji*>(&s); }},
        {BattleAction::AT_Skill, 1,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Baoji*>(&s); }},
        {BattleAction::AT_Skill, 2,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Sanbi*>(&s); }},
        {BattleAction::AT_Skill, 1001,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Tuxi*>(&s); }},
        {BattleAction::AT_Skill, 1005,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_GainAttr*>(&s); }},
        {BattleAction::AT_Skill, 1006,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Shuaijian*>(&s); }},
        {BattleAction::AT_Skill, 1009,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Meihuo*>(&s); }},
        {BattleAction::AT_Skill, 1010,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Xixue*>(&s); }},
        {BattleAction::AT_Skill, 1011,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Shixue*>(&s); }},
        {BattleAction::AT_Skill, 1012,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_KongxueFanji*>(&s); }},
        {BattleAction::AT_Skill, 1013,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Rebirth*>(&s); }},
        {BattleAction::AT_Skill, 2003,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Beidong*>(&s); }},
        {BattleAction::AT_Die, -1,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Die*>(&s); }},
        {BattleAction::AT_Birth, -1,
         [](const ActionShow& s) { return !!dynamic_cast<const battle::AShow_Birth*>(&s); }},
        {BattleAction::AT_Skill, 1014, none},
        {BattleAction::AT_Skill, 3, none},
        {0, -1, none},
        {5, -1, none},
    };
    for (const auto& c : cases) {
        // A skill id of -1 means an action without any skill; id 0 is a real skill.
        auto a = action(c.kind, c.skillId >= 0 ? skill(c.skillId) : nullptr);
        auto show = ActionShow::createShow(a, *fight, 3);
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.skillId);
        if (c.is == none) {
            EXPECT_FALSE(show) << what;
            continue;
        }
        ASSERT_TRUE(show) << what;
        EXPECT_TRUE(c.is(*show)) << what;
        // Holds for the kinds in this table: deaths and entries may run alongside others, skills
        // may not. It is not a rule for every kind, as the clothes burst is no skill and has the
        // flag false too.
        EXPECT_EQ(show->couldSynchronization, c.kind != BattleAction::AT_Skill) << what;
        if (c.kind == BattleAction::AT_Skill) {
            // The bottom card acts here, so it is jpKapai and the main card, the top card is
            // fyKapai, and the panel to change is the top one.
            EXPECT_EQ(show->jpKapai, fight->curDownKapai()) << what;
            EXPECT_EQ(show->fyKapai, fight->curUpKapai()) << what;
            EXPECT_EQ(show->mainKapai(), fight->curDownKapai()) << what;
            EXPECT_EQ(show->minorShuxin(), fight->shuxinProxyUp()) << what;
        }
    }
}

// The schedules are read from the timelines without playing them. All times are seconds from the
// start of the show.
TEST_F(AnimationTest, EachSkillAnimationHasItsSchedule) {
    // A skill that opens with the close-up has the rest of its pieces moved back by this much, as
    // strike(C) does for 1001.
    const double C = 1.82;              // the close-up
    const double S = 1.67 * TS + 0.04;  // the strike
    const double hitClip = clipLength(kHitFrames);
    const double L = clipLength(kSkillFrames);
    const double panel = TS;
    // Without a projectile the count falls back to 3, which makes the frame term of H zero.
    const int F = fight->mc_dandao() ? fight->mc_dandao()->totalFrames() : 3;
    // The hit moves with the length of the projectile's clip: with 12 frames it would be 0.0447 +
    // 9 / 36 = 0.2947.
    const double H = 0.0447 + (F - 3) / 36.0;  // the projectile's hit after its start
    // The length of the red flash: with TS at 0.8333 it is 0.2778 + 0.01 = 0.2878.
    const double red = 8 / 24.0 * TS + 0.01;
    // The strike's pieces from its start: wind-up, lunge, return, hit clip,
    // number pop and back, other panel, number rise.
    auto strike = [&](double s0, bool withHitClip = true) {
        // Every time is relative to s0, so one list serves a strike at the start and one after a
        // close-up. The last piece ends at s0 + S, which makes the number's rise the piece that
        // sets the strike's length.
        std::vector<Piece> p = {{s0, s0 + 0.25 * TS},
                                {s0 + 0.2183, s0 + 0.2183 + 0.1},
                                {s0 + 0.3283, s0 + 0.3283 + 0.16 * TS},
                                {s0 + 0.3283, s0 + 0.3283 + 0.1 * TS},
                                {s0 + 0.4217, s0 + 0.4217 + 0.1 * TS},
                                {s0 + 0.515, s0 + 0.515 + panel},
                                {s0 + 0.515, s0 + S}};
        // Left out for skills that play their own clip at the moment of the hit. The crit and 1001
        // below add that clip at the same offset, 0.3283, with length L.
        if (withHitClip) p.push_back({s0 + 0.3283, s0 + 0.3283 + hitClip});
        return p;
    };
    auto join = [](std::vector<Piece> a, const std::vector<Piece>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        std::int32_t id;
        std::vector<Piece> expected;
        double length;
    };
    auto crit = strike(0, false);
    crit.push_back({0.3283, 0.3283 + L});
    auto tuxi = strike(C, false);
    tuxi.push_back({C + 0.3283, C + 0.3283 + L});
    // Where a length is a maximum, the skill's clip competes with the number or the panel. For
    // 1010 the clip ends at 1.82 + 0.2 + 0.8333 = 2.8533 and the panel at 1.82 + 0.6 + 0.8333 =
    // 3.2533, so the panel decides. A longer clip would take over. An empty list, as for 1012,
    // leaves just the length to be checked.
    const std::vector<Case> cases = {
        {0, strike(0), S},
        {1, crit, S},
        {1001, tuxi, C + S},
        {1002, {{0, L}, {0.4, 0.4 + TS}, {0.4, 0.4 + panel}}, std::max(1.2333, L)},
        {1006,
         {{H, H + red},
          {H, H + L},
          {std::max(H + red, H + L) + 0.2, std::max(H + red, H + L) + 0.2 + TS},
          {std::max(H + red, H + L) + TS, std::max(H + red, H + L) + 2 * TS}},
         std::max(H + red, H + L) + 2 * TS},
        {1009, join(strike(0), {{C + S + 0.1, C + S + 0.1 + L}}), C + S + 0.1 + L},
        {1010, join(strike(C), {{C + 0.2, C + 0.2 + L}, {C + 0.6, C + 0.6 + panel}}),
         std::max(3.2533, C + 0.2 + L)},
        {1011, join(strike(C + 0.5), {{C + 0.1, C + 0.1 + L}, {C + 0.3, C + 0.3 + panel}}), C + 0.5 + S},
        {1012, {}, C},
        {1013, {{C + 0.2, C + 0.2 + L}, {C + 0.4, C + 0.4 + panel}}, std::max(3.0533, C + 0.2 + L)},
        {2001,
         {{C + H, C + H + red}, {C + H, C + H + L}, {C + H, C + H + panel}},
         std::max(C + H + 1.2878, C + H + L + 0.2 * TS + TS)},
    };
    // The side that acts must not change the timing, so both sides are held against the same list.
    for (const bool bottom : {true, false}) {
        for (const auto& c : cases) {
            auto show =
                ActionShow::createShow(action(BattleAction::AT_Skill, skill(c.id), bottom), *fight, 3);
            ASSERT_TRUE(show && show->timeline);
            expectPieces(*show->timeline, c.expected, c.length,
                         "skill " + std::to_string(c.id) + (bottom ? " bottom" : " top"));
        }
    }
}

TEST_F(AnimationTest, AStrikeOnTheTopCardShowsTheSignedNumberAndCountsThePanel) {
    // A change of 0 must still show a number, the text "0"; a loss carries its minus sign.
    for (const std::int32_t hp : {-120, 0}) {
        auto show = ActionShow::createShow(action(BattleAction::AT_Skill, skill(0), true, hp), *fight, 3);
        ASSERT_TRUE(show);
        const auto target = show->action()->finalMinorKapaiAttr->xueliang;
        // Held here so that the number can still be asked about its parent after it has left the
        // layer.
        std::shared_ptr<battle::SkillText> number;
        const double t0 = elapsed();
        ASSERT_TRUE(runUntil([&] {
            for (int i = 0; i < battle::BattleLayerControl::effectLayer->numChildren(); ++i)
                if (auto n = std::dynamic_pointer_cast<battle::SkillText>(
                        battle::BattleLayerControl::effectLayer->getChildAt(i)))
                    number = n;
            return number != nullptr;
        }));
        // Things appear on whole frames, so up to one frame of delay is allowed: 0.3283 s falls
        // between frames 9 and 10 and is seen at 0.3333.
        EXPECT_NEAR(elapsed() - t0, 0.3283, 1 / 30.0 + 1e-6);
        EXPECT_EQ(number->text(), std::to_string(hp));
        // Two more seconds, longer than the whole strike, so that the panel has finished counting
        // and the next round starts from cards at rest.
        frames(60);
        EXPECT_EQ(fight->shuxinProxyUp()->cardData().xueliang, target);
        EXPECT_FALSE(number->parent()) << "the number is gone";
        // The card is back at its place, upright and at its size.
        const auto& card = fight->curDownKapai();
        EXPECT_NEAR(card->x(), card->position()->rect().x, 1e-6);
        EXPECT_NEAR(card->rotation(), 0, 1e-6);
        EXPECT_NEAR(card->scaleX(), 1, 1e-6);
    }
}

TEST_F(AnimationTest, TheStrikeLungesTowardTheOtherSide) {
    for (const bool bottom : {true, false}) {
        auto show = ActionShow::createShow(action(BattleAction::AT_Skill, skill(0), bottom), *fight, 3);
        const auto& card = bottom ? fight->curDownKapai() : fight->curUpKapai();
        const double x0 = card->position()->rect().x;
        frames(7);  // 0.2333 s: inside the wind-up's end / lunge start
        // Turns the direction into a sign: multiplied by d, "away from the opponent" is negative
        // for either side, and one set of checks serves both.
        const double d = bottom ? 1 : -1;
        EXPECT_LT((card->x() - x0) * d, 0) << "the wind-up leans back";
        // The small margin lets a rotation of exactly zero pass; leaning the wrong way does not.
        EXPECT_LT(card->rotation() * d, 1e-6);
        frames(60);
        EXPECT_NEAR(card->x(), x0, 1e-6);
    }
}

TEST_F(AnimationTest, ADodgeStepsAsideByTheAttackersSideAndShowsNoNumber) {
    for (const bool bottom : {true, false}) {
        auto show = ActionShow::createShow(action(BattleAction::AT_Skill, skill(2), bottom), *fight, 3);
        const auto& dodger = bottom ? fight->curUpKapai() : fight->curDownKapai();
        const double x0 = dodger->position()->rect().x;
        // A copy taken before any frame runs, to be compared at the end: a dodged blow must leave
        // the panel as it was.
        const auto panelBefore = (bottom ? fight->shuxinProxyUp() : fight->shuxinProxyDown())->cardData();
        frames(9);  // 0.3 s: the sidestep is out
        EXPECT_NEAR(dodger->x() - x0, bottom ? 200 : -200, 1e-6);
        EXPECT_NEAR(dodger->scale(), 1.2, 1e-6);
        bool number = false;
        // Looked for after every frame, since a number that came and went between two checks would
        // be missed. With the 9 frames before, this covers 49 frames or 1.63 s, past the dodge's
        // return.
        for (int i = 0; i < 40; ++i) {
            frames(1);
            for (int k = 0; k < battle::BattleLayerControl::effectLayer->numChildren(); ++k)
                if (dynamic_cast<battle::SkillText*>(
                        battle::BattleLayerControl::effectLayer->getChildAt(k).get()))
                    number = true;
        }
        EXPECT_FALSE(number);
        EXPECT_NEAR(dodger->x(), x0, 1e-6);
        EXPECT_NEAR(dodger->scale(), 1, 1e-6);
        EXPECT_EQ((bottom ? fight->shuxinProxyUp() : fight->shuxinProxyDown())->cardData(), panelBefore);
    }
}

TEST_F(AnimationTest, AnEntryBringsTheCardInAndTheFirstRoundFadesThePanel) {
    // Round 0 is the first round, whose entry is twice as long because the panel fades in too. Any
    // later number stands for the other rounds.
    for (const std::int32_t round : {0, 4}) {
        auto a = std::make_shared<BattleAction>(BattleAction::AT_Birth);
        // An entry has no opponent, so one card's data is enough. The show makes its own view from
        // that data.
        a->setInitAttr(fight->curUpKapai()->enityData());
        auto show = ActionShow::createShow(a, *fight, round);
        ASSERT_TRUE(show);
        EXPECT_TRUE(show->isBirth);
        EXPECT_FALSE(show->isGongji);
        ASSERT_TRUE(show->fyKapai);
        EXPECT_NE(show->fyKapai, fight->curUpKapai()) << "a new card view";
        EXPECT_EQ(show->jpKapai, fight->curDownKapai());
        EXPECT_FALSE(show->fyKapai->parent()) << "not on the field before it starts";
        const double length = show->timeline->duration();
        // The first round has one exact length. A later entry may take either of two lengths, TS
        // or 1 s, and both are accepted.
        if (round == 0)
            EXPECT_NEAR(length, 2 * TS, 1e-6);
        else
            EXPECT_TRUE(std::abs(length - TS) < 1e-6 || std::abs(length - 1) < 1e-6) << length;
        int completed = 0;
        // Added before the first frame, so the end cannot be missed. The count must come to
        // exactly 1: the show tells of its end once.
        show->completeSN.add([&] { ++completed; });
        // Keeps the card at hand, as the show lets go of its parts when it has ended.
        auto card = show->fyKapai;
        frames(1);
        EXPECT_TRUE(card->parent());
        frames(60);
        EXPECT_NEAR(card->x(), card->position()->rect().x, 1e-6);
        EXPECT_EQ(completed, 1);
        // An entry drops its timeline by itself at the end, unlike a death or the clothes burst,
        // which hold on to theirs.
        EXPECT_FALSE(show->timeline) << "released itself";
    }
}

TEST_F(AnimationTest, ADeathFadesAndRemovesTheCardAndKeepsItself) {
    auto a = action(BattleAction::AT_Die, nullptr, false);
    // The card is kept by its own pointer, so the check below still concerns this card should the
    // screen's current one change.
    auto dying = fight->curUpKapai();
    // Set here to show that building the death clears it: the check that follows runs before any
    // frame has passed.
    a->minorKapai->showLianshaFlag = true;
    auto show = ActionShow::createShow(a, *fight, 3);
    ASSERT_TRUE(show);
    EXPECT_FALSE(a->minorKapai->showLianshaFlag);
    EXPECT_NEAR(show->timeline->duration(), TS, 1e-6);
    // 40 frames are 1.33 s, well past the length of TS.
    frames(40);
    EXPECT_FALSE(dying->parent());
    EXPECT_TRUE(show->timeline) << "a death keeps its timeline until its step goes";
}

TEST_F(AnimationTest, AttrTextMovesAndGoesAlsoWithoutAPicture) {
    auto text = std::make_shared<battle::AttrText>("no_such_picture");
    text->setY(100);
    // The distance is relative to where the text stands: from 100, a flow of -50 ends at 50. The
    // text joins the effect layer by itself.
    auto tween = text->flow(-50, TS);
    frames(1);
    EXPECT_EQ(text->parent(), battle::BattleLayerControl::effectLayer.get());
    frames(30);
    EXPECT_NEAR(text->y(), 50, 1e-6);
    // It can still be asked after its end because the test holds a pointer to it; the layer has
    // let it go.
    EXPECT_TRUE(text->destroyed());
    EXPECT_FALSE(text->parent());
}

TEST_F(AnimationTest, ASkillClipWithoutArtIsLeftOutAndTheRestPlays) {
    auto s = skill(1010);
    s->movieName = "no_such_clip";
    auto show = ActionShow::createShow(action(BattleAction::AT_Skill, s), *fight, 3);
    ASSERT_TRUE(show);
    // The same total as with the clip: 1.82 + 0.6 + 0.8333 is set by the panel, which ends after
    // the clip would have.
    EXPECT_NEAR(show->timeline->duration(), 3.2533, 1e-3);
    EXPECT_NO_THROW(frames(120));
}

TEST_F(AnimationTest, TheScreenReferenceDoesNotOutliveTheScreen) {
    auto show = ActionShow::createShow(action(BattleAction::AT_Skill, skill(0)), *fight, 3);
    EXPECT_TRUE(ActionShow::proxy());
    // From here on fight points at a screen that is gone and must not be used. The show is still
    // held by the test, and the frames below check that it copes without its screen.
    battle::BattleManager::instance().removeBattle();
    EXPECT_FALSE(ActionShow::proxy());
    EXPECT_NO_THROW(frames(60));
}

TEST_F(AnimationTest, TheClothesBurstLastsByItsTalkAndLeavesItsSceneOnScreen) {
    struct Case {
        std::size_t letters;
        double length;
    };
    // Twenty letters more make the scene about half a second longer. The shorter talk comes last
    // because it is the one that is played, and its scene stays on the screen afterwards.
    for (const Case c : {Case{80, 4.53}, Case{60, 4.0283}}) {
        auto cloth = std::make_shared<xmldata::Node_cloth>();
        cloth->image_1 = "cloth_1_a";
        cloth->image_2 = "cloth_1_b";
        cloth->talk = std::string(c.letters, 'a');
        // Set before the show is built, which reads both the pictures and the length of the talk
        // from here.
        battle::BattleManager::instance().baoyiCloth = cloth;
        auto a = action(BattleAction::AT_Baoyi, nullptr, false);
        auto card = fight->curUpKapai();
        auto show = ActionShow::createShow(a, *fight, 3);
        ASSERT_TRUE(dynamic_cast<battle::AShow_Baoyi*>(show.get()));
        EXPECT_FALSE(show->couldSynchronization);
        EXPECT_FALSE(fight->skipButton()->visible()) << "the skip button is hidden when it is built";
        EXPECT_NEAR(show->timeline->duration(), c.length, 1e-3) << c.letters;
        if (c.letters == 60) {
            auto tuyi = fight->baoyiMovie();
            frames(2);
            EXPECT_EQ(tuyi->_mcTuyi->parent(), battle::BattleLayerControl::effectLayer.get());
            // The card is moved out of its usual layer into the scene, so it is drawn and turned
            // as part of it.
            EXPECT_EQ(card->parent(), tuyi->_mcTuyi.get());
            frames(15);  // past 0.4267 s: the card has turned twice and gone
            EXPECT_FALSE(card->parent());
            // 137 frames in all, or 4.57 s, which is past the 4.0283 s of this talk. What is still
            // there now stays after the end.
            frames(120);
            EXPECT_EQ(tuyi->_mcTuyi->parent(), battle::BattleLayerControl::effectLayer.get())
                << "the scene stays on screen";
            EXPECT_TRUE(show->timeline) << "the clothes-burst keeps itself";
            // By the end the talk stands there in full, not just the letters shown so far.
            EXPECT_EQ(tuyi->_fnt_talk->text(), cloth->talk);
        }
    }
}

TEST_F(AnimationTest, AStrikeSoundsItsWindUpLungeHitAndShout) {
    core::Music::installSoundTable([] {
        std::vector<core::SoundRow> rows;
        // Some sounds come in two variants. Both are listed, and the checks compare the start of
        // the name, so either of them will do.
        for (const char* name : {"atk1", "atk2", "shouji1", "shouji2", "sound_shout", "sound_atk_shout"})
            rows.push_back({name, std::string(name) + ".mp3"});
        return rows;
    });
    core::Music::LoadSoundXmlMaterial();
    // Sound effects have to be switched on, or the log would stay without the entries this test
    // counts.
    core::Music::changeYinxiaoSwitch(true);
    auto& sound = rt::SoundManager::getInstance();
    struct Case {
        std::int32_t id;
        std::string music;
        std::vector<std::pair<std::string, double>> expected;  // name prefix, time
    };
    const std::vector<Case> cases = {
        {0, "x", {{"sound_atk_shout", 0}, {"atk", 0.2183}, {"shouji", 0.3283}, {"sound_shout", 0.5283}}},
        {1, "", {{"atk", 0.2183}, {"shouji", 0.3283}, {"sound_shout", 0.5283}}},  // the silent crit wind-up
    };
    for (const auto& c : cases) {
        auto s = skill(c.id);
        s->music = c.music;
        auto show = ActionShow::createShow(action(BattleAction::AT_Skill, s), *fight, 3);
        const double t0 = elapsed();
        // Starts at the end of the log, so that sounds from the battle's start or from the case
        // before are not counted.
        std::size_t seen = sound.log().size();
        std::vector<std::pair<std::string, double>> heard;
        for (int i = 0; i < 50; ++i) {
            frames(1);
            // The log is read up to its end after every frame, which gives each sound the time of
            // the frame it was heard in. Entries that do not start with "fx " are passed over; the
            // three characters are cut off to leave the name.
            for (; seen < sound.log().size(); ++seen)
                if (sound.log()[seen].rfind("fx ", 0) == 0)
                    heard.emplace_back(sound.log()[seen].substr(3), elapsed() - t0);
        }
        // Stops the test on a difference in number, as the loop below uses one index for both
        // lists.
        ASSERT_EQ(heard.size(), c.expected.size()) << c.id;
        for (std::size_t k = 0; k < heard.size(); ++k) {
            EXPECT_EQ(heard[k].first.rfind(c.expected[k].first, 0), 0u) << heard[k].first;
            // Heard at the first frame at or after its time.
            EXPECT_GE(heard[k].second + 1e-6, c.expected[k].second) << heard[k].first;
            EXPECT_LT(heard[k].second, c.expected[k].second + 1 / 30.0 + 1e-6) << heard[k].first;
        }
    }
}

TEST_F(AnimationTest, TheProjectileFliesInTheSkillColourAndTheRedFlashBlinksUntilItGoes) {
    // One projectile belongs to the screen and is used again by each show, so colour, scale and
    // parent must be set afresh for either side.
    const auto& dandao = fight->mc_dandao();
    ASSERT_TRUE(dandao);
    const int F = dandao->totalFrames();
    const double H = 0.0447 + (F - 3) / 36.0;
    for (const bool bottom : {true, false}) {
        auto show = ActionShow::createShow(action(BattleAction::AT_Skill, skill(1006), bottom), *fight, 3);
        // Checked first because the label's time is optional and is read without a further test on
        // the next line.
        ASSERT_TRUE(show->timeline->labelTime("hit"));
        EXPECT_NEAR(*show->timeline->labelTime("hit"), H, 1e-3);
        const double t0 = elapsed();
        frames(2);
        EXPECT_EQ(dandao->parent(), battle::BattleLayerControl::effectLayer.get());
        EXPECT_EQ(dandao->colorTransform().color(), 0x00ff00u);
        // Both axes are turned for the top card, which amounts to half a turn: the projectile then
        // flies the opposite way.
        EXPECT_NEAR(dandao->scaleX(), bottom ? 1 : -1, 1e-9);
        EXPECT_NEAR(dandao->scaleY(), bottom ? 1 : -1, 1e-9);
        // Looks just at the lowest child, since the red flash lies beneath everything else in the
        // layer. An empty layer, or another kind of object at the bottom, gives null.
        auto redShown = [] {
            const auto& layer = battle::BattleLayerControl::effectLayer;
            if (layer->numChildren() == 0) return std::shared_ptr<ui::ImageBitmap>();
            return std::dynamic_pointer_cast<ui::ImageBitmap>(layer->getChildAt(0));
        };
        ASSERT_TRUE(runUntil([&] { return redShown() != nullptr; }, 60));
        EXPECT_GE(elapsed() - t0 + 1e-6, H);
        auto red = redShown();
        const auto& other = bottom ? fight->curUpKapai() : fight->curDownKapai();
        EXPECT_NEAR(red->x(), other->position()->rect().x, 1e-6);
        // The starting state does not matter; what counts is that one frame later it is the
        // opposite.
        const bool v = red->visible();
        frames(1);
        EXPECT_NE(red->visible(), v) << "blinks every frame";
        // With the frame before, 11 frames or 0.37 s have passed, which is longer than the flash
        // of 0.2878 s.
        frames(10);
        EXPECT_FALSE(red->parent()) << "removed after its flash";
        // Lets the show run out before the other side's turn: about 3.4 s have passed since the
        // hit, and some 2.5 s were left of it.
        frames(90);
    }
}

TEST_F(AnimationTest, TheCloseUpIsMirroredForTheTopCardAndPutsTheCardBack) {
    const auto& bag = fight->skillBagProxy();
    ASSERT_TRUE(bag && bag->container);
    for (const bool bottom : {true, false}) {
        // Skill 1012 consists of the close-up alone, so no strike moves the card while its place
        // is being checked.
        auto show = ActionShow::createShow(action(BattleAction::AT_Skill, skill(1012), bottom), *fight, 3);
        const auto& card = bottom ? fight->curDownKapai() : fight->curUpKapai();
        const auto& titlePos = bottom ? bag->_pos_right_fnt : bag->_pos_left_fnt;
        const auto& closePos = bottom ? bag->_pos_kapai_down : bag->_pos_kapai_up;
        // Mirrors the checks: for the bottom card both offsets are to the right, for the top card
        // to the left, and multiplied by d both are positive.
        const double d = bottom ? 1 : -1;
        frames(1);
        EXPECT_EQ(bag->container->parent(), battle::BattleLayerControl::effectLayer.get());
        EXPECT_NEAR(card->x(), closePos->rect().x, 1e-6);
        frames(31);  // 1.0667 s: the title slides in, the card drifts out
        // Found by its type among the container's children, the uppermost one if there are
        // several. The pointer is kept to check later that the title was taken out again.
        std::shared_ptr<ui::ImageBitmap> title;
        for (int i = 0; i < bag->container->numChildren(); ++i)
            if (auto t = std::dynamic_pointer_cast<ui::ImageBitmap>(bag->container->getChildAt(i))) title = t;
        ASSERT_TRUE(title);
        EXPECT_GT((title->x() - titlePos->rect().x) * d, 0) << "the title comes in from the card's side";
        EXPECT_GT((card->x() - closePos->rect().x) * d, 0) << "the card leaves away from it";
        // 62 frames or 2.07 s in all, past the close-up's 1.82 s. By then the container and title
        // must be gone and the card back in its own layer, visible and at its place.
        frames(30);
        EXPECT_FALSE(bag->container->parent());
        EXPECT_FALSE(title->parent());
        EXPECT_EQ(card->parent(), battle::BattleLayerControl::cardLayer.get());
        EXPECT_NEAR(card->x(), card->position()->rect().x, 1e-6);
        EXPECT_NEAR(card->y(), card->position()->rect().y, 1e-6);
        EXPECT_TRUE(card->visible());
    }
}

}  // namespace
}  // namespace battletest
