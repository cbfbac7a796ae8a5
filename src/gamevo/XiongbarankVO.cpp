#include "gamevo/XiongbarankVO.h"

namespace gamevo {

GAMEVO_TABLE(XiongbarankVO, GAMEVO_XIONGBARANKVO)

}  // namespace gamevo
