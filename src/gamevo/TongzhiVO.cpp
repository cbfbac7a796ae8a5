#include "gamevo/TongzhiVO.h"

namespace gamevo {

GAMEVO_TABLE(TongzhiVO, GAMEVO_TONGZHIVO)

}  // namespace gamevo
