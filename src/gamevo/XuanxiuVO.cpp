/*
 * Feeds the header's field list to GAMEVO_TABLE for XuanxiuVO, in a single translation unit.
 */
#include "gamevo/XuanxiuVO.h"

namespace gamevo {

GAMEVO_TABLE(XuanxiuVO, GAMEVO_XUANXIUVO)

}  // namespace gamevo
