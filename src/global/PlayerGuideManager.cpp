#include "global/PlayerGuideManager.h"

#include <utility>

namespace global {

PlayerGuideManager& PlayerGuideManager::getInstance() {
    static PlayerGuideManager state;
    return state;
}

void PlayerGuideManager::reset() {
    getInstance() = PlayerGuideManager();
}

PlayerGuideManager::ClickDispatcher& PlayerGuideManager::dispatcher() {
    static ClickDispatcher installed;
    return installed;
}

void PlayerGuideManager::installClickDispatcher(ClickDispatcher dispatcher) {
    PlayerGuideManager::dispatcher() = std::move(dispatcher);
}

void PlayerGuideManager::createFadeButtonClick(const std::string& name) {
    if (_tutorialComplete) return;
    // A copy: the click may reach code that installs another dispatcher.
    const ClickDispatcher send = dispatcher();
    if (send) send(name);
}

}  // namespace global
