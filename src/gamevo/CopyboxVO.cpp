/*
 * Defines the table of CopyboxVO from the attribute list in its header.
 */
#include "gamevo/CopyboxVO.h"

namespace gamevo {

GAMEVO_TABLE(CopyboxVO, GAMEVO_COPYBOXVO)

}  // namespace gamevo
