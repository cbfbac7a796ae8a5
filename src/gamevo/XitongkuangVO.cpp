#include "gamevo/XitongkuangVO.h"

namespace gamevo {

GAMEVO_TABLE(XitongkuangVO, GAMEVO_XITONGKUANGVO)

}  // namespace gamevo
