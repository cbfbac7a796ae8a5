/*
 * Instantiates the guild object's table from the header's list, so an attribute is added or
 * renamed there.
 */
#include "gamevo/GonghuiVO.h"

namespace gamevo {

GAMEVO_TABLE(GonghuiVO, GAMEVO_GONGHUIVO)

}  // namespace gamevo
