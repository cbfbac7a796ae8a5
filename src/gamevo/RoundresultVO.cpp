/*
 * Turns the attribute list into the table that keys duels by `id`.
 */
#include "gamevo/RoundresultVO.h"

namespace gamevo {

GAMEVO_TABLE(RoundresultVO, GAMEVO_ROUNDRESULTVO)

}  // namespace gamevo
