#include "global/PlayerGuideManager.h"

namespace global {

PlayerGuideManager& PlayerGuideManager::getInstance() {
    static PlayerGuideManager state;
    return state;
}

void PlayerGuideManager::reset() {
    getInstance() = PlayerGuideManager();
}

}  // namespace global
