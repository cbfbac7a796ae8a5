/*
 * Fetches both element rows and picks a pair of factors by how the attacker's row refers to the
 * defender.
 */
#include "battle/WuxingHelper.h"

#include <string>

#include "battle/BattleDataError.h"
#include "xmldata/XMLDataManager.h"

namespace battle {

std::array<double, 2> WuxingHelper::compareWuxing(std::int32_t attacker, std::int32_t defender) {
    const auto a = xmldata::XMLDataManager::getWuxingById(attacker);
    const auto d = xmldata::XMLDataManager::getWuxingById(defender);
    // If both rows are missing, the message names the attacker.
    if (!a || !d) throw BattleDataError("no element row " + std::to_string(a ? defender : attacker));
    // Each factor comes from its own side's row, so one side's kezhi_var pairs with the other's
    // beike_var.
    if (a->kezhi == defender) return {a->kezhi_var, d->beike_var};
    if (a->beike == defender) return {a->beike_var, d->kezhi_var};
    return {static_cast<double>(a->putong), static_cast<double>(d->putong)};
}

}  // namespace battle
