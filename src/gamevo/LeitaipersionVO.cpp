/*
 * Expands the arena opponent table, whose `uid` entry must match the text in KeyAttr.
 */
#include "gamevo/LeitaipersionVO.h"

namespace gamevo {

GAMEVO_TABLE(LeitaipersionVO, GAMEVO_LEITAIPERSIONVO)

}  // namespace gamevo
