/*
 * Expands the purchase count table from a list with a single attribute, `shengwangBuyItems`.
 */
#include "gamevo/LimitbuyVO.h"

namespace gamevo {

GAMEVO_TABLE(LimitbuyVO, GAMEVO_LIMITBUYVO)

}  // namespace gamevo
