#include "battle/BattleManager.h"

#include <memory>

namespace battle {

namespace {
std::unique_ptr<BattleManager>& slot() {
    static std::unique_ptr<BattleManager> manager;
    return manager;
}
}  // namespace

BattleManager& BattleManager::instance() {
    if (!slot()) slot() = std::make_unique<BattleManager>();
    return *slot();
}

void BattleManager::resetInstance() {
    slot().reset();
}

bool BattleManager::hasNPC() const {
    return battleType == BT_Copy || battleType == BT_Maoxian || battleType == BT_Boss;
}

}  // namespace battle
