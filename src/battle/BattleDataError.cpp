/*
 * Puts "battle record: " before the text that what() returns.
 */
#include "battle/BattleDataError.h"

namespace battle {

BattleDataError::BattleDataError(const std::string& what) : std::runtime_error("battle record: " + what) {}

}  // namespace battle
