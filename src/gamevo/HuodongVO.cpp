/*
 * Expands the table for HuodongVO, which declares no KeyAttr because a single part is not looked
 * up by key.
 */
#include "gamevo/HuodongVO.h"

namespace gamevo {

GAMEVO_TABLE(HuodongVO, GAMEVO_HUODONGVO)

}  // namespace gamevo
