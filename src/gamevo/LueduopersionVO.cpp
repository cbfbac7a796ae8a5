/*
 * Turns the attribute list into the table that keys targets by `uid`.
 */
#include "gamevo/LueduopersionVO.h"

namespace gamevo {

GAMEVO_TABLE(LueduopersionVO, GAMEVO_LUEDUOPERSIONVO)

}  // namespace gamevo
