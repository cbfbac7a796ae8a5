#include "global/LevelGuideManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using global::LevelGuideManager;

TEST(LevelGuideManagerTest, FadeButtonClickReachesTheDispatcherWhetherOrNotAGuideRuns) {
    LevelGuideManager::reset();
    LevelGuideManager::createFadeButtonClick("btn_rewardQueding");  // nothing installed: nothing happens
    std::vector<std::string> heard;
    LevelGuideManager::installClickDispatcher([&heard](const std::string& name) { heard.push_back(name); });
    LevelGuideManager::createFadeButtonClick("btn_rewardQueding");
    LevelGuideManager::setGuiding(true);
    LevelGuideManager::createFadeButtonClick("btn_queding");
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_rewardQueding", "btn_queding"}));
    // A reset keeps the dispatcher; removing it silences the clicks.
    LevelGuideManager::reset();
    EXPECT_FALSE(LevelGuideManager::isGuiding());
    LevelGuideManager::createFadeButtonClick("a");
    LevelGuideManager::installClickDispatcher(nullptr);
    LevelGuideManager::createFadeButtonClick("b");
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
