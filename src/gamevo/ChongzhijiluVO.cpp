/*
 * Defines the table of ChongzhijiluVO from the attribute list in its header.
 */
#include "gamevo/ChongzhijiluVO.h"

namespace gamevo {

GAMEVO_TABLE(ChongzhijiluVO, GAMEVO_CHONGZHIJILUVO)

}  // namespace gamevo
