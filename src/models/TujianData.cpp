/*
 * Builds the view of one codex entry by copying the needed kinds from its row and ordering them
 * once by weight. The order is fixed from then on, while the obtained count is worked out again at
 * each call.
 */
#include "models/TujianData.h"

#include <algorithm>
#include <utility>

#include "models/CardCountModel.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace models {

namespace {

// The 1000 outranks stars as long as these stay below it: an obtained 3-star kind weighs 1003, a
// missing 5-star kind 5.
int kindWeight(std::int32_t kind) {
    int weight = CardCountModel::hasObtained(kind) ? 1000 : 0;
    if (const auto row = xmldata::XMLDataManager::getKapaiById(kind)) weight += row->star;
    return weight;
}

}  // namespace

TujianData::TujianData(std::shared_ptr<const xmldata::Node_tujian> row, std::shared_ptr<gamevo::TujianVO> vo)
    : tujianXml(std::move(row)), tujianVo(std::move(vo)) {
    if (!tujianXml) return;
    for (const int kind : xmldata::tujianNeedCards(*tujianXml)) needCardIdArray.push_back(kind);
    // Obtained kinds first, then the higher star; the weights are read once.
    std::vector<std::pair<int, std::int32_t>> weighted;
    for (const auto kind : needCardIdArray) weighted.emplace_back(kindWeight(kind), kind);
    // A stable sort keeps kinds of equal weight in the row's order.
    std::stable_sort(weighted.begin(), weighted.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < weighted.size(); ++i) needCardIdArray[i] = weighted[i].second;
    needCardTotalKinds = static_cast<int>(needCardIdArray.size());
}

int TujianData::areadyHadKinds() const {
    return static_cast<int>(
        std::count_if(needCardIdArray.begin(), needCardIdArray.end(), &CardCountModel::hasObtained));
}

}  // namespace models
