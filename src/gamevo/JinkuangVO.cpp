/*
 * Expands the mine state table from the two attributes listed in the header.
 */
#include "gamevo/JinkuangVO.h"

namespace gamevo {

GAMEVO_TABLE(JinkuangVO, GAMEVO_JINKUANGVO)

}  // namespace gamevo
