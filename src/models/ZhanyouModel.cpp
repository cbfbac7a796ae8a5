#include "models/ZhanyouModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/ZhanyouVO.h"

namespace models {

ZhanyouModel::ZhanyouModel() = default;

ZhanyouModel::~ZhanyouModel() {
    stopListening();
}

void ZhanyouModel::onGameInitComplete() {
    stopListening();
    record_ = gamevo::GameVOManager::getInstance().zhanyou();
    if (record_) record_->update_SN.add(this, &ZhanyouModel::onRecordUpdate);
}

void ZhanyouModel::stopListening() {
    if (record_) record_->update_SN.remove(this, &ZhanyouModel::onRecordUpdate);
    record_.reset();
}

void ZhanyouModel::destory() {
    stopListening();
    BaseModel::destory();
}

bool ZhanyouModel::hasFriendRewards() const {
    const auto record = record_ ? record_ : gamevo::GameVOManager::getInstance().zhanyou();
    return record && record->hasRewards() > 0;
}

void ZhanyouModel::onRecordUpdate() {
    modelUpdata_SN.dispatch();
}

}  // namespace models
