/*
 * Defines the table of BattlekapaiVO from the attribute list in its header.
 */
#include "gamevo/BattlekapaiVO.h"

namespace gamevo {

GAMEVO_TABLE(BattlekapaiVO, GAMEVO_BATTLEKAPAIVO)

}  // namespace gamevo
