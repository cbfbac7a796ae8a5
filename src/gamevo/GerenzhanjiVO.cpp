/*
 * Expands GAMEVO_TABLE over the same attribute list that the class declaration uses, keeping the
 * two in step.
 */
#include "gamevo/GerenzhanjiVO.h"

namespace gamevo {

GAMEVO_TABLE(GerenzhanjiVO, GAMEVO_GERENZHANJIVO)

}  // namespace gamevo
