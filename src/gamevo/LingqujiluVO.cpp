/*
 * Defines the attribute table by which the store creates and keys claims.
 */
#include "gamevo/LingqujiluVO.h"

namespace gamevo {

GAMEVO_TABLE(LingqujiluVO, GAMEVO_LINGQUJILUVO)

}  // namespace gamevo
