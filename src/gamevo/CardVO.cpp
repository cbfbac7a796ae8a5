#include "gamevo/CardVO.h"

namespace gamevo {

GAMEVO_TABLE(CardVO, GAMEVO_CARDVO)

}  // namespace gamevo
