#include "gamevo/TujianVO.h"

namespace gamevo {

GAMEVO_TABLE(TujianVO, GAMEVO_TUJIANVO)

}  // namespace gamevo
