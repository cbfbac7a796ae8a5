#include "gamevo/ChatVO.h"

namespace gamevo {

GAMEVO_TABLE(ChatVO, GAMEVO_CHATVO)

}  // namespace gamevo
