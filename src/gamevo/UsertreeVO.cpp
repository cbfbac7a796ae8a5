#include "gamevo/UsertreeVO.h"

namespace gamevo {

GAMEVO_TABLE(UsertreeVO, GAMEVO_USERTREEVO)

}  // namespace gamevo
