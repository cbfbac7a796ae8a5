/*
 * Compares the winner in the stored battle header with the logged-in user.
 */
#include "models/BattleModel.h"

#include <string>

#include "gamevo/BattleVO.h"
#include "gamevo/GameVOManager.h"
#include "global/KWBaseData.h"

namespace models {

const std::shared_ptr<gamevo::BattleVO>& BattleModel::getResult() const {
    return gamevo::GameVOManager::getInstance().battle();
}

bool BattleModel::getCopyResult() const {
    const auto& header = getResult();
    // A missing header or user id gives false as well, so false alone does not prove a lost
    // battle.
    if (!header || !global::KWBaseData::userId || header->winUserid() == 0) return false;
    return std::to_string(header->winUserid()) == *global::KWBaseData::userId;
}

}  // namespace models
