// The tutorial's state: its click reports (sent through the installed
// dispatcher while the tutorial runs), the login, advance and skip rules, and
// the start and stop of the installed flow.
#include "global/PlayerGuideManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using global::PlayerGuideManager;

TEST(PlayerGuideManagerTest, FadeButtonClickReachesTheDispatcherOnlyWhileTheTutorialRuns) {
    PlayerGuideManager::reset();
    // The dispatcher outlives reset(), so one left by an earlier test has to be removed
    // separately.
    PlayerGuideManager::installClickDispatcher(nullptr);
    PlayerGuideManager::getInstance().createFadeButtonClick("btn_none");  // nobody installed: nothing

    std::vector<std::string> sent;
    PlayerGuideManager::installClickDispatcher([&](const std::string& name) { sent.push_back(name); });
    PlayerGuideManager::getInstance().createFadeButtonClick("mc_zuoqi");
    PlayerGuideManager::reset();  // a fresh state keeps the dispatcher
    PlayerGuideManager::getInstance().createFadeButtonClick("mc_zhizuo");
    PlayerGuideManager::getInstance()._tutorialComplete = true;
    PlayerGuideManager::getInstance().createFadeButtonClick("mc_zhuangbei");
    EXPECT_EQ(sent, (std::vector<std::string>{"mc_zuoqi", "mc_zhizuo"}));

    // The lambda refers to this test's local list, and reset() alone would leave it installed.
    PlayerGuideManager::installClickDispatcher(nullptr);
    PlayerGuideManager::reset();
}

TEST(PlayerGuideManagerTest, LoginRuleRunsTheTutorialOnlyUpToItsFirstStepWithTheSwitchOn) {
    // The rules are the switch, the first step and the last step.
    const PlayerGuideManager::Rules on{true, 1001, 1041};
    struct Case {
        PlayerGuideManager::Rules rules;
        int step;
        bool complete;
    } const cases[] = {
        {on, 1001, false},
        {on, -1, false},
        {on, 1002, true},
        {{false, 1001, 1041}, 1001, true},                 // the switch off: no tutorial at all
        {{true, std::nullopt, std::nullopt}, 1001, true},  // no step rows
    };
    for (const Case& c : cases) {
        PlayerGuideManager::reset();
        PlayerGuideManager& guide = PlayerGuideManager::getInstance();
        // The given step is kept in each case and only the completion differs. Steps 1001 and -1
        // do not lie past the first step 1001, so the tutorial runs; 1002 does, so it counts as
        // done.
        guide.setCurrentStep(c.step, c.rules);
        EXPECT_EQ(guide.getCurrentStep(), c.step);
        EXPECT_EQ(guide._tutorialComplete, c.complete) << c.step << " switch " << c.rules.switchOn;
    }
    PlayerGuideManager::reset();
}

TEST(PlayerGuideManagerTest, AdvanceCompletesAtTheLastRowAndAnySkip) {
    PlayerGuideManager::reset();
    PlayerGuideManager& guide = PlayerGuideManager::getInstance();
    const PlayerGuideManager::Rules on{true, 1001, 1041};
    // Without rules the step is set and the login rule is not applied: 1039 lies past the first
    // step, yet the tutorial is still incomplete after the advance to 1040.
    guide.setCurrentStep(1039);
    EXPECT_EQ(guide.advance(on), 1040);
    EXPECT_FALSE(guide._tutorialComplete);
    EXPECT_EQ(guide.advance(on), 1041);  // complete while the final step still shows
    EXPECT_TRUE(guide._tutorialComplete);

    guide.setCurrentStep(1001, on);
    // Step 1001 is far from the last step 1041, so the completion here comes from the switch
    // alone.
    guide.advance({false, 1001, 1041});  // the switch turned off meanwhile
    EXPECT_TRUE(guide._tutorialComplete);

    guide.setCurrentStep(1005, on);
    // A skip completes the tutorial without moving the step, which stays at 1005.
    guide.skip();
    EXPECT_TRUE(guide._tutorialComplete);
    EXPECT_EQ(guide.getCurrentStep(), 1005);
    PlayerGuideManager::reset();
}

TEST(PlayerGuideManagerTest, StartRunsTheInstalledFlowOnlyWhileIncompleteAndShieldStopsARunningOne) {
    PlayerGuideManager::reset();
    std::vector<std::string> calls;
    bool up = false;
    // The flow is a start, a stop and a query whether it is up. The fakes flip one flag, so a
    // repeated call meets the state the call before it left.
    PlayerGuideManager::installFlow({[&] { calls.push_back("start"), up = true; },
                                     [&] { calls.push_back("stop"), up = false; }, [&] { return up; }});
    PlayerGuideManager& guide = PlayerGuideManager::getInstance();
    guide.startGuide();
    guide.startGuide();  // already up
    guide.PlayerGuideShield();
    guide.PlayerGuideShield();  // nothing runs
    // The flow is down at this point, so only the completed flag can hold back the next start.
    guide._tutorialComplete = true;
    guide.startGuide();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "stop"}));
    // Each call of startGuide() counts, also the two that started nothing: three calls, one start.
    EXPECT_EQ(guide.startGuideCount(), 3);
    // An empty flow takes the place of functions that refer to this test's locals.
    PlayerGuideManager::installFlow({});
    PlayerGuideManager::reset();
}

}  // namespace
