/*
 * Defines the table of BattleVO from the attribute list in its header.
 */
#include "gamevo/BattleVO.h"

namespace gamevo {

GAMEVO_TABLE(BattleVO, GAMEVO_BATTLEVO)

}  // namespace gamevo
