#include "gamevo/CdkeyVO.h"

namespace gamevo {

GAMEVO_TABLE(CdkeyVO, GAMEVO_CDKEYVO)

}  // namespace gamevo
