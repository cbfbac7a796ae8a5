#include "gamevo/BanghuiselfdataVO.h"

namespace gamevo {

GAMEVO_TABLE(BanghuiselfdataVO, GAMEVO_BANGHUISELFDATAVO)

}  // namespace gamevo
