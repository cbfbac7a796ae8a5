/*
 * Defines the table of DengjirankVO from the attribute list in its header.
 */
#include "gamevo/DengjirankVO.h"

namespace gamevo {

GAMEVO_TABLE(DengjirankVO, GAMEVO_DENGJIRANKVO)

}  // namespace gamevo
