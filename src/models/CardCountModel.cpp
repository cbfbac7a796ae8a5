/*
 * Narrows the store's general merge signal down to card-count records and passes it on as
 * voArrayChange_SN, while hasObtained asks the store directly and keeps no copy.
 */
#include "models/CardCountModel.h"

#include "gamevo/CardcountVO.h"
#include "gamevo/GameVOManager.h"

namespace models {

CardCountModel::~CardCountModel() {
    stopListening();
}

void CardCountModel::stopListening() {
    if (listening_)
        gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &CardCountModel::onArrayVoOP);
    // Cleared so that the destructor, running after destory, does not remove the listener a second
    // time.
    listening_ = false;
}

void CardCountModel::onGameInitComplete() {
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &CardCountModel::onArrayVoOP);
    listening_ = true;
}

void CardCountModel::destory() {
    stopListening();
    voArrayChange_SN.removeAll();
    BaseModel::destory();
}

bool CardCountModel::hasObtained(std::int32_t xid) {
    return gamevo::GameVOManager::getInstance().getCardcountVOByxid(xid) != nullptr;
}

void CardCountModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    // The store's signal carries the type of the merged records, and merges of other types are
    // dropped here.
    if (type == typeid(gamevo::CardcountVO)) voArrayChange_SN.dispatch();
}

}  // namespace models
