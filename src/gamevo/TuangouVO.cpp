#include "gamevo/TuangouVO.h"

namespace gamevo {

GAMEVO_TABLE(TuangouVO, GAMEVO_TUANGOUVO)

}  // namespace gamevo
