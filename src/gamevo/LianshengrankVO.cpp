/*
 * Expands the win-streak table; rows are keyed by `uid`, not by `rank`.
 */
#include "gamevo/LianshengrankVO.h"

namespace gamevo {

GAMEVO_TABLE(LianshengrankVO, GAMEVO_LIANSHENGRANKVO)

}  // namespace gamevo
