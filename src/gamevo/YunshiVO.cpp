/*
 * Passes the header's one-field list to GAMEVO_TABLE for YunshiVO, outside the class.
 */
#include "gamevo/YunshiVO.h"

namespace gamevo {

GAMEVO_TABLE(YunshiVO, GAMEVO_YUNSHIVO)

}  // namespace gamevo
