/*
 * Turns the store's plunder targets into display rows and a plunder reply into the switch to
 * battle. Once onGameInitComplete has run, two listeners drive it: merged target records mark the
 * rows stale and fire modelUpdata_SN, and the next read of the list rebuilds it; a plunder reply
 * records its outcome and raises the battle event. The requests return nothing themselves.
 */
#include "models/LueduoModel.h"

#include <algorithm>

#include "core/CoreSwitchEvent.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/LueduopersionVO.h"
#include "models/LueduoItemData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "xmldata/XMLDataManager.h"

namespace models {

LueduoModel::LueduoModel() = default;

LueduoModel::~LueduoModel() {
    unsubscribe();
}

void LueduoModel::onGameInitComplete() {
    // The flag pairs one subscription with one removal, so repeated calls here or in unsubscribe
    // do nothing.
    if (subscribed_) return;
    net::S2CHanlder::instance().message_SN.add(this, &LueduoModel::onMessage);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &LueduoModel::onArrayVoOP);
    subscribed_ = true;
}

void LueduoModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // existing() can give null, and then there is no dispatcher to leave.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &LueduoModel::onMessage);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &LueduoModel::onArrayVoOP);
}

void LueduoModel::destory() {
    unsubscribe();
    rows_.clear();
    rowsBuilt_ = false;
    rowsStale_ = false;
    BaseModel::destory();
}

void LueduoModel::requestLueduoInfo() {
    net::C2SEmitter::requestLueduo();
}

void LueduoModel::lueduo(std::int32_t userId, std::int32_t itemId, std::int32_t userType) {
    net::C2SEmitter::lueduoPerson(userId, itemId, userType);
}

const std::vector<std::shared_ptr<LueduoItemData>>& LueduoModel::lueduoItemDataArray() {
    if (rowsBuilt_ && !rowsStale_) return rows_;
    // Callers hold a reference to this same vector, so a rebuild replaces the rows under them; an
    // iteration must not span one.
    rows_.clear();
    for (const auto& record : gamevo::GameVOManager::getInstance().lueduopersions()) {
        auto row = std::make_shared<LueduoItemData>();
        row->setData(record);
        rows_.push_back(std::move(row));
    }
    // pro() is finite, so the order is strict.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const auto& a, const auto& b) { return a->pro() > b->pro(); });
    rowsBuilt_ = true;
    rowsStale_ = false;
    return rows_;
}

std::shared_ptr<const xmldata::Node_lveduo_pro> LueduoModel::convertProToNode(double pro) {
    const auto& table = xmldata::XMLDataManager::Node_lveduo_proArray;
    if (!table) return nullptr;
    return xmldata::plunderLabel(*table, pro);
}

void LueduoModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type != typeid(gamevo::LueduopersionVO)) return;
    // Marked before the signal, so that a listener reading the list at once gets rebuilt rows.
    rowsStale_ = true;
    modelUpdata_SN.dispatch();
}

void LueduoModel::onMessage(const std::string& handler) {
    if (handler != REQ_RobUserHandler) return;
    const auto& extra = gamevo::GameVOManager::getInstance().extrdata();
    // Set before the event is raised, so whoever handles the switch reads this plunder's outcome;
    // missing extras count as no fragment.
    hasLuoduoSuccess = extra && extra->hasRewardSuipian() > 0;
    core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Lueduo);
}

}  // namespace models
