/*
 * Turns the plan table and the claimed list in the store's record into rows a window can show, and
 * sends the buy and claim requests. A change signal from the record marks the rows stale and is
 * passed on to the model's own listeners; the rows are rebuilt at the next read. Sending a request
 * changes nothing here: the claimed marks move once the record itself does.
 */
#include "models/GrowthModel.h"

#include <algorithm>
#include <limits>

#include "gamevo/ChengzhangVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Logger.h"
#include "net/C2SEmitter.h"
#include "xmldata/ConstReader.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

std::int32_t playerLevel() {
    const auto user = gamevo::GameVOManager::getInstance().user();
    return user ? static_cast<std::int32_t>(user->userLevel()) : 0;
}

std::int32_t playerVip() {
    const auto user = gamevo::GameVOManager::getInstance().user();
    return user ? static_cast<std::int32_t>(user->vipLevel()) : 0;
}

}  // namespace

// False without a table row. Whether the row was already claimed is not tested; that is
// `isLingqu`.
bool GrowthPlanData::levelCouldLingqu() const {
    return xml && playerLevel() >= xml->lv_limit;
}

GrowthModel::GrowthModel() = default;

GrowthModel::~GrowthModel() {
    stopListening();
}

void GrowthModel::onGameInitComplete() {
    // Dropping the old subscription first keeps a repeated call from adding the handler twice or
    // leaving it on a former record.
    stopListening();
    growthVo = gamevo::GameVOManager::getInstance().chengzhang();
    if (growthVo) growthVo->changAttr_SN.add(this, &GrowthModel::onChange);
    needFresh = true;
}

void GrowthModel::stopListening() {
    if (growthVo) growthVo->changAttr_SN.remove(this, &GrowthModel::onChange);
    growthVo.reset();
}

void GrowthModel::destory() {
    stopListening();
    _rewardsArray.clear();
    BaseModel::destory();
}

// Falls back to the store's record while none is bound, so the checks work before
// onGameInitComplete.
std::shared_ptr<gamevo::ChengzhangVO> GrowthModel::record() const {
    return growthVo ? growthVo : gamevo::GameVOManager::getInstance().chengzhang();
}

void GrowthModel::onChange(std::string_view name, const gamevo::AttrValue&, const gamevo::AttrValue&,
                           gamevo::BaseVo&) {
    // The mark must precede the dispatch: a listener that reads the rows at once would otherwise
    // get the old ones.
    if (name == "lingquMsg") needFresh = true;
    modelUpdata_SN.dispatch();
}

std::int32_t GrowthModel::getTotalRewardCash() {
    // Summed in 64 bits so that the clamp sees the true total and not an overflowed one.
    std::int64_t total = 0;
    for (const auto& row : *xmldata::XMLDataManager::Node_jihuaArray)
        if (row) total += row->cash;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const std::vector<std::shared_ptr<GrowthPlanData>>& GrowthModel::rewardsArray() {
    // An empty list is built again even when not stale, which covers a read after destory() has
    // cleared it.
    if (!needFresh && !_rewardsArray.empty()) return _rewardsArray;
    needFresh = false;
    _rewardsArray.clear();
    std::vector<int> claimed;
    if (const auto plan = record(); plan && plan->hasInit()) {
        if (auto read = xmldata::jsonIntArray(plan->lingquMsg().value_or("")))
            claimed = std::move(*read);
        else
            lightmvc::Logger().warn("growth plan claimed list is no JSON array: nothing claimed");
    }
    for (const auto& row : *xmldata::XMLDataManager::Node_jihuaArray) {
        if (!row) continue;
        // Each rebuild makes new row objects. A pointer kept from an earlier read keeps its old
        // claimed mark.
        auto data = std::make_shared<GrowthPlanData>();
        data->xml = row;
        data->isLingqu = std::find(claimed.begin(), claimed.end(), row->id) != claimed.end();
        _rewardsArray.push_back(std::move(data));
    }
    return _rewardsArray;
}

std::int32_t GrowthModel::jihuaNeedVipLevel() const {
    return xmldata::ConstReader::intValue(NeedVipKey);
}

std::int32_t GrowthModel::jihuaNeedCash() const {
    return xmldata::ConstReader::intValue(NeedCashKey);
}

bool GrowthModel::isAreadyBuy() const {
    const auto plan = record();
    return plan && plan->hasGoumai() > 0;
}

bool GrowthModel::isVipLevelCanAfford() const {
    return playerVip() >= jihuaNeedVipLevel();
}

void GrowthModel::buyGrowthPlan() {
    net::C2SEmitter::buyChengzhangjihua();
}

void GrowthModel::lingqu(std::int32_t id) {
    net::C2SEmitter::lingquChengzhangReward(id);
}

}  // namespace models
