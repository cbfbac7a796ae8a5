/*
 * Defines the table of BanghuizhanjifenVO from the attribute list in its header.
 */
#include "gamevo/BanghuizhanjifenVO.h"

namespace gamevo {

GAMEVO_TABLE(BanghuizhanjifenVO, GAMEVO_BANGHUIZHANJIFENVO)

}  // namespace gamevo
