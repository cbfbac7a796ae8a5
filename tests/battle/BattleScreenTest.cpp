// The battle screen on a fixture game root: the manager's start and removal,
// the build, the entry sequence, the start effect, the step loop with its
// end and skip, the marks, and the teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "battle/ActionShow.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleAction.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleEnity.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleManager.h"
#include "battle/BattleRoot.h"
#include "battle/BattleStartMovie.h"
#include "battle/EnityList.h"
#include "battle/SceneFightProxy.h"
#include "battle/SkillBagProxyNew.h"
#include "battle/TuyiMovieControl.h"
#include "core/Music.h"
#include "devserver/BattleScripts.h"
#include "global/PlayerGuideManager.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "runtime/TweenEngine.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "util/ClipControl.h"

namespace {

using battle::BattleLayerControl;
using battle::BattleManager;
using battle::SceneFightProxy;
using battletest::FightScreenTest;

// Conditions are looked at between frames, so an event can be seen up to one frame after its exact
// time. The time checks below allow this much, plus 1e-6 for rounding.
constexpr double kFrame = 1.0 / 30;

// The build is synchronous: the listener added before the start is checked straight after it, with
// no frame run in between. Code that needs to hear of the build has to register before starting
// the battle.
TEST_F(FightScreenTest, TheBattleIsBuiltInsideStartBattle) {
    int fired = 0;
    BattleManager::instance().battleInitCompleteSN.add([&] { ++fired; });
    start("stage_won");
    EXPECT_EQ(fired, 1) << "before startBattle returns";
    // The signal is not replayed to a listener added after the build, and the next five frames do
    // not fire it again.
    int late = 0;
    BattleManager::instance().battleInitCompleteSN.add([&] { ++late; });
    frames(5);
    EXPECT_EQ(late, 0);

    auto root = BattleManager::instance().battleRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent(), gameRoot.get());
    // Child order is drawing order, so the buttons lie over the effects, the effects over the
    // cards and the cards over the background. Adding a layer in another place would change what
    // covers what.
    ASSERT_EQ(root->numChildren(), 4);
    EXPECT_EQ(root->getChildAt(0), BattleLayerControl::backLayer);
    EXPECT_EQ(root->getChildAt(1), BattleLayerControl::cardLayer);
    EXPECT_EQ(root->getChildAt(2), BattleLayerControl::effectLayer);
    EXPECT_EQ(root->getChildAt(3), BattleLayerControl::buttonLayer);
    EXPECT_EQ(core::Music::curBackMusic, core::Music::BattleBackground);
    EXPECT_TRUE(screen());
    EXPECT_TRUE(BattleManager::instance().actionControl());
    EXPECT_EQ(BattleManager::instance().gameWidth, 640);
    EXPECT_EQ(BattleManager::instance().gameHeight, 960);
}

TEST_F(FightScreenTest, ARefusedRecordBuildsNoScreenAndFiresNothing) {
    // Playing another track first gives the later check its meaning: a refused record must leave
    // the music as it was, while a built battle switches to BattleBackground.
    core::Music::play(core::Music::MC_Background);
    int fired = 0;
    BattleManager::instance().battleInitCompleteSN.add([&] { ++fired; });
    start("refused_no_rounds");
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(BattleManager::instance().actionControl());
    EXPECT_FALSE(BattleManager::instance().refusedReason.empty());
    EXPECT_EQ(core::Music::curBackMusic, core::Music::MC_Background);
    // The layers exist even after a refusal, but the background layer is still empty. That is why
    // the removal below has something to take off the game root.
    EXPECT_EQ(BattleLayerControl::backLayer->numChildren(), 0);
    BattleManager::instance().removeBattle();
    EXPECT_EQ(gameRoot->numChildren(), 0);
}

// Neither the tween nor the delayed call belongs to a battle, yet the removal stops both. Anything
// else that is being tweened when a battle is removed stops too.
TEST_F(FightScreenTest, RemovingWithoutAScreenStillKillsEveryTween) {
    auto box = std::make_shared<rt::Sprite>();
    bool called = false;
    rt::Tween::to(box, 1, {{"x", 100}});
    rt::DelayedCall::create(0.5, [&] { called = true; });
    BattleManager::instance().removeBattle();
    // Sixty frames are two seconds, longer than the 1-s tween and the 0.5-s call. An x of 0 and an
    // unset flag therefore mean that both were killed, not that they were still waiting.
    frames(60);
    EXPECT_EQ(box->x(), 0);
    EXPECT_FALSE(called);
}

