/*
 * Expands the chat ban table from the list shared with the class declaration.
 */
#include "gamevo/JinyanVO.h"

namespace gamevo {

GAMEVO_TABLE(JinyanVO, GAMEVO_JINYANVO)

}  // namespace gamevo
