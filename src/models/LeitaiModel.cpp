/*
 * Serves the arena: it sends the requests, keeps sorted opponent rows and finds rank bands. Rows
 * are built lazily from the store; a change of the opponent records marks them stale, and the next
 * read rebuilds them. Replies to a challenge either raise the switch to the arena battle or, on a
 * data mismatch, fetch the arena's information again.
 */
#include "models/LeitaiModel.h"

#include <algorithm>
#include <cmath>

#include "core/CoreSwitchEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/LeitaiVO.h"
#include "gamevo/LeitaipersionVO.h"
#include "models/LeitaiItemData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

// A constant cut to an integer; an absent one reads as 0 (read again later).
std::int32_t constantOf(const char* key) {
    const auto row = xmldata::XMLDataManager::getConstById(key);
    if (!row || !std::isfinite(row->value)) return 0;
    // Cuts 12.9 to 12. A value at or beyond either 32-bit limit gives 0 instead of being clamped,
    // which keeps the cast defined.
    const double cut = std::trunc(row->value);
    if (cut <= -2147483648.0 || cut >= 2147483647.0) return 0;
    return static_cast<std::int32_t>(cut);
}

}  // namespace

LeitaiModel::LeitaiModel() = default;

LeitaiModel::~LeitaiModel() {
    unsubscribe();
}

void LeitaiModel::onGameInitComplete() {
    if (subscribed_) return;
    net::S2CHanlder::instance().message_SN.add(this, &LeitaiModel::onMessage);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &LeitaiModel::onOptMessage);
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.add(this, &LeitaiModel::onArrayVoOP);
    subscribed_ = true;
}

void LeitaiModel::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // The dispatcher may be absent by now; then just the store's handler is left to remove.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing()) {
        dispatcher->message_SN.remove(this, &LeitaiModel::onMessage);
        dispatcher->Opt_Message_SN.remove(this, &LeitaiModel::onOptMessage);
    }
    gamevo::GameVOManager::getInstance().arrayVoOP_SN.remove(this, &LeitaiModel::onArrayVoOP);
}

void LeitaiModel::destory() {
    unsubscribe();
    leitaiVoArrayChange_SN.removeAll();
    rows_.clear();
    // Clearing the flags with the lists makes the next read build them anew instead of returning
    // the emptied ones.
    rowsBuilt_ = false;
    rowsStale_ = false;
    rankRows_.clear();
    rankRowsRead_ = false;
    cacheBoxXml.reset();
    BaseModel::destory();
}

void LeitaiModel::requestLeitaiInfo() {
    net::C2SEmitter::getLeitaiInfo();
}

void LeitaiModel::lingquBaoxiang() {
    net::C2SEmitter::LingquBaoxiang();
}

void LeitaiModel::updateBox() {
    net::C2SEmitter::updateBox();
}

void LeitaiModel::fightLeitai(std::int32_t userId, std::int32_t rank, std::int32_t useCash) {
    // Keeps the band of the challenged rank in cacheBoxXml before the request goes out.
    setCacheRank(rank);
    net::C2SEmitter::TiaozhanLeitai(userId, rank, useCash);
}

void LeitaiModel::setCacheRank(std::int32_t rank) {
    cacheBoxXml = getNodeRankByRank(rank);
}

const std::shared_ptr<gamevo::LeitaiVO>& LeitaiModel::leitaiVO() const {
    return gamevo::GameVOManager::getInstance().leitai();
}

// The returned reference is to the member list, so a rebuild changes what a caller still holds.
// The stable sort leaves opponents of equal rank in store order.
const std::vector<std::shared_ptr<LeitaiItemData>>& LeitaiModel::leitaiItemDataArray() {
    if (rowsBuilt_ && !rowsStale_) return rows_;
    rows_.clear();
    for (const auto& record : gamevo::GameVOManager::getInstance().leitaipersions()) {
        auto row = std::make_shared<LeitaiItemData>();
        row->setData(record);
        rows_.push_back(std::move(row));
    }
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const auto& a, const auto& b) { return a->rank() < b->rank(); });
    rowsBuilt_ = true;
    rowsStale_ = false;
    return rows_;
}

// Copies the table's row pointers on the first call and serves that copy until destory.
const std::vector<std::shared_ptr<const xmldata::Node_rank>>& LeitaiModel::rankXmlArray() {
    if (!rankRowsRead_) {
        if (const auto& table = xmldata::XMLDataManager::Node_rankArray) rankRows_ = *table;
        rankRowsRead_ = true;
    }
    return rankRows_;
}

std::shared_ptr<const xmldata::Node_rank> LeitaiModel::currentBoxXml() {
    const auto& record = leitaiVO();
    // Without an arena record the band of rank 0 is looked up.
    return getNodeRankByRank(record ? record->lastRank() : 0);
}

std::shared_ptr<const xmldata::Node_rank> LeitaiModel::getNodeRankByRank(std::int32_t rank) {
    return xmldata::rankBand(rankXmlArray(), rank);
}

std::int32_t LeitaiModel::getLeitaiCostFlag() {
    // 0 doubles as the mark for not yet read, so a constant that is absent or really 0 is looked
    // up on each call.
    if (costFlag_ == 0) costFlag_ = constantOf("leitai_qizhi_num");
    return costFlag_;
}

std::int32_t LeitaiModel::getTimeToMoneyUnit() {
    if (timeUnit_ == 0) timeUnit_ = constantOf("fight_time_unit");
    return timeUnit_;
}

void LeitaiModel::onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>&) {
    if (type != typeid(gamevo::LeitaipersionVO)) return;
    // Must precede the dispatch: a listener that asks for the rows at once then gets rebuilt ones.
    rowsStale_ = true;
    leitaiVoArrayChange_SN.dispatch();
}

void LeitaiModel::onMessage(const std::string& handler) {
    // The switch takes effect a moment later, after the views' own handlers.
    if (handler == REQ_ChallengeLeitaiHanlder) core::CoreSwitchEvent::raise(core::CoreSwitchEvent::Leitai);
}

void LeitaiModel::onOptMessage(const std::string& handler, std::int32_t code) {
    // Other codes of the challenge are ignored here.
    if (handler == REQ_ChallengeLeitaiHanlder && code == DataDiff_Code) requestLeitaiInfo();
}

}  // namespace models
