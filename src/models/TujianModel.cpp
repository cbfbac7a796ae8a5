/*
 * Keeps a cached list of codex entry views in step with the store. A merge of claims just marks
 * the list stale and signals; the next read rebuilds it from the table and the store's claim
 * records. Listening starts at init and ends at destory() or destruction.
 */
#include "models/TujianModel.h"

#include <algorithm>

#include "gamevo/GameVOManager.h"
#include "gamevo/TujianVO.h"
#include "models/TujianData.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace models {

TujianModel::~TujianModel() {
    stopListening();
}

void TujianModel::stopListening() {
    if (listening_) gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &TujianModel::onArrayVoOP);
    listening_ = false;
}

void TujianModel::onGameInitComplete() {
    // The flag keeps a repeated init from adding the listener twice.
    if (!listening_) gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &TujianModel::onArrayVoOP);
    listening_ = true;
    stale_ = true;
}

void TujianModel::destory() {
    stopListening();
    tujianArrayChange_SN.removeAll();
    entries_.clear();
    BaseModel::destory();
}

const std::vector<std::shared_ptr<TujianData>>& TujianModel::tujianDataArray() {
    // The returned reference is to the cache itself, so a later rebuild replaces its contents
    // under a caller that still holds it.
    if (!stale_) return entries_;
    entries_.clear();
    const auto& store = gamevo::GameVOManager::getInstance();
    for (const auto& row : *xmldata::XMLDataManager::Node_tujianArray)
        entries_.push_back(std::make_shared<TujianData>(row, store.getTujianVOByxid(row->id)));
    // Unclaimed entries first; table order within each group.
    std::stable_partition(entries_.begin(), entries_.end(),
                          [](const auto& entry) { return !entry->isAreadyLingqu(); });
    stale_ = false;
    return entries_;
}

void TujianModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type != typeid(gamevo::TujianVO)) return;
    // Set before the dispatch, so a listener that reads the list at once gets the rebuilt one.
    stale_ = true;
    tujianArrayChange_SN.dispatch();
}

}  // namespace models
