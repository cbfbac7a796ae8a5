/*
 * Defines the table that creates the store's one gift-pack object.
 */
#include "gamevo/RewardsVO.h"

namespace gamevo {

GAMEVO_TABLE(RewardsVO, GAMEVO_REWARDSVO)

}  // namespace gamevo
