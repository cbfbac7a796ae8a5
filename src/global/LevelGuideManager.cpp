#include "global/LevelGuideManager.h"

namespace global {

bool LevelGuideManager::guiding_ = false;

bool LevelGuideManager::isGuiding() {
    return guiding_;
}

void LevelGuideManager::setGuiding(bool guiding) {
    guiding_ = guiding;
}

void LevelGuideManager::reset() {
    guiding_ = false;
}

}  // namespace global
