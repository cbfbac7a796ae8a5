#include "gamevo/UserVO.h"

namespace gamevo {

GAMEVO_TABLE(UserVO, GAMEVO_USERVO)

}  // namespace gamevo
