#include "gamevo/CopyVO.h"

namespace gamevo {

GAMEVO_TABLE(CopyVO, GAMEVO_COPYVO)

}  // namespace gamevo
