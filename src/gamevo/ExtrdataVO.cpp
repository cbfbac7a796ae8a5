/*
 * Defines the table of ExtrdataVO from the attribute list in its header.
 */
#include "gamevo/ExtrdataVO.h"

namespace gamevo {

GAMEVO_TABLE(ExtrdataVO, GAMEVO_EXTRDATAVO)

}  // namespace gamevo
