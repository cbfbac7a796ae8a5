#include "gamevo/ItemVO.h"

namespace gamevo {

GAMEVO_TABLE(ItemVO, GAMEVO_ITEMVO)

}  // namespace gamevo
