/*
 * Defines the table of ChengzhangVO from the attribute list in its header.
 */
#include "gamevo/ChengzhangVO.h"

namespace gamevo {

GAMEVO_TABLE(ChengzhangVO, GAMEVO_CHENGZHANGVO)

}  // namespace gamevo
