/*
 * Answers which bonds a card belongs to and how complete each one is. A static index from base
 * card to bonds is built from the bond table, and a second map holds one live record per bond. A
 * line-up change only marks the live map stale; the next live query rebuilds it by marking each
 * line-up card in the bonds the index gives for it.
 */
#include "models/JibanModel.h"

#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/ChuzhenModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanStaticData.h"
#include "xmldata/XMLDataManager.h"

namespace models {

using xmldata::XMLDataManager;

JibanModel::~JibanModel() {
    stopListening();
}

void JibanModel::stopListening() {
    // If the lock fails, the line-up model is already gone and there is nothing to unsubscribe
    // from.
    if (const auto lineUp = lineUp_.lock()) lineUp->modelUpdata_SN.remove(this, &JibanModel::onLineUpChange);
    lineUp_.reset();
}

void JibanModel::onGameInitComplete() {
    buildIndex();
    const auto lineUp = lightmvc::Context::getInsance().inject().getInstance<ChuzhenModel>();
    lineUp_ = lineUp;
    if (lineUp) lineUp->modelUpdata_SN.add(this, &JibanModel::onLineUpChange);
    stale_ = true;
}

void JibanModel::destory() {
    stopListening();
    index_.clear();
    dynamic_.clear();
    // Cleared along with the index, so a later query builds it again instead of reading an empty
    // map as "no bonds".
    indexed_ = false;
    BaseModel::destory();
}

void JibanModel::onLineUpChange() {
    stale_ = true;
}

bool JibanModel::isStale() {
    if (stale_) return true;
    const auto lineUp = lineUp_.lock();
    // The generation number also catches a new parse that has not set the flag through the signal.
    // With the line-up model gone, only the flag counts.
    return lineUp && lineUp->parseGeneration() != builtFrom_;
}

void JibanModel::buildIndex() {
    index_.clear();
    for (const auto& row : *XMLDataManager::Node_jibanArray) {
        auto bond = std::make_shared<JibanStaticData>();
        bond->setNode(row);
        for (const std::int32_t member : bond->baseKids) {
            auto& list = index_[member];
            // A member named twice files its bond once.
            if (list.empty() || list.back() != bond) list.push_back(bond);
        }
    }
    indexed_ = true;
}

void JibanModel::rebuild() {
    if (!indexed_) buildIndex();
    dynamic_.clear();
    for (const auto& row : *XMLDataManager::Node_jibanArray) {
        // Live records are replaced, not updated, so one obtained before a rebuild keeps its old
        // marks; query again after a change.
        auto bond = std::make_shared<JibanDynamicData>();
        bond->reset(row);
        dynamic_[bond->jibanId] = std::move(bond);
    }
    // Without a line-up model the records stay as reset, with no member marked.
    if (const auto lineUp = lineUp_.lock()) {
        builtFrom_ = lineUp->parseGeneration();
        for (const auto& card : lineUp->getChuzhenCardDataArray()) {
            const auto row = card->cardXml();
            if (!row) continue;
            // The index narrows the work to bonds that list this base card. Two line-up cards with
            // the same base card just set the same mark twice.
            for (const auto& bond : staticBondsOf(row->base_card))
                if (const auto it = dynamic_.find(bond->id); it != dynamic_.end())
                    it->second->putKapai(row->base_card);
        }
    }
    stale_ = false;
}

const std::vector<std::shared_ptr<JibanStaticData>>& JibanModel::staticBondsOf(std::int32_t baseKid) {
    // Shared empty list, so that a reference can be returned for a base card in no bond.
    static const std::vector<std::shared_ptr<JibanStaticData>> none;
    if (!indexed_) buildIndex();
    const auto it = index_.find(baseKid);
    return it == index_.end() ? none : it->second;
}

std::optional<JibanModel::DynamicList> JibanModel::getJibanDynamicArray(std::int32_t kind) {
    const auto row = XMLDataManager::getKapaiById(kind);
    // A kind with no card row is taken to be a base card id itself.
    const std::int32_t base = row ? row->base_card : kind;
    if (isStale()) rebuild();
    const auto& bonds = staticBondsOf(base);
    // Being in no bond gives nullopt, not an empty list, so callers can tell the case apart.
    if (bonds.empty()) return std::nullopt;
    DynamicList result;
    result.reserve(bonds.size());
    for (const auto& bond : bonds)
        if (const auto it = dynamic_.find(bond->id); it != dynamic_.end()) result.push_back(it->second);
    return result;
}

std::shared_ptr<JibanDynamicData> JibanModel::getJibanDynamicData(std::int32_t jibanId) {
    if (isStale()) rebuild();
    const auto it = dynamic_.find(jibanId);
    return it == dynamic_.end() ? nullptr : it->second;
}

}  // namespace models
