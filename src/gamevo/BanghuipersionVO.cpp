#include "gamevo/BanghuipersionVO.h"

namespace gamevo {

GAMEVO_TABLE(BanghuipersionVO, GAMEVO_BANGHUIPERSIONVO)

}  // namespace gamevo
