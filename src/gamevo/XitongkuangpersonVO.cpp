#include "gamevo/XitongkuangpersonVO.h"

namespace gamevo {

GAMEVO_TABLE(XitongkuangpersonVO, GAMEVO_XITONGKUANGPERSONVO)

}  // namespace gamevo