TEST_F(FightScreenTest, ASecondBattleHasANewReplayAndScreenAndTheTypeOutlivesIt) {
    start("arena_lost");
    // This handle keeps the first replay alive across the second start, so the two replays cannot
    // share an address and the inequality below is a real test.
    auto firstReplay = BattleManager::instance().actionControl();
    BattleManager::instance().removeBattle();
    EXPECT_FALSE(screen());
    EXPECT_EQ(BattleManager::instance().actionControl(), firstReplay) << "kept until the next start";
    // The battle type and hasNPC stay readable after the removal, for code that runs once the
    // screen is gone. The next start replaces them, as the stage battle below shows by turning
    // hasNPC to true.
    EXPECT_EQ(BattleManager::instance().battleType, BattleManager::BT_Leitai);
    EXPECT_FALSE(BattleManager::instance().hasNPC());
    EXPECT_EQ(gameRoot->numChildren(), 0);

    start("stage_won");
    EXPECT_NE(BattleManager::instance().actionControl(), firstReplay);
    EXPECT_TRUE(screen());
    EXPECT_TRUE(BattleManager::instance().hasNPC());
    EXPECT_EQ(gameRoot->numChildren(), 1);
}

TEST_F(FightScreenTest, TheScreenIsLaidOutOnTheFourLayers) {
    start("long_30");
    auto* fight = screen();
    ASSERT_TRUE(fight);
    auto& cards = *BattleLayerControl::cardLayer;
    // The two strips are compared through their parents because each sits in a container of its
    // own, and the container is the layer's child. The slots come after the strips, and the
    // attribute panels lie on top.
    ASSERT_EQ(cards.numChildren(), 6);
    EXPECT_EQ(cards.getChildAt(0).get(), fight->downTouxiangBar()->parent());
    EXPECT_EQ(cards.getChildAt(1).get(), fight->upTouxiangBar()->parent());
    EXPECT_EQ(cards.getChildAt(2), fight->pos_kapai_up());
    EXPECT_EQ(cards.getChildAt(3), fight->pos_kapai_down());
    EXPECT_EQ(cards.getChildAt(4), fight->shuxinProxyDown()->panel());
    EXPECT_EQ(cards.getChildAt(5), fight->shuxinProxyUp()->panel());
    auto& buttons = *BattleLayerControl::buttonLayer;
    ASSERT_EQ(buttons.numChildren(), 2);
    EXPECT_EQ(buttons.getChildAt(0), fight->startClip());
    EXPECT_EQ(buttons.getChildAt(1), fight->skipButton());
    auto& effects = *BattleLayerControl::effectLayer;
    ASSERT_EQ(effects.numChildren(), 2);
    EXPECT_EQ(effects.getChildAt(0), fight->markDown());
    EXPECT_EQ(effects.getChildAt(1), fight->markUp());
    // Both marks wait hidden and stopped on their first frame, so showKezhi can play one from its
    // beginning.
    for (const auto& mark : {fight->markDown(), fight->markUp()}) {
        EXPECT_FALSE(mark->visible());
        EXPECT_EQ(mark->currentFrame(), 1);
        EXPECT_FALSE(mark->isPlaying());
    }
    EXPECT_EQ(BattleLayerControl::backLayer->getChildAt(0), fight->sceneArt());
    EXPECT_EQ(fight->mc_dandao()->parent(), nullptr) << "the projectile is taken out of the art";
    EXPECT_EQ(fight->dandaoRotate(), -30);
    EXPECT_EQ(fight->mc_dandao()->rotation(), -30);
    EXPECT_EQ(fight->mc_dandao()->currentFrame(), 1);
    EXPECT_EQ(fight->skillBagProxy()->container->parent(), nullptr);
    EXPECT_EQ(fight->skillBagProxy()->_mc_lantiao->currentFrame(), 1);
    // The reference matters here: the line after next compares addresses, and a copied pointer
    // would have an address of its own.
    const auto& tuyi = fight->baoyiMovie();
    ASSERT_TRUE(tuyi);
    EXPECT_EQ(&fight->baoyiMovie(), &tuyi) << "made on the first call only";
    EXPECT_FALSE(tuyi->_mc_tuo->visible());
    EXPECT_EQ(tuyi->_mc_taoxin->currentFrame(), 1);

    // The start clip's looping is driven by ClipControl, which therefore has to let go of it at
    // teardown. AfterTeardownNoCallbackOfTheScreenRuns checks that it does.
    EXPECT_TRUE(util::ClipControl::isControlled(*fight->startClip()));
    EXPECT_FALSE(fight->skipButton()->visible());
    EXPECT_FALSE(fight->shuxinProxyUp()->panel()->visible());
    EXPECT_FALSE(fight->shuxinProxyDown()->panel()->visible());
    EXPECT_EQ(fight->nameUp()->text(), "对手");
    EXPECT_EQ(fight->nameDown()->text(), "玩家");
    // Both counters begin at 0 because no card has entered yet; the total of ten is known from the
    // record.
    EXPECT_EQ(fight->numUp()->text(), "0/10");
    EXPECT_EQ(fight->numDown()->text(), "0/10");
    EXPECT_EQ(fight->upTouxiangBar()->touxiangArray.size(), 10u);
    EXPECT_EQ(fight->upTouxiangBar()->size, 92);

    // The start clip loops its own frames at 8 per second, transparent or not.
    std::set<int> seen;
    // Thirty frames are one second, in which 8 steps per second pass a four-frame loop about
    // twice. The set keeps a repeated frame number once, so its size is the loop's length. For
    // this record the fade begins at 1.2 s, so the clip is still transparent throughout.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        seen.insert(fight->startClip()->currentFrame());
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(FightScreenTest, SideNamesFromPlayersAreShownAsPlainText) {
    // The script's record is copied and given names full of markup. The defending side's name
    // belongs to the upper label and the attacking side's to the lower one.
    devserver::BattleRecord record = devserver::battleScript("arena_lost");
    record.battle.fangyuName = std::string("<font color='#ff0000' size='80'>霸主</font>");
    record.battle.gongjiName = std::string("<b>&amp;</b>");
    startRecord(record);
    auto* fight = screen();
    ASSERT_TRUE(fight);
    // Both the label and the text field inside it must return the string unchanged. If the name
    // were read as HTML, the tags would vanish and "&amp;" would turn into "&", and a player could
    // restyle the label.
    EXPECT_EQ(fight->nameUp()->text(), "<font color='#ff0000' size='80'>霸主</font>");
    EXPECT_EQ(fight->nameUp()->field()->text(), "<font color='#ff0000' size='80'>霸主</font>");
    EXPECT_EQ(fight->nameDown()->field()->text(), "<b>&amp;</b>");
}

TEST_F(FightScreenTest, TheEntryFadesTheStartClipInBeforeTheStripsEnd) {
    struct Case {
        const char* script;
        double fadeStart, fadeEnd, autoStart;
    };
    // The fade starts together with the last moving portrait, 0.2 s later for each one before it:
    // 0.2 s for two cards, 1.2 s for ten, of which seven move. It lasts 0.5 s, and the battle
    // starts by itself 1.5 s after that: 1.2 + 0.5 + 1.5 = 3.2 s. A portrait slides for 1 s, so
    // the fade is over before the strip stands still.
    for (const Case c : {Case{"arena_lost", 0, 0.5, 2.0}, Case{"stage_won", 0.2, 0.7, 2.2},
                         Case{"long_30", 1.2, 1.7, 3.2}}) {
        SCOPED_TRACE(c.script);
        start(c.script);
        auto* fight = screen();
        ASSERT_TRUE(fight);
        auto clip = fight->startClip();
        EXPECT_EQ(clip->alpha(), 0);
        // The clip takes the mouse from the moment its fade ends, so mouseEnabled serves as the
        // sign of that moment here and in the tests below.
        const double faded = timeWhen([&] { return clip->mouseEnabled(); });
        EXPECT_NEAR(faded, c.fadeEnd, kFrame + 1e-6);
        EXPECT_EQ(clip->alpha(), 1);
        const double started = timeWhen([&] { return fight->readyToStart(); });
        EXPECT_NEAR(started, c.autoStart, kFrame + 1e-6);
        // The next case needs an empty game root and a fresh entry.
        BattleManager::instance().removeBattle();
    }
}

TEST_F(FightScreenTest, OnlyATapAfterTheFadeStartsTheBattleAndOnlyOnce) {
    start("long_30");
    auto* fight = screen();
    // With ten cards the fade runs from 1.2 to 1.7 s. The tap at 1.0 s comes before it, and the
    // ten frames after the tap reach about 1.33 s, still inside it.
    runUntil([&] { return elapsed() >= 1.0; });
    tap(320, 300);
    frames(10);
    EXPECT_FALSE(fight->readyToStart()) << "no tap counts before the fade's end";
    runUntil([&] { return fight->startClip()->mouseEnabled(); });
    tap(320, 300);
    EXPECT_TRUE(fight->readyToStart());
    // The timeline is kept to compare identity later: a second start of the effect would put a new
    // one in its place.
    const auto effect = fight->startMovie()->timeline();
    EXPECT_FALSE(fight->startClip()->mouseEnabled());
    // The automatic start was due at 1.7 + 1.5 = 3.2 s. At 3.5 s it has had its chance to start
    // the effect again, and the tap adds a second one.
    runUntil([&] { return elapsed() >= 3.5; });
    tap(320, 300);
    EXPECT_EQ(fight->startMovie()->timeline(), effect) << "neither the 1.5-s call nor a tap starts it again";
}

TEST_F(FightScreenTest, TheStartEffectFollowsTheFrameCountsOfItsClips) {
    installFixtureAnimations(0.5);
    start("arena_lost");
    auto* fight = screen();
    auto movie = fight->startMovie();
    // The resting places are read before the effect moves the two clips, since the later checks
    // are offsets from them.
    const double upX = movie->_mc_kaizhan_up->x();
    const double downY = movie->_mc_kaizhan_down->y();
    EXPECT_EQ(movie->_mc_daoguang->totalFrames(), 8);
    EXPECT_EQ(movie->_mc_zhan->totalFrames(), 12);
    EXPECT_EQ(movie->_mc_baozha->totalFrames(), 10);
    // The parts are counted in frames at 24 per second: 5, then the 8 of _mc_daoguang, then 13,
    // with 0.02 s between the first two. That makes 26 / 24 + 0.02, about 1.103 s. A clip with
    // another frame count moves everything behind it.
    EXPECT_NEAR(movie->effectLength(), 5.0 / 24 + 0.02 + 8.0 / 24 + 13.0 / 24, 1e-9);
    const double begun = timeWhen([&] { return fight->readyToStart(); });

    const double light = timeWhen([&] { return movie->_mc_daoguang->visible(); });
    EXPECT_NEAR(light - begun, 5.0 / 24 + 0.01, kFrame + 1e-6);
    // The burst waits for the eight frames of _mc_daoguang to pass: 13 / 24 + 0.02 is about 0.562
    // s after the start. _mc_zhan has to be visible by then.
    const double burst = timeWhen([&] { return movie->_mc_baozha->visible(); });
    EXPECT_TRUE(movie->_mc_zhan->visible());
    EXPECT_NEAR(burst - begun, 5.0 / 24 + 0.02 + 8.0 / 24, kFrame + 1e-6);
    // This is 1.02 s into the effect, late enough for both shifts to be complete and still before
    // its end at about 1.103 s.
    runUntil([&] { return elapsed() - begun >= 5.0 / 24 + 0.02 + 8.0 / 24 + 11.0 / 24; });
    EXPECT_DOUBLE_EQ(movie->_mc_kaizhan_up->x(), upX - 50);
    EXPECT_DOUBLE_EQ(movie->_mc_kaizhan_down->y(), downY + 50);

    // The first logged animation marks the start of the step loop, which has to wait for the whole
    // effect.
    const double steps = timeWhen([&] { return !shows.empty(); });
    EXPECT_NEAR(steps - begun, movie->effectLength(), kFrame + 1e-6);
    // The effect takes its own five clips off the screen when it is done. The start clip is not
    // one of them: it stays on the button layer and goes on looping.
    for (const auto& clip : {movie->_mc_kaizhan_up, movie->_mc_kaizhan_down, movie->_mc_daoguang,
                             movie->_mc_zhan, movie->_mc_baozha})
        EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(fight->startClip()->parent(), BattleLayerControl::buttonLayer.get())
        << "the rest keeps looping";
    EXPECT_TRUE(util::ClipControl::isControlled(*fight->startClip()));
    EXPECT_FALSE(fight->startClip()->mouseEnabled());
}

TEST_F(FightScreenTest, TheSkipButtonShowsOneSecondAfterTheStartOnlyPastTheTutorial) {
    start("arena_lost");
    auto* fight = screen();
    runUntil([&] { return fight->readyToStart(); });
    // With no tap the battle starts at 2.0 s, so a button would be up by 3.0 s. Six seconds leave
    // a wide margin before concluding that it stays hidden.
    runUntil([&] { return elapsed() >= 6; });
    EXPECT_FALSE(fight->skipButton()->visible()) << "tutorial not complete";
    BattleManager::instance().removeBattle();

    global::PlayerGuideManager::getInstance()._tutorialComplete = true;
    start("arena_lost");
    fight = screen();
    const double begun = timeWhen([&] { return fight->readyToStart(); });
    const double shown = timeWhen([&] { return fight->skipButton()->visible(); });
    EXPECT_NEAR(shown - begun, 1.0, kFrame + 1e-6);
}

// The return removes the battle inside the skip click: the screen and its
// button stay alive to the end of the click (ASan), and no step follows.
TEST_F(FightScreenTest, ASkipDuringTheStartEffectLeavesAtOnce) {
    global::PlayerGuideManager::getInstance()._tutorialComplete = true;
    installFixtureAnimations(0.5);
    start("stage_won");
    auto* fight = screen();
    // The button comes 1.0 s after the start and the effect lasts about 1.103 s, which leaves some
    // three frames in which both are there. The assertion below makes sure the tap falls into
    // them.
    runUntil([&] { return fight->skipButton()->visible(); });
    ASSERT_TRUE(fight->startMovie()->_mc_zhan->parent()) << "the effect is still playing";
    // It begins as true so that the check below also fails if the hook is not run. The flag is
    // read inside the hook because the screen is gone once the return is over.
    bool finishedAtReturn = true;
    beforeReturn = [&] { finishedAtReturn = screen()->finished(); };
    const auto frameBefore = runtime->frameCount();
    tap(570, 480);
    EXPECT_EQ(returns, 1);
    // The tap is handled in the next frame, and the return happens in that same frame rather than
    // one later.
    EXPECT_EQ(returnFrame, frameBefore + 1);
    EXPECT_FALSE(finishedAtReturn) << "a skip leaves without the finish flag";
    EXPECT_FALSE(screen());
    // Two hundred frames are over six seconds, far more than was left of the effect, so a timer
    // that survived the skip would show up as a logged step or a second return.
    frames(200);
    EXPECT_TRUE(shows.empty()) << "the steps never begin";
    EXPECT_EQ(returns, 1);
}

TEST_F(FightScreenTest, StepsArePlacedBySlotsAndFollowInTheFrameOfTheirEnd) {
    installFixtureAnimations(0.5);
    bool finishedAtReturn = false;
    std::string upCounter;
    // The flag and the counter are copied here because the screen no longer exists when runUntil
    // comes back.
    beforeReturn = [&] {
        finishedAtReturn = screen()->finished();
        upCounter = screen()->numUp()->text();
    };
    start("stage_won");
    auto* fight = screen();
    ASSERT_TRUE(runUntil([&] { return shows.size() >= 2; }));
    // The first step: both entries, the attacking side's first, at 0 and 0.2 s.
    EXPECT_EQ(shows[0].kind, battle::BattleAction::AT_Birth);
    EXPECT_TRUE(shows[0].gongji);
    EXPECT_EQ(shows[1].kind, battle::BattleAction::AT_Birth);
    EXPECT_FALSE(shows[1].gongji);
    // The counter shows the cards left, with the entering one included, over the side's total. A
    // lone card gives 1/1, the first of two gives 2/2, and the second gives 1/2.
    EXPECT_EQ(fight->numDown()->text(), "1/1") << "set when laid out";
    EXPECT_EQ(fight->numUp()->text(), "2/2");
    ASSERT_TRUE(runUntil([&] { return returns > 0; }));
    EXPECT_TRUE(finishedAtReturn);
    EXPECT_EQ(upCounter, "1/2") << "the defending side's last card counts itself";
    EXPECT_FALSE(screen());

    // Group the shows by the frame their step was laid out in.
    std::vector<std::vector<ShowLog>> steps;
    // A change of builtFrame opens a new group. Two steps cannot share a frame because the
    // animations last 0.5 s, so the next layout comes later.
    for (const auto& s : shows) {
        if (steps.empty() || steps.back().front().builtFrame != s.builtFrame) steps.emplace_back();
        steps.back().push_back(s);
    }
    ASSERT_GE(steps.size(), 3u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // An action marked sync starts at its slot, 0.2 s for each action before it. Any other
        // waits until 0.2 s after the latest end placed so far. Two sync actions start at 0 and
        // 0.2 s and end by 0.7 s; a third starts at 0.4 s if it is sync and at 0.9 s if not.
        double slot = 0;
        double placedEnd = 0;
        std::uint64_t lastEnd = 0;
        for (const auto& s : steps[i]) {
            const double at = s.start - s.built;
            if (s.sync)
                EXPECT_NEAR(at, slot, kFrame + 1e-6);
            else
                EXPECT_NEAR(at, placedEnd + 0.2, kFrame + 1e-6);
            placedEnd = std::max(placedEnd, at + 0.5);
            // The slot moves on for waiting actions too, so a sync action behind one still counts
            // it.
            slot += 0.2;
            // The step ends with its latest animation, which need not be the last one laid out.
            lastEnd = std::max(lastEnd, s.endFrame);
        }
        if (i + 1 < steps.size())
            EXPECT_EQ(steps[i + 1].front().builtFrame, lastEnd) << "the next step in the frame of the end";
        else
            EXPECT_EQ(returnFrame, lastEnd) << "the return in the frame the last step ends";
    }
    // Without this the timing checks could pass on a record made of entries alone.
    bool sawAttack = false;
    for (const auto& s : shows) sawAttack = sawAttack || s.kind == battle::BattleAction::AT_Skill;
    EXPECT_TRUE(sawAttack);
    // The defending side's second entry counts down.
    EXPECT_EQ(std::count_if(shows.begin(), shows.end(),
                            [](const ShowLog& s) { return s.kind == battle::BattleAction::AT_Birth; }),
              3);
}

TEST_F(FightScreenTest, AStepWithoutAnimationsLastsOneSecondAndTheEndLeavesOnce) {
    // A maker that gives no animation for any action.
    battle::ActionShow::installMaker([](const std::shared_ptr<battle::BattleAction>&,
                                        battle::SceneFightProxy&,
                                        std::int32_t) { return std::shared_ptr<battle::ActionShow>(); });
    start("stage_won");
    auto* fight = screen();
    std::vector<double> laidOut;
    int seen = 0;
    // The step count is read only while returns is 0, because the return removes the screen that
    // the bare pointer refers to. A change in the count marks the frame in which a step was laid
    // out.
    ASSERT_TRUE(runUntil([&] {
        if (returns == 0 && fight->stepsLaidOut() != seen) {
            seen = fight->stepsLaidOut();
            laidOut.push_back(elapsed());
        }
        return returns > 0;
    }));
    ASSERT_GE(laidOut.size(), 3u);
    // The loop starts at 1 because a gap needs the step before it. An empty step still holds the
    // loop for a second instead of running through the record at once.
    for (std::size_t i = 1; i < laidOut.size(); ++i)
        EXPECT_NEAR(laidOut[i] - laidOut[i - 1], 1.0, kFrame + 1e-6);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(screen());
    // A hundred frames cover more than three further empty steps, so a loop still running would
    // return again.
    frames(100);
    EXPECT_EQ(returns, 1);
}

TEST_F(FightScreenTest, AfterTeardownNoCallbackOfTheScreenRuns) {
    struct Case {
        const char* when;
        std::function<bool(SceneFightProxy&)> reached;
    };
    // The moments go through the screen's life in order, as different callbacks are pending in
    // each: the fade, the automatic start, the effect's timeline and the step timer.
    const Case cases[] = {
        {"entering", [](SceneFightProxy&) { return true; }},
        {"waiting for the start", [](SceneFightProxy& f) { return f.startClip()->mouseEnabled(); }},
        {"in the start effect", [](SceneFightProxy& f) { return f.readyToStart(); }},
        {"in a 1-s step", [](SceneFightProxy& f) { return f.stepsLaidOut() > 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        global::PlayerGuideManager::getInstance()._tutorialComplete = true;
        start("stage_won");
        // The manager's handle is taken instead of screen(), since the screen is questioned again
        // after its removal.
        auto fight = BattleManager::instance().sceneFight();
        ASSERT_TRUE(runUntil([&] { return c.reached(*fight); }));
        auto replay = BattleManager::instance().actionControl();
        // The replay's state, the step count and the ready flag are noted before the removal, to
        // be compared after it.
        const int state = replay->state();
        const int steps = fight->stepsLaidOut();
        const bool ready = fight->readyToStart();
        auto skip = fight->skipButton();
        BattleManager::instance().removeBattle();
        EXPECT_TRUE(fight->destroyed());
        EXPECT_FALSE(util::ClipControl::isControlled(*fight->startClip()));
        EXPECT_EQ(gameRoot->numChildren(), 0);
        EXPECT_FALSE(BattleLayerControl::cardLayer);
        EXPECT_TRUE(skip->destroyed());
        // Five seconds outlast what could be pending: the automatic start is due at 2.2 s, the
        // effect takes about 1.1 s and an empty step 1 s.
        frames(150);
        EXPECT_EQ(replay->state(), state);
        EXPECT_EQ(fight->stepsLaidOut(), steps);
        // A battle that had already started may keep its flag. The check fails if the flag was off
        // at the removal and has come on since.
        EXPECT_FALSE(fight->readyToStart() && !ready);
        EXPECT_FALSE(skip->visible() && !ready);
        EXPECT_EQ(returns, 0);
    }
}

TEST_F(FightScreenTest, TheElementMarkPlaysOnceForTheAttackingSideAndRests) {
    start("arena_lost");
    auto* fight = screen();
    // True picks the upper mark and false, further down, the lower one.
    fight->showKezhi(true, 1 / 1.2);
    EXPECT_TRUE(fight->markUp()->visible());
    EXPECT_FALSE(fight->markDown()->visible());
    // After 0.1 s the clip has moved on by three or four of its eight frames. After nine frames,
    // 0.3 s, it must have reached the last, and the ten frames after that show that it does not
    // loop.
    frames(3);  // 8 frames at 36 per second take 7/36 s
    EXPECT_LT(fight->markUp()->currentFrame(), fight->markUp()->totalFrames());
    frames(6);
    EXPECT_EQ(fight->markUp()->currentFrame(), fight->markUp()->totalFrames());
    frames(10);
    EXPECT_EQ(fight->markUp()->currentFrame(), fight->markUp()->totalFrames()) << "rests on its last frame";
    fight->showKezhi(false, 1);
    EXPECT_TRUE(fight->markDown()->visible());
    // Hiding resets both marks, whichever was shown last, and winds them back to frame 1 so that
    // the next show starts from the beginning.
    fight->hideKezhiMovie();
    for (const auto& mark : {fight->markUp(), fight->markDown()}) {
        EXPECT_FALSE(mark->visible());
        EXPECT_EQ(mark->currentFrame(), 1);
    }
    fight->hideTiaoguoBtn();
    EXPECT_FALSE(fight->skipButton()->visible());
}

}  // namespace
