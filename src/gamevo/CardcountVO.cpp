/*
 * Defines the table of CardcountVO from the attribute list in its header.
 */
#include "gamevo/CardcountVO.h"

namespace gamevo {

GAMEVO_TABLE(CardcountVO, GAMEVO_CARDCOUNTVO)

}  // namespace gamevo
