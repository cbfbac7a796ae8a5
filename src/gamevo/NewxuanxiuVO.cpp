/*
 * Supplies the table whose `create()` makes the store's one draw-state object.
 */
#include "gamevo/NewxuanxiuVO.h"

namespace gamevo {

GAMEVO_TABLE(NewxuanxiuVO, GAMEVO_NEWXUANXIUVO)

}  // namespace gamevo
