/*
 * Expands the mine log table, whose list must keep `id` because KeyAttr names it.
 */
#include "gamevo/JinkuanglogVO.h"

namespace gamevo {

GAMEVO_TABLE(JinkuanglogVO, GAMEVO_JINKUANGLOGVO)

}  // namespace gamevo
