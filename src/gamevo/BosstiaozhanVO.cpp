/*
 * Defines the table of BosstiaozhanVO from the attribute list in its header.
 */
#include "gamevo/BosstiaozhanVO.h"

namespace gamevo {

GAMEVO_TABLE(BosstiaozhanVO, GAMEVO_BOSSTIAOZHANVO)

}  // namespace gamevo
