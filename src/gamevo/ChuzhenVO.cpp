/*
 * Defines the table of ChuzhenVO from the attribute list in its header.
 */
#include "gamevo/ChuzhenVO.h"

namespace gamevo {

GAMEVO_TABLE(ChuzhenVO, GAMEVO_CHUZHENVO)

}  // namespace gamevo
