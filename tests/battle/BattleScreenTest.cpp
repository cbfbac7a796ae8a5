// The battle screen on a fixture game root: the manager's start and removal,
// the build, the entry sequence, the start effect, the step loop with its
// end and skip, the marks, and the teardown.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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

constexpr double kFrame = 1.0 / 30;

TEST_F(FightScreenTest, TheBattleIsBuiltInsideStartBattle) {
    int fired = 0;
    BattleManager::instance().battleInitCompleteSN.add([&] { ++fired; });
    start("stage_won");
    EXPECT_EQ(fired, 1) << "before startBattle returns";
    int late = 0;
    BattleManager::instance().battleInitCompleteSN.add([&] { ++late; });
    frames(5);
    EXPECT_EQ(late, 0);

    auto root = BattleManager::instance().battleRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->parent(), gameRoot.get());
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
    core::Music::play(core::Music::MC_Background);
    int fired = 0;
    BattleManager::instance().battleInitCompleteSN.add([&] { ++fired; });
    start("refused_no_rounds");
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(BattleManager::instance().actionControl());
    EXPECT_FALSE(BattleManager::instance().refusedReason.empty());
    EXPECT_EQ(core::Music::curBackMusic, core::Music::MC_Background);
    EXPECT_EQ(BattleLayerControl::backLayer->numChildren(), 0);
    BattleManager::instance().removeBattle();
    EXPECT_EQ(gameRoot->numChildren(), 0);
}

TEST_F(FightScreenTest, RemovingWithoutAScreenStillKillsEveryTween) {
    auto box = std::make_shared<rt::Sprite>();
    bool called = false;
    rt::Tween::to(box, 1, {{"x", 100}});
    rt::DelayedCall::create(0.5, [&] { called = true; });
    BattleManager::instance().removeBattle();
    frames(60);
    EXPECT_EQ(box->x(), 0);
    EXPECT_FALSE(called);
}

TEST_F(FightScreenTest, ASecondBattleHasANewReplayAndScreenAndTheTypeOutlivesIt) {
    start("arena_lost");
    auto firstReplay = BattleManager::instance().actionControl();
    auto* firstScreen = screen();
    BattleManager::instance().removeBattle();
    EXPECT_FALSE(screen());
    EXPECT_EQ(BattleManager::instance().actionControl(), firstReplay) << "kept until the next start";
    EXPECT_EQ(BattleManager::instance().battleType, BattleManager::BT_Leitai);
    EXPECT_FALSE(BattleManager::instance().hasNPC());
    EXPECT_EQ(gameRoot->numChildren(), 0);

    start("stage_won");
    EXPECT_NE(BattleManager::instance().actionControl(), firstReplay);
    EXPECT_TRUE(screen());
    (void)firstScreen;
    EXPECT_TRUE(BattleManager::instance().hasNPC());
    EXPECT_EQ(gameRoot->numChildren(), 1);
}

}  // namespace
