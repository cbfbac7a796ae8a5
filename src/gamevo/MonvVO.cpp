#include "gamevo/MonvVO.h"

namespace gamevo {

GAMEVO_TABLE(MonvVO, GAMEVO_MONVVO)

}  // namespace gamevo
