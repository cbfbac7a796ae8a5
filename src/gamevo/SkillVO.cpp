#include "gamevo/SkillVO.h"

namespace gamevo {

GAMEVO_TABLE(SkillVO, GAMEVO_SKILLVO)

}  // namespace gamevo
