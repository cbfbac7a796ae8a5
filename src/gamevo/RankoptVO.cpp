/*
 * Supplies the table that creates the keyless worship and despise record.
 */
#include "gamevo/RankoptVO.h"

namespace gamevo {

GAMEVO_TABLE(RankoptVO, GAMEVO_RANKOPTVO)

}  // namespace gamevo
