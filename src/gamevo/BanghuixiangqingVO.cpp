#include "gamevo/BanghuixiangqingVO.h"

namespace gamevo {

GAMEVO_TABLE(BanghuixiangqingVO, GAMEVO_BANGHUIXIANGQINGVO)

}  // namespace gamevo
