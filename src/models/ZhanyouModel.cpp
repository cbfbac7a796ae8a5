/*
 * Holds the store's recruitment record, passes its update signal on as modelUpdata_SN and answers
 * questions from its current fields. The reward lists are parsed from the record's text on each
 * call, so callers get new objects every time.
 */
#include "models/ZhanyouModel.h"

#include "gamevo/GameVOManager.h"
#include "gamevo/ZhanyouVO.h"

namespace models {

ZhanyouModel::ZhanyouModel() = default;

ZhanyouModel::~ZhanyouModel() {
    stopListening();
}

void ZhanyouModel::onGameInitComplete() {
    // Lets go of an earlier record first, so a repeated game entry leaves neither a doubled
    // handler nor one on the old record.
    stopListening();
    record_ = gamevo::GameVOManager::getInstance().zhanyou();
    if (record_) record_->update_SN.add(this, &ZhanyouModel::onRecordUpdate);
}

void ZhanyouModel::stopListening() {
    // The handler comes off before the reset, since record_ is the model's way to the signal it
    // was added to.
    if (record_) record_->update_SN.remove(this, &ZhanyouModel::onRecordUpdate);
    record_.reset();
}

void ZhanyouModel::destory() {
    stopListening();
    BaseModel::destory();
}

std::shared_ptr<gamevo::ZhanyouVO> ZhanyouModel::zhanyouVo() const {
    // The fallback to the store is neither kept nor listened to; only onGameInitComplete does
    // that.
    return record_ ? record_ : gamevo::GameVOManager::getInstance().zhanyou();
}

bool ZhanyouModel::hasFriendRewards() const {
    const auto record = zhanyouVo();
    return record && record->hasRewards() > 0;
}

bool ZhanyouModel::needInputYaoqingCode() const {
    const auto record = zhanyouVo();
    return !record || record->friendUid() == 0;
}

std::string ZhanyouModel::getCdKey() const {
    const auto record = zhanyouVo();
    return record ? record->friendCode().value_or("") : std::string();
}

std::vector<std::shared_ptr<ZhanyouReward_Level>> ZhanyouModel::getLevelRewards() const {
    // Without a record or a list the reader gets an empty text, which is no JSON array and so
    // gives an empty list.
    const auto record = zhanyouVo();
    return readZhanyouRewards<xmldata::Node_zhaomudengji_reward>(record ? record->levelRewards().value_or("")
                                                                        : std::string());
}

std::vector<std::shared_ptr<ZhanyouReward_Chongzhi>> ZhanyouModel::getChongzhiRewards() const {
    const auto record = zhanyouVo();
    return readZhanyouRewards<xmldata::Node_zhaomuchongzhi_reward>(
        record ? record->chongzhiRewards().value_or("") : std::string());
}

void ZhanyouModel::onRecordUpdate() {
    modelUpdata_SN.dispatch();
}

}  // namespace models
