// The tutorial's click reports: sent through the installed dispatcher while
// the tutorial runs, nothing once it is complete or without a dispatcher.
#include "global/PlayerGuideManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using global::PlayerGuideManager;

TEST(PlayerGuideManagerTest, FadeButtonClickReachesTheDispatcherOnlyWhileTheTutorialRuns) {
    PlayerGuideManager::reset();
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

    PlayerGuideManager::installClickDispatcher(nullptr);
    PlayerGuideManager::reset();
}

}  // namespace
