#include "models/FriendModel.h"

#include "gamevo/FriendVO.h"
#include "gamevo/GameVOManager.h"
#include "net/C2SEmitter.h"

namespace models {

FriendModel::FriendModel() = default;
FriendModel::~FriendModel() = default;

std::int32_t FriendModel::CurrentHaoyouNum() const {
    std::int32_t count = 0;
    for (const auto& record : gamevo::GameVOManager::getInstance().friends())
        if (record && record->modifyType() >= 0) ++count;
    return count;
}

void FriendModel::addFriend(const std::string& name) {
    net::C2SEmitter::addFriend(name);
}

}  // namespace models
