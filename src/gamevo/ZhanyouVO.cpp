/*
 * Hands the header's field list to GAMEVO_TABLE for ZhanyouVO, outside the class.
 */
#include "gamevo/ZhanyouVO.h"

namespace gamevo {

GAMEVO_TABLE(ZhanyouVO, GAMEVO_ZHANYOUVO)

}  // namespace gamevo
