#include "global/LevelGuideManager.h"

#include <utility>

namespace global {

bool LevelGuideManager::guiding_ = false;

bool LevelGuideManager::isGuiding() {
    return guiding_;
}

void LevelGuideManager::setGuiding(bool guiding) {
    guiding_ = guiding;
}

namespace {
std::optional<int>& debugLevelSlot() {
    static std::optional<int> level;
    return level;
}
}  // namespace

void LevelGuideManager::reset() {
    guiding_ = false;
    debugLevelSlot().reset();
}

void LevelGuideManager::startGuideDebug(int level) {
    debugLevelSlot() = level;
}

std::optional<int> LevelGuideManager::debugLevel() {
    return debugLevelSlot();
}

LevelGuideManager::ClickDispatcher& LevelGuideManager::dispatcher() {
    static ClickDispatcher installed;
    return installed;
}

void LevelGuideManager::installClickDispatcher(ClickDispatcher dispatcher) {
    LevelGuideManager::dispatcher() = std::move(dispatcher);
}

void LevelGuideManager::createFadeButtonClick(const std::string& name) {
    // A copy: the click may reach code that installs another dispatcher.
    const ClickDispatcher send = dispatcher();
    if (send) send(name);
}

}  // namespace global
