#include "models/FriendModel.h"

#include "gamevo/FriendVO.h"
#include "gamevo/GameVOManager.h"
#include "net/C2SEmitter.h"

namespace models {

FriendModel::FriendModel() = default;

FriendModel::~FriendModel() {
    stopListening();
}

void FriendModel::stopListening() {
    if (!listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &FriendModel::onArrayVoOP);
    listening_ = false;
}

void FriendModel::onGameInitComplete() {
    if (listening_) return;
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &FriendModel::onArrayVoOP);
    listening_ = true;
}

void FriendModel::destory() {
    stopListening();
    BaseModel::destory();
}

std::int32_t FriendModel::CurrentHaoyouNum() const {
    std::int32_t count = 0;
    for (const auto& record : gamevo::GameVOManager::getInstance().friends())
        if (record && record->modifyType() >= 0) ++count;
    return count;
}

bool FriendModel::checkIfisFriend(const std::string& name) const {
    for (const auto& record : gamevo::GameVOManager::getInstance().friends())
        if (record && record->modifyType() >= 0 && record->userName() == name) return true;
    return false;
}

void FriendModel::addFriend(const std::string& name) {
    net::C2SEmitter::addFriend(name);
}

void FriendModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type == typeid(gamevo::FriendVO)) modelUpdata_SN.dispatch();
}

}  // namespace models
