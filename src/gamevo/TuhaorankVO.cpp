#include "gamevo/TuhaorankVO.h"

namespace gamevo {

GAMEVO_TABLE(TuhaorankVO, GAMEVO_TUHAORANKVO)

}  // namespace gamevo
