#include "gamevo/EquipVO.h"

namespace gamevo {

GAMEVO_TABLE(EquipVO, GAMEVO_EQUIPVO)

}  // namespace gamevo
