/*
 * Builds skill views and converts between a level with its partial experience and one total
 * figure. Both directions of the conversion read the same cumulative table, which is built from
 * the upgrade rows on first use and kept until resetExpTable empties it. make uses the total to
 * fix a view's devour value at creation, whereas totalExp reads the record afresh.
 */
#include "models/SkillData.h"

#include <algorithm>
#include <limits>

#include "gamevo/SkillVO.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Entry k is the need_pro of the first k upgrade rows in file order; entry 0 is 0.
std::vector<std::int64_t>& expTable() {
    static std::vector<std::int64_t> table;
    return table;
}

const std::vector<std::int64_t>& cumulative() {
    auto& table = expTable();
    // A built table holds at least the leading 0, so emptiness can only mean that it was not built
    // yet or was reset.
    if (table.empty()) {
        table.push_back(0);
        for (const auto& row : *XMLDataManager::Node_skill_upgradeArray)
            table.push_back(table.back() + row->need_pro);
    }
    return table;
}

}  // namespace

std::shared_ptr<SkillData> SkillData::make(std::shared_ptr<gamevo::SkillVO> record) {
    if (!record) return nullptr;
    auto row = XMLDataManager::getSkillById(record->xid());
    auto levelRow = XMLDataManager::getSkill_upgradeById(record->level());
    if (!row || !levelRow) return nullptr;
    auto view = std::make_shared<SkillData>();
    const std::int32_t total = getTotalExpOnLevel(record->level(), record->exp());
    // Computed before the moves below, which leave row and record empty.
    view->tunshiExp = xmldata::skillFodderExp(*row, total, TunshiModulus());
    view->skillXml = std::move(row);
    view->skillLevelXml = std::move(levelRow);
    view->skillVo = std::move(record);
    return view;
}

bool SkillData::isArmed() const {
    return skillVo && skillVo->cardId() > 0;
}

std::int32_t SkillData::totalExp() const {
    return skillVo ? getTotalExpOnLevel(skillVo->level(), skillVo->exp()) : 0;
}

// If the first levels need 100, 200 and 300, the table is 0, 100, 300, 600, and level 3 with 50
// gives 300 + 50 = 350.
std::int32_t SkillData::getTotalExpOnLevel(std::int32_t level, std::int32_t exp) {
    const auto& table = cumulative();
    const std::int64_t below = std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0,
                                                        static_cast<std::int64_t>(table.size()) - 1);
    return held32(table[static_cast<std::size_t>(below)] + exp);
}

SkillLevelExp SkillData::getLevelOnTotalExp(std::int64_t total) {
    const auto& table = cumulative();
    const std::int64_t t = std::max<std::int64_t>(total, 0);
    // Finds the first entry greater than the total, so a total exactly on a boundary already
    // belongs to the next level. With the table 0, 100, 300, 600, a total of 300 is level 3 with
    // 0, 350 is level 3 with 50, and 600 reaches the end and gives level 4. Entry 0 is never above
    // a total held to at least 0, which keeps k - 1 a valid index.
    const auto above = std::upper_bound(table.begin(), table.end(), t);
    const auto top = static_cast<std::int32_t>(table.size());
    if (above == table.end()) return {top, 0, 0};
    const auto k = static_cast<std::int32_t>(above - table.begin());
    const auto row = XMLDataManager::getSkill_upgradeById(k);
    return {k, held32(t - table[static_cast<std::size_t>(k - 1)]), row ? row->need_pro : 0};
}

double SkillData::TunshiModulus() {
    return xmldata::ConstReader::value("skill_exp_percent");
}

std::int32_t SkillData::calcalTunshiCost(const Set& fodder) {
    std::int64_t sum = 0;
    for (const auto& view : fodder)
        if (view && view->skillXml) sum += view->skillXml->cost_money;
    return held32(sum);
}

void SkillData::resetExpTable() {
    expTable().clear();
}

}  // namespace models
