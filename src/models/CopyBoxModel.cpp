/*
 * Turns the store's chest records into view entries and remembers a chest that a reply has just
 * added. The store's change signal marks the list stale, and the next read rebuilds it. Listening
 * runs from game-init until destory or destruction.
 */
#include "models/CopyBoxModel.h"

#include "gamevo/CopyboxVO.h"
#include "gamevo/GameVOManager.h"
#include "net/C2SEmitter.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {
gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}
}  // namespace

CopyBoxModel::CopyBoxModel() = default;

CopyBoxModel::~CopyBoxModel() {
    // The store is a shared instance, so its signal must let go of this object before it is gone.
    stopListening();
}

void CopyBoxModel::onGameInitComplete() {
    // A repeated game-init must not add a second listener.
    if (listening_) return;
    store().arrayVoOP_SN.add(this, &CopyBoxModel::onArrayVoOP);
    listening_ = true;
}

void CopyBoxModel::stopListening() {
    if (listening_) store().arrayVoOP_SN.remove(this, &CopyBoxModel::onArrayVoOP);
    listening_ = false;
}

void CopyBoxModel::destory() {
    stopListening();
    voArrayChange.removeAll();
    couldShowCopyBox = false;
    boxes_.clear();
    stale_ = true;
    BaseModel::destory();
}

void CopyBoxModel::onArrayVoOP(std::type_index type,
                               const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != typeid(gamevo::CopyboxVO)) return;
    // Set before the dispatch below, so a listener that reads the list gets the new state.
    stale_ = true;
    // Only the first touched record tells whether this reply added a chest.
    if (!touched.empty()) {
        if (const auto* first = dynamic_cast<const gamevo::CopyboxVO*>(touched.front().get());
            first && first->modifyType() == 1) {
            couldShowCopyBox = true;
            showCopyBoxId = first->id();
        }
    }
    voArrayChange.dispatch();
}

const CopyBoxModel::CopyBoxList& CopyBoxModel::copyBoxDataArray() {
    // The reference stays the same vector, refilled after a change; copy the entries to keep them
    // longer.
    if (!stale_) return boxes_;
    boxes_.clear();
    for (const auto& record : store().copyboxs()) {
        if (!record || record->modifyType() < 0) continue;
        auto data = std::make_shared<CopyBoxData>();
        data->copyBoxVo = record;
        data->copyBoxXml = xmldata::XMLDataManager::getCopy_boxById(record->id());
        if (data->copyBoxXml)
            data->itemXml = xmldata::XMLDataManager::getItemById(data->copyBoxXml->reward_item);
        // An entry is kept even without table rows, so readers must check both row pointers.
        boxes_.push_back(std::move(data));
    }
    stale_ = false;
    return boxes_;
}

std::shared_ptr<CopyBoxData> CopyBoxModel::getCopyBoxDataById(std::int32_t id) {
    for (const auto& box : copyBoxDataArray())
        if (box->copyBoxVo->id() == id) return box;
    return nullptr;
}

void CopyBoxModel::lingquCopyBox(std::int32_t id) {
    net::C2SEmitter::lingquCopyBox(id);
}

}  // namespace models
