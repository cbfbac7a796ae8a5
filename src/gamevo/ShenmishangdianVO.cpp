/*
 * Defines the table that creates the store's one mystery-shop object.
 */
#include "gamevo/ShenmishangdianVO.h"

namespace gamevo {

GAMEVO_TABLE(ShenmishangdianVO, GAMEVO_SHENMISHANGDIANVO)

}  // namespace gamevo
