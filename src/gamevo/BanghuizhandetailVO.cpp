#include "gamevo/BanghuizhandetailVO.h"

namespace gamevo {

GAMEVO_TABLE(BanghuizhandetailVO, GAMEVO_BANGHUIZHANDETAILVO)

}  // namespace gamevo
