#include "gamevo/BonusVO.h"

namespace gamevo {

GAMEVO_TABLE(BonusVO, GAMEVO_BONUSVO)

}  // namespace gamevo
