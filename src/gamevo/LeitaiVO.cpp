/*
 * Expands the arena state table; each list entry pairs a lower-case name with its capitalised
 * form.
 */
#include "gamevo/LeitaiVO.h"

namespace gamevo {

GAMEVO_TABLE(LeitaiVO, GAMEVO_LEITAIVO)

}  // namespace gamevo
