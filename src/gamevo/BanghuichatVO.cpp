#include "gamevo/BanghuichatVO.h"

namespace gamevo {

GAMEVO_TABLE(BanghuichatVO, GAMEVO_BANGHUICHATVO)

}  // namespace gamevo
